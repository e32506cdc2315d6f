/*
 * Checks how the visual and audio duplication counters admit plays of one id against a maximum.
 * Tables of cases go through the shared PlayAndEnd, while two further tests call the counters
 * directly to pin down registration and reset. The controllers differ at a maximum of 0: the
 * visual one takes it as no limit, the audio one refuses after the first play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/view/effect/duplication_controllers.h"

namespace {

using QARVO::Play::Effect::AudioDuplicationController;
using QARVO::Play::Effect::VisualDuplicationController;

// Plays `starts` of one id registered with `maxCount`, asking CanPlay before each, and ends `ends` of
// them; then asks once more.
struct LimitCase {
    const char* name;
    int maxCount;
    int starts;
    int ends;
    int expectedRunning;
    bool expectedCanPlay;
};

template <class Controller>
void PlayAndEnd(const LimitCase& c, Controller& limits) {
    // A refused start is not counted: four starts at a maximum of 3 leave 3 running, and one end
    // then leaves 2.
    for (int i = 0; i < c.starts; ++i) {
        if (limits.CanPlay("FX")) limits.AddPlayingCount("FX", c.maxCount);
    }
    for (int i = 0; i < c.ends; ++i) limits.RemovePlayingCount("FX");
    EXPECT_EQ(limits.PlayingCount("FX"), c.expectedRunning) << c.name;
    EXPECT_EQ(limits.CanPlay("FX"), c.expectedCanPlay) << c.name;
}

TEST(VisualDuplicationController, RefusesAsTabled) {
    const std::vector<LimitCase> cases{
        {"the default -1 never refuses", -1, 7, 0, 7, true},
        {"0 means no limit", 0, 4, 0, 4, true},
        {"the fourth of three is refused", 3, 4, 0, 3, false},
        {"one ending lets one more play", 3, 4, 1, 2, true},
        {"ends beyond the plays stop at 0", 2, 1, 5, 0, true},
    };
    for (const auto& c : cases) {
        // The cases share the id FX, so a counter kept between them would carry over its maximum
        // and count.
        VisualDuplicationController limits;
        PlayAndEnd(c, limits);
    }
}

// An id is unknown until its first AddPlayingCount, and CanPlay lets an unknown id through. That
// is how a maximum of 0 still admits one play before it binds.
TEST(AudioDuplicationController, RefusesAsTabled) {
    const std::vector<LimitCase> cases{
        {"an unregistered id plays", 5, 0, 0, 0, true},
        {"the sixth of five is refused", 5, 6, 0, 5, false},
        {"a maximum of 0 blocks after the first play", 0, 3, 0, 1, false},
        {"a maximum of 0 blocks even once it ended", 0, 1, 1, 0, false},
        {"ends beyond the plays stop at 0", 2, 2, 9, 0, true},
    };
    for (const auto& c : cases) {
        AudioDuplicationController limits;
        PlayAndEnd(c, limits);
    }
}

// Had the second call raised the maximum to 10, two running plays would leave room and CanPlay
// would be true.
TEST(DuplicationCounts, TheFirstPlayFixesTheMaximum) {
    VisualDuplicationController limits;
    limits.AddPlayingCount("FX", 1);
    limits.AddPlayingCount("FX", 10);
    EXPECT_EQ(limits.MaxCount("FX"), 1);
    EXPECT_FALSE(limits.CanPlay("FX"));
}

TEST(DuplicationCounts, AResetEndsTheCountsAndKeepsTheMaxima) {
    AudioDuplicationController limits;
    limits.AddPlayingCount("FX", 1);
    limits.AddPlayingCount("Other", 2);
    ASSERT_FALSE(limits.CanPlay("FX"));
    limits.ResetPlayingCounts();
    EXPECT_TRUE(limits.CanPlay("FX"));
    EXPECT_EQ(limits.PlayingCount("Other"), 0);
    EXPECT_EQ(limits.MaxCount("FX"), 1);
    EXPECT_TRUE(limits.IsRegistered("Other"));
}

}  // namespace
