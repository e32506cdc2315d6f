#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/vocabulary/grade.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The claimed rewards of one growth-fund page, per track.
class GrowthFound : public IDBModel {
public:
    static constexpr std::string_view ModelName = "GrowthFound";

    uint8_t Page = 0;
    std::vector<int32_t> RewardedCommon;
    std::vector<int32_t> RewardedEpic;
    std::vector<int32_t> RewardedUnique;

    GrowthFound() = default;
    explicit GrowthFound(uint8_t page) : Page(page) {}

    // The Unique track for Grade::Unique, the Epic track for Grade::Epic, the Common track otherwise.
    bool IsReceived(Grade grade, int32_t level) const;

    std::string GetMainKey() const override { return std::to_string(Page); }
    std::string MainKeyName() const override { return "Page"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Page", &GrowthFound::Page), Member("RewardedCommon", &GrowthFound::RewardedCommon),
                          Member("RewardedEpic", &GrowthFound::RewardedEpic),
                          Member("RewardedUnique", &GrowthFound::RewardedUnique)};
    }
};

}  // namespace QARVO::Model::DB
