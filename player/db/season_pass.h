#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "player/db/cached_lookup.h"
#include "player/db/i_db_model.h"

namespace QARVO::StaticData {
class SeasonPassInfo;
}

namespace QARVO::Model::DB {

// The player's points and claimed rewards in one season of the pass.
class SeasonPass : public IDBModel {
public:
    static constexpr std::string_view ModelName = "SeasonPass";

    int32_t Id = 0;
    int64_t PassPoint = 0;
    std::vector<int32_t> RewardedCommon;
    std::vector<int32_t> RewardedPremium;

    SeasonPass() = default;
    explicit SeasonPass(int32_t id) : Id(id) {}

    const StaticData::SeasonPassInfo* Info() const;
    // The level the points reach: that of the last reward row whose points they cover, 0 when they
    // cover none.
    int32_t GetLevel() const;
    // GetLevel() + 1, held within 1 and the season's highest level.
    int32_t GetNextLevel() const;
    bool IsReceived(bool isPremium, int32_t level) const;

    std::string GetMainKey() const override { return std::to_string(Id); }
    std::string MainKeyName() const override { return "Id"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &SeasonPass::Id), Member("PassPoint", &SeasonPass::PassPoint),
                          Member("RewardedCommon", &SeasonPass::RewardedCommon),
                          Member("RewardedPremium", &SeasonPass::RewardedPremium)};
    }

private:
    CachedLookup<StaticData::SeasonPassInfo> info_;
};

}  // namespace QARVO::Model::DB
