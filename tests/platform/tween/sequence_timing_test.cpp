/*
 * Steps tween sequences through a headless loop and checks values, callbacks and activity after
 * chosen frames. Tests build their sequences from the fixture's Value accessors and Note
 * callbacks, run frames of 0.1 s or one long step, then compare the values and the shared journal.
 * The accessors hold the address of a Value local to the test, while the loop belongs to the
 * fixture, so frames may run only while those Values are in scope.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace platform;
using namespace tween_test;

namespace {

class SequenceTiming : public TweenTest {};

// Expected state once that many frames have run. The journal lists every entry so far, not just
// that frame's, because nothing clears it between rows.
struct Row {
    int frame;
    float a, b, c, d;
    Journal journal;
    bool active;
};

// Timeline (seconds):  a 0..0.3, d inserted at 0.1..0.3, an interval to 0.5, a callback at 0.5,
// b appended 0.5..0.7 with c joined to it 0.5..0.9.
TEST_F(SequenceTiming, FollowsTheTimelineFrameByFrame) {
    Value a, b, c, d;
    Sequence sequence = NewSequence();
    sequence.Append(TweenTo<float>(a.Getter(), a.Setter(), 1, 0.3).OnComplete(Note("a done")))
        .AppendInterval(0.2)
        .AppendCallback(Note("half"))
        .Append(TweenTo<float>(b.Getter(), b.Setter(), 10, 0.2))
        .Join(TweenTo<float>(c.Getter(), c.Setter(), 4, 0.4))
        .Insert(0.1, TweenTo<float>(d.Getter(), d.Setter(), 2, 0.2));
    sequence.OnComplete(Note("done"));
    // The joined c outlasts b: it starts at 0.5 and takes 0.4, so the sequence ends at 0.9 and not
    // at b's 0.7.
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.9);

    // Frame 6 is time 0.6: b is 0.1 into its 0.2 and reads 5, while c is 0.1 into its 0.4 and
    // reads 1.
    const Row rows[] = {
        {1, 1 / 3.0f, 0, 0, 0, {}, true},
        {2, 2 / 3.0f, 0, 0, 1, {}, true},
        {3, 1, 0, 0, 2, {"a done"}, true},
        {4, 1, 0, 0, 2, {"a done"}, true},
        {5, 1, 0, 0, 2, {"a done", "half"}, true},
        {6, 1, 5, 1, 2, {"a done", "half"}, true},
        {7, 1, 10, 2, 2, {"a done", "half"}, true},
        {8, 1, 10, 3, 2, {"a done", "half"}, true},
        {9, 1, 10, 4, 2, {"a done", "half", "done"}, false},
        {10, 1, 10, 4, 2, {"a done", "half", "done"}, false},
    };
    for (const Row& row : rows) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        EXPECT_NEAR(a.current, row.a, 1e-5f);
        EXPECT_NEAR(b.current, row.b, 1e-4f);
        EXPECT_NEAR(c.current, row.c, 1e-4f);
        EXPECT_NEAR(d.current, row.d, 1e-5f);
        EXPECT_EQ(journal, row.journal);
        EXPECT_EQ(sequence.IsActive(), row.active);
    }
    EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTiming, OneLongFrameRunsEverythingItPassesInTimelineOrder) {
    Value a, b;
    Sequence sequence = NewSequence();
    // The items go in out of time order, so a journal in the order of insertion would fail the
    // check.
    sequence.InsertCallback(0.4, Note("late"))
        .Insert(0, TweenTo<float>(a.Getter(), a.Setter(), 1, 0.2).OnComplete(Note("a done")))
        .InsertCallback(0.1, Note("early"))
        .Insert(0.3, TweenTo<float>(b.Getter(), b.Setter(), 1, 0.3));
    sequence.OnComplete(Note("done"));
    // One step to 0.45 passes 0.1, 0.2 and 0.4, and leaves b, which starts at 0.3, 0.15 into its
    // 0.3 and so at half.
    loop.RunFrames(1, 0.45);
    EXPECT_EQ(journal, (Journal{"early", "a done", "late"}));
    EXPECT_FLOAT_EQ(a.current, 1);
    EXPECT_NEAR(b.current, 0.5f, 1e-4f);
    loop.RunFrames(1, 1);
    EXPECT_EQ(journal, (Journal{"early", "a done", "late", "done"}));
}

// A tween appended after another on the same property starts from where that one stopped.
TEST_F(SequenceTiming, ATweenBeginsFromTheValueItFindsWhenTheSequenceReachesIt) {
    Value scale{1};
    Sequence sequence = NewSequence();
    sequence.Append(TweenTo<float>(scale.Getter(), scale.Setter(), 2, 0.2))
        .Append(TweenTo<float>(scale.Getter(), scale.Setter(), 1, 0.2));
    Frames(1);
    EXPECT_FLOAT_EQ(scale.current, 1.5f);
    // At 0.3 the second tween is halfway from 2 to 1. Had it read its start when it was appended,
    // it would run from 1 to 1 and show 1 here.
    Frames(2);
    EXPECT_FLOAT_EQ(scale.current, 1.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(scale.current, 1);
}

// Makes its tween in the Update of frame 2; made before the tween driver, it updates before it.
class MakesATweenInFrameTwo : public Component {
public:
    explicit MakesATweenInFrameTwo(Value& value) : value_(value) {}

protected:
    void Update() override {
        if (GameLoop::Current().GetClock().FrameCount() == 2) TweenTo<float>(value_.Getter(), value_.Setter(), 1, 0.5);
    }

private:
    Value& value_;
};

TEST_F(SequenceTiming, ATweenMadeDuringAFrameFirstMovesAWholeFrameInTheNext) {
    Value early, late;
    // Has to stay ahead of the first TweenTo, or the maker would no longer update before the
    // driver and the case under test would be lost.
    SceneObject::Create("maker").AddComponent<MakesATweenInFrameTwo>(late);
    TweenTo<float>(early.Getter(), early.Setter(), 1, 0.5);
    Frames(2);
    EXPECT_NEAR(early.current, 0.4f, 1e-5f);
    // The driver updates after the maker in frame 2, yet the new tween must not take that frame's
    // time; frame 3 then gives 0.1 / 0.5 = 0.2.
    EXPECT_FLOAT_EQ(late.current, 0);
    Frames(1);
    EXPECT_NEAR(late.current, 0.2f, 1e-5f);
}

TEST_F(SequenceTiming, AnEmptySequenceCompletesInItsFirstFrame) {
    Sequence sequence = NewSequence();
    sequence.OnComplete(Note("done"));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTiming, RefusedTweensKeepRunningOnTheirOwn) {
    ScopedLogCapture log;
    Value started, late;
    Tween running = TweenTo<float>(started.Getter(), started.Setter(), 1, 0.4);
    Frames(1);
    Sequence sequence = NewSequence();
    sequence.Append(running);
    EXPECT_TRUE(log.Contains("already begun"));
    sequence.Append(sequence);
    EXPECT_TRUE(log.Contains("cannot hold itself"));
    // The sequence is still empty after both refusals, so this frame finishes it, which sets up
    // the third refusal below.
    Frames(1);
    EXPECT_FALSE(sequence.IsActive());
    sequence.Append(TweenTo<float>(late.Getter(), late.Setter(), 1, 0.2));
    EXPECT_TRUE(log.Contains("finished"));
    Frames(1);
    // Three frames of 0.4 s give 0.75, and one of 0.2 s gives 0.5: neither tween lost time by
    // being refused.
    EXPECT_NEAR(started.current, 0.75f, 1e-5f);
    EXPECT_NEAR(late.current, 0.5f, 1e-5f);
}

TEST_F(SequenceTiming, ASequenceInsideAnotherRunsOnItsParentsTime) {
    Value inner, outer;
    Sequence child = NewSequence();
    child.AppendInterval(0.1).Append(TweenTo<float>(inner.Getter(), inner.Setter(), 1, 0.2)).AppendCallback(Note("child end"));
    Sequence parent = NewSequence();
    parent.Append(TweenTo<float>(outer.Getter(), outer.Setter(), 1, 0.1)).Append(child).AppendCallback(Note("parent end"));
    // At 0.2 the child has had only 0.1 of its parent's time, just its interval. If it also ran by
    // itself, inner would already be at 0.5.
    Frames(2);
    EXPECT_FLOAT_EQ(outer.current, 1);
    EXPECT_FLOAT_EQ(inner.current, 0);
    Frames(1);
    EXPECT_NEAR(inner.current, 0.5f, 1e-5f);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"child end", "parent end"}));
    EXPECT_FALSE(child.IsActive());
}

}  // namespace
