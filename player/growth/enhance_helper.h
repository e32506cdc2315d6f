#pragma once

#include <cstdint>
#include <string>

#include "player/growth/i_qv_button.h"

namespace QARVO::Model::DB {
class Equipment;
class Rune;
class Relic;
}  // namespace QARVO::Model::DB

// Whether the player can level up, carve or amplify a piece of gear with what the player cache
// holds, read against the level-up and amplification tables. The buttons get the answer with look
// and interactivity alike. Nothing is changed: spending belongs to the growth services.
class EnhanceHelper {
public:
    // What a level-up step asks for and what the player has.
    struct LevelUpCondition {
        bool IsMaxLevel = false;
        int64_t Gold = 0;
        int64_t NeedGold = 0;
        int32_t ScrollCount = 0;
        int32_t NeedScrollCount = 0;

        // Always gives out a new condition; true when the step from `level` is affordable. The counts
        // stay 0 at the cap, for an empty scroll id and when the table has no row for `level`.
        static bool IsLevelupAble(int32_t level, int32_t maxLevel, const std::string& scrollId, LevelUpCondition& condition);
    };

    class CombineHelper;

    static void SetLevelUpButton(IQvButton& button, const QARVO::Model::DB::Equipment& equipment);
    static void SetLevelUpButton(IQvButton& button, const QARVO::Model::DB::Rune& rune);
    static void SetLevelUpButton(IQvButton& button, const QARVO::Model::DB::Relic& relic);
    // Enabled when not at the cap, the scroll is held, and gold and scrolls cover the row of `level`;
    // a missing row leaves the button disabled.
    static void SetButton(IQvButton& button, bool isMaxLevel, int32_t level, const std::string& scrollId);
    // Enabled when the rune's design record is a rune and the player holds the carving price.
    static void SetCarvingButton(IQvButton& button, const QARVO::Model::DB::Rune& rune);
    // Disabled from step 50 on; otherwise enabled when the held scrolls cover the row of `amp`. A
    // missing row leaves the button disabled.
    static void SetAmplifyingButton(IQvButton& button, int32_t amp, const std::string& scrollId);

private:
    static bool CanLevelUp(bool isMaxLevel, int32_t level, const std::string& scrollId);
    static bool CanAmplify(int32_t amp, const std::string& scrollId);
};
