/*
 * Steps a playback through a 0.4 s clip and records the event names handed to a sink. Start binds
 * the clip and a normalized position, then each Advance moves the time on by some seconds and
 * calls the sink for the events it reaches. Normalized time counts in clip lengths, so it passes 1
 * when a clip loops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/clip_playback.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

// 0.4 s with events at the start, the middle and the end.
AnimationClip MakeClip(bool loop) {
    // The first piece is wrapped in std::string because two string literals cannot be joined with
    // +.
    return AnimationClip::FromJson("Beat", std::string(R"({"length": 0.4, "loop": )") + (loop ? "true" : "false") + R"(,
        "events": [ { "normalizedTime": 0, "name": "start" }, { "normalizedTime": 0.5, "name": "half" },
                    { "normalizedTime": 1, "name": "end" } ] })",
                                   "clip Beat");
}

struct StepCase {
    const char* name;
    bool loop;
    // One entry per 0.1 s step, which is a quarter of the clip; an empty entry means that step
    // must stay silent.
    std::vector<Names> perStep;
    float normalizedAfter;
};

class PlaybackSteps : public testing::TestWithParam<StepCase> {};

TEST_P(PlaybackSteps, AnnounceEachEventOncePerLoop) {
    const AnimationClip clip = MakeClip(GetParam().loop);
    ClipPlayback playback;
    playback.Start(&clip, 0);
    for (size_t step = 0; step < GetParam().perStep.size(); ++step) {
        Names heard;
        playback.Advance(0.1, [&](const AnimationEvent& event) {
            heard.push_back(event.name);
            return true;
        });
        EXPECT_EQ(heard, GetParam().perStep[step]) << "step " << step + 1;
    }
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), GetParam().normalizedAfter);
    // Holds for the looping case too, which stands at 1.5 by now, so the flag does not fall back
    // when a new loop begins.
    EXPECT_TRUE(playback.ReachedEnd());
}

// Step 4 lands exactly on 1 and announces "end" alone. The looping clip gives the next loop's
// "start" in step 5, and the other clip stays at 1 in silence.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaybackSteps,
    testing::Values(StepCase{"Looping", true, {{"start"}, {"half"}, {}, {"end"}, {"start"}, {"half"}}, 1.5f},
                    StepCase{"Once", false, {{"start"}, {"half"}, {}, {"end"}, {}, {}}, 1}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(ClipPlayback, OneLongStepAnnouncesEveryLoopItCrosses) {
    const AnimationClip clip = MakeClip(true);
    ClipPlayback playback;
    playback.Start(&clip, 0);
    Names heard;
    playback.Advance(1.0, [&](const AnimationEvent& event) {
        heard.push_back(event.name);
        return true;
    });
    // 1.0 s over 0.4 s is 2.5 loops: two full sets of events, then "start" and "half" of the
    // third.
    EXPECT_EQ(heard, (Names{"start", "half", "end", "start", "half", "end", "start", "half"}));
    EXPECT_FLOAT_EQ(playback.NormalizedTime(), 2.5f);
}

TEST(ClipPlayback, StartingPartWaySkipsTheEarlierEvents) {
    const AnimationClip clip = MakeClip(false);
    ClipPlayback playback;
    // An event lying exactly on the start position still counts as ahead, so "half" is heard; 0.5
    // plus 0.2 s of 0.4 s then reaches 1 and "end".
    playback.Start(&clip, 0.5f);
    Names heard;
    playback.Advance(0.2, [&](const AnimationEvent& event) {
        heard.push_back(event.name);
        return true;
    });
    EXPECT_EQ(heard, (Names{"half", "end"}));
}

TEST(ClipPlayback, ASinkThatStopsEndsTheStep) {
    const AnimationClip clip = MakeClip(false);
    ClipPlayback playback;
    playback.Start(&clip, 0);
    Names heard;
    playback.Advance(0.4, [&](const AnimationEvent& event) {
        heard.push_back(event.name);
        // Returning false ends the step after this event has been delivered, so "half" is recorded
        // and "end" is not, although the step covers the whole clip.
        return event.name != "half";
    });
    EXPECT_EQ(heard, (Names{"start", "half"}));
}

}  // namespace
