/*
 * Defines a ranking record that is identified by an account key and carries three figures to rank
 * by. The record is filed under the number derived from the key, so the key has to be set before
 * the main key is asked for.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The player's record in one weekly ranking season.
class Ranking : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Ranking";

    // The source of OidAccount() and so of the main key; changing it files the record under
    // another account.
    std::string AuthOidAccount;
    uint64_t ChallengeRaidScore = 0;
    uint64_t ChallengeInfinityScore = 0;
    uint64_t BattlePower = 0;
    // The previous season's reward was handled.
    bool CheckLastSeasonReward = false;

    int64_t OidAccount() const;
    // Equal keys, scores and power; CheckLastSeasonReward is not compared.
    bool IsSame(const Ranking* other) const;

    // Derived on each call, as the number is not a field and has no entry in JsonMembers().
    std::string GetMainKey() const override { return std::to_string(OidAccount()); }
    std::string MainKeyName() const override { return "OidAccount"; }
    std::string GetToString() const override;

    // The names of the three figures match the members of RankingType, which names the field a
    // list ranks by, so the two must change together.
    static constexpr auto JsonMembers() {
        return std::tuple{Member("AuthOidAccount", &Ranking::AuthOidAccount),
                          Member("ChallengeRaidScore", &Ranking::ChallengeRaidScore),
                          Member("ChallengeInfinityScore", &Ranking::ChallengeInfinityScore),
                          Member("BattlePower", &Ranking::BattlePower),
                          Member("CheckLastSeasonReward", &Ranking::CheckLastSeasonReward)};
    }
};

}  // namespace QARVO::Model::DB
