#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/cached_lookup.h"
#include "player/db/i_db_model.h"

namespace QARVO::StaticData {
class FixedRewardInfo;
}

namespace QARVO::Server {
struct ServerSettings;
}

namespace QARVO::Model::DB {

// A mail in the player's mailbox and the reward it carries.
class Mail : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Mail";

    std::string Serial;
    // A locale key.
    std::string Title;
    // The enciphered reward reference: the settings' mail check word, ".", and a fixed reward id.
    std::string RewardId;
    bool Received = false;

    // The fixed reward the mail grants; none when the reference does not decipher into the settings'
    // mail check word and a known reward id.
    const StaticData::FixedRewardInfo* RewardInfo(const Server::ServerSettings& settings) const;

    std::string GetMainKey() const override { return Serial; }
    std::string MainKeyName() const override { return "Serial"; }
    std::string GetToString() const override {
        return "Mail => Serial : " + Serial + ", Title : " + Title + " , RewardId : " + RewardId;
    }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Serial", &Mail::Serial), Member("Title", &Mail::Title), Member("RewardId", &Mail::RewardId),
                          Member("Received", &Mail::Received)};
    }

private:
    CachedLookup<StaticData::FixedRewardInfo> rewardInfo_;
};

}  // namespace QARVO::Model::DB
