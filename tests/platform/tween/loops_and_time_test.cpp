#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/log.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace platform;
using namespace tween_test;

namespace {

class LoopsAndTime : public TweenTest {};

struct LoopCase {
    const char* name;
    LoopType type;
    std::vector<float> perFrame;
};

class LoopCases : public LoopsAndTime, public testing::WithParamInterface<LoopCase> {};

// Three loops of 0.2 s seen every 0.1 s. At a loop boundary a restarting tween shows its next start.
TEST_P(LoopCases, ValuesFrameByFrame) {
    Value value;
    Tween tween = TweenTo<float>(value.Getter(), value.Setter(), 1, 0.2).SetLoops(3, GetParam().type).OnComplete(Note("done"));
    EXPECT_DOUBLE_EQ(tween.Duration(), 0.6);
    std::vector<float> seen;
    for (size_t i = 0; i < GetParam().perFrame.size(); ++i) {
        Frames(1);
        seen.push_back(value.current);
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], GetParam().perFrame[i], 1e-5f) << "frame " << i + 1;
    EXPECT_EQ(journal, (Journal{"done"}));
}

INSTANTIATE_TEST_SUITE_P(Table, LoopCases,
                         testing::Values(LoopCase{"Restart", LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1}},
                                         LoopCase{"Yoyo", LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1}}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(LoopsAndTime, ASequenceRunsItsCallbacksOncePerLoopAndRewindsItsTweens) {
    Value value;
    Sequence sequence = NewSequence();
    sequence.Append(TweenTo<float>(value.Getter(), value.Setter(), 1, 0.2)).AppendCallback(Note("tick"));
    sequence.SetLoops(3).OnComplete(Note("done"));
    Frames(3);
    EXPECT_EQ(journal, (Journal{"tick"}));
    EXPECT_NEAR(value.current, 0.5f, 1e-5f);
    loop.RunFrames(1, 1);
    EXPECT_EQ(journal, (Journal{"tick", "tick", "tick", "done"}));
}

// Out: a then b; back: b then a, undone in reverse, with no callback running again on the way.
TEST_F(LoopsAndTime, AYoyoSequenceRunsItsTimelineBackwards) {
    Value a, b;
    Sequence sequence = NewSequence();
    sequence.Append(TweenTo<float>(a.Getter(), a.Setter(), 1, 0.2))
        .AppendCallback(Note("between"))
        .Append(TweenTo<float>(b.Getter(), b.Setter(), 1, 0.2));
    sequence.SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    const float expectedA[] = {0.5f, 1, 1, 1, 1, 1, 0.5f, 0};
    const float expectedB[] = {0, 0, 0.5f, 1, 0.5f, 0, 0, 0};
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1);
        EXPECT_NEAR(a.current, expectedA[frame], 1e-5f) << "frame " << frame + 1;
        EXPECT_NEAR(b.current, expectedB[frame], 1e-5f) << "frame " << frame + 1;
    }
    EXPECT_EQ(journal, (Journal{"between", "done"}));
}

TEST_F(LoopsAndTime, ASequenceInsideAYoyoRunsBackwardsWithIt) {
    Value value;
    Sequence inner = NewSequence();
    inner.Append(TweenTo<float>(value.Getter(), value.Setter(), 1, 0.2));
    Sequence outer = NewSequence();
    outer.Append(inner).SetLoops(2, LoopType::Yoyo);
    Frames(3);
    EXPECT_NEAR(value.current, 0.5f, 1e-5f);
    Frames(1);
    EXPECT_FLOAT_EQ(value.current, 0);
}

TEST_F(LoopsAndTime, CompletingAnEndlessLoopEndsItsCurrentLoop) {
    Value value;
    Tween pulse = TweenTo<float>(value.Getter(), value.Setter(), 1, 0.2).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("done"));
    EXPECT_TRUE(std::isinf(pulse.Duration()));
    Frames(3);
    EXPECT_NEAR(value.current, 0.5f, 1e-5f);
    pulse.Complete();
    EXPECT_FLOAT_EQ(value.current, 0) << "the second loop runs back to the start";
    EXPECT_EQ(journal, (Journal{"done"}));
}

TEST_F(LoopsAndTime, BadLoopCountsAndEndlessChildrenAreRefused) {
    ScopedLogCapture log;
    Value value;
    Tween tween = TweenTo<float>(value.Getter(), value.Setter(), 1, 0.2);
    tween.SetLoops(0);
    EXPECT_TRUE(log.Contains("0 is refused"));
    EXPECT_DOUBLE_EQ(tween.Duration(), 0.2);
    tween.SetLoops(-1);
    NewSequence().Append(tween);
    EXPECT_TRUE(log.Contains("loops for ever"));
    Frames(1);
    EXPECT_TRUE(tween.IsActive()) << "the refused tween keeps running on its own";
}

TEST_F(LoopsAndTime, WithTimeScaleZeroOnlyUnscaledTweensMove) {
    Value scaled, unscaled;
    loop.GetClock().SetTimeScale(0);
    TweenTo<float>(scaled.Getter(), scaled.Setter(), 1, 0.4);
    TweenTo<float>(unscaled.Getter(), unscaled.Setter(), 1, 0.4).UseUnscaledTime();
    Frames(2);
    EXPECT_FLOAT_EQ(scaled.current, 0);
    EXPECT_NEAR(unscaled.current, 0.5f, 1e-5f);
    loop.GetClock().SetTimeScale(2);
    Frames(1);
    EXPECT_NEAR(scaled.current, 0.5f, 1e-5f);
    EXPECT_NEAR(unscaled.current, 0.75f, 1e-5f);
}

TEST_F(LoopsAndTime, AFloatWithASetterAndFloatDurationsEndOnTheirFrame) {
    std::vector<float> seen;
    const float duration = 0.3f;
    Tween roll = TweenFloat(100, 400, duration, [&](float value) { seen.push_back(value); }).OnComplete(Note("done"));
    Frames(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 200, 1e-3f);
    EXPECT_NEAR(seen[2], 400, 1e-3f);
    EXPECT_EQ(journal, (Journal{"done"}));
}

TEST_F(LoopsAndTime, EasesShapeTheValues) {
    Value value;
    TweenTo<float>(value.Getter(), value.Setter(), 1, 0.2).SetEase(Ease::OutQuad);
    Frames(1);
    EXPECT_NEAR(value.current, 0.75f, 1e-5f);
}

}  // namespace
