#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// One progress counter: how far the player has come, and up to which count rewards were taken.
class Progress : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Progress";

    // A progress key name such as "Use_Gold", possibly followed by "_" and a qualifier.
    std::string Key;
    uint64_t Value = 0;
    uint64_t RewardedValue = 0;

    Progress() = default;
    Progress(std::string key, uint64_t value) : Key(std::move(key)), Value(value) {}

    // Whether the reward for reaching `count` was taken; never for a count or a counter of 0.
    bool IsRewarded(uint64_t count) const { return count != 0 && Value != 0 && RewardedValue >= count; }

    std::string GetMainKey() const override { return Key; }
    std::string MainKeyName() const override { return "Key"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Key", &Progress::Key), Member("Value", &Progress::Value),
                          Member("RewardedValue", &Progress::RewardedValue)};
    }
};

}  // namespace QARVO::Model::DB
