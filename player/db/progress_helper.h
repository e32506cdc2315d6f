#pragma once

#include <cstdint>
#include <string_view>

namespace QARVO::Model::DB {

// Progress questions over the player cache, and the characters whose collection option the player
// has not looked at yet (kept in local preferences).
class ProgressHelper {
public:
    // Whether the cached counter of `key` had its reward for `count` taken; false without a counter.
    static bool IsRewarded(std::string_view key, uint64_t count);

    static bool HasNewOptionCharacter(std::string_view characterId);
    // Adds the id and saves, unless it is listed already.
    static void AddNewOptionCharacter(std::string_view characterId);
    // Removes the id and saves, when it was listed.
    static void RemoveNewOptionCharacter(std::string_view characterId);
};

}  // namespace QARVO::Model::DB
