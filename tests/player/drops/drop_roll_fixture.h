/*
 * Shared support for the drop tests: a reward simulator that records its calls and a loader for
 * the small design tables the drop rolls read. A test suite loads the tables first, a test hands
 * the simulator to the rolls, and the stored calls then show which boxes were drawn.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/crypto/random.h"
#include "player/drops/random_reward_simulator.h"
#include "player/goods/reward_info.h"
#include "player/rules_support/design_tables.h"

// A random reward simulation that draws one consumable "mat_box_<level>" per call, with a count
// drawn from the generator it is given, and records its calls.
class RecordingSimulator : public IRandomRewardSimulator {
public:
    struct Call {
        std::string key;
        int32_t level;
        int32_t count;
        bool isRewardMerge;
    };

    std::shared_ptr<QARVO::StaticData::RewardInfo> SimulateRandomReward(platform::Random& random,
                                                                         const QARVO::StaticData::RandomRewardInfo* info,
                                                                         int32_t level, int32_t count, bool isRewardMerge) override;

    // Calls stay in the order they were made and add up for as long as the same simulator is used.
    std::vector<Call> calls;
};

inline bool LoadDropTables() {
    // Box_None and Box_Missing both lack a RandomRewardInfo row, but Box_None asks for 0 draws and
    // Box_Missing for 1, so they exercise different paths.
    return DesignTables::Load({
        {"FixedRewardInfo", R"([
            {"Id": "Reward_Scroll", "RewardInfo": {"Consumes": [{"Id": "mat_sc_Weapon", "Count": 1}]}},
            {"Id": "Reward_Gem", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 3}]}},
            {"Id": "Reward_Empty"},
            {"Id": "Reward_Box", "RewardInfo": {"AccountExp": 7},
             "RandomBoxes": [{"Key": "Box_A", "Level": 5, "Count": 3}, {"Key": "Box_None", "Level": 2, "Count": 0}]},
            {"Id": "Reward_Unknown_Box", "RandomBoxes": [{"Key": "Box_Missing", "Level": 1, "Count": 1}]}
        ])"},
        {"RandomRewardInfo", R"([{"Id": "Box_A", "IconName": "box_a", "Grade": "Rare"}])"},
        {"MaterialInfo", R"([{"Id": "mat_sc_Weapon", "MaterialType": "Scroll", "Grade": "Rare"}])"},
    });
}
