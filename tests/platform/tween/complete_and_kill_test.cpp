#include <gtest/gtest.h>

#include <memory>

#include "platform/core/log.h"
#include "platform/tween/transform_tweens.h"
#include "tests/platform/tween/tween_fixture.h"

using namespace platform;
using namespace tween_test;

namespace {

class CompleteAndKill : public TweenTest {
protected:
    // A fade to 1 over 0.4 s with a callback at 0.2 s and one on the fade's completion.
    Sequence MakeSequence(Value& value) {
        Sequence sequence = NewSequence();
        sequence.Append(TweenTo<float>(value.Getter(), value.Setter(), 1, 0.4).OnComplete(Note("fade done")))
            .InsertCallback(0.2, Note("middle"));
        sequence.OnComplete(Note("done"));
        return sequence;
    }
};

struct CompleteCase {
    bool withCallbacks;
    Journal expected;
};

class CompleteCases : public CompleteAndKill, public testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteCases, JumpToTheEndAndRunTheCallbacksAsked) {
    Value value;
    Sequence sequence = MakeSequence(value);
    Frames(1);
    sequence.Complete(GetParam().withCallbacks);
    EXPECT_FLOAT_EQ(value.current, 1);
    EXPECT_EQ(journal, GetParam().expected);
    EXPECT_TRUE(sequence.IsComplete());
    Frames(5);
    EXPECT_EQ(journal, GetParam().expected) << "nothing runs twice";
}

INSTANTIATE_TEST_SUITE_P(Table, CompleteCases,
                         testing::Values(CompleteCase{false, {"done"}},
                                         CompleteCase{true, {"middle", "fade done", "done"}}));

TEST_F(CompleteAndKill, CompletingFromItsOwnCallbackFinishesOnceTheCallbackReturns) {
    Value value;
    Sequence sequence = NewSequence();
    sequence.Append(TweenTo<float>(value.Getter(), value.Setter(), 1, 0.4))
        .InsertCallback(0.1, [&] {
            journal.push_back("skip");
            sequence.Complete(true);
        })
        .InsertCallback(0.3, Note("later"));
    sequence.OnComplete(Note("done"));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"skip", "later", "done"}));
    EXPECT_FLOAT_EQ(value.current, 1);
}

TEST_F(CompleteAndKill, KillStopsWhereItIsWithoutCallbacks) {
    Value value;
    Tween tween = TweenTo<float>(value.Getter(), value.Setter(), 1, 0.4).OnComplete(Note("done"));
    Frames(1);
    tween.Kill();
    Frames(5);
    EXPECT_NEAR(value.current, 0.25f, 1e-5f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsComplete());
}

TEST_F(CompleteAndKill, KillWithCompleteRunsTheCompletion) {
    Value value;
    Tween tween = TweenTo<float>(value.Getter(), value.Setter(), 1, 0.4).OnComplete(Note("done"));
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value.current, 1);
    EXPECT_EQ(journal, (Journal{"done"}));
}

TEST_F(CompleteAndKill, KillByIdTouchesOnlyThatId) {
    Value first, second, other;
    TweenTo<float>(first.Getter(), first.Setter(), 1, 0.4).SetId("TabTween");
    TweenTo<float>(second.Getter(), second.Setter(), 1, 0.4).SetId("TabTween");
    Tween kept = TweenTo<float>(other.Getter(), other.Setter(), 1, 0.4).SetId("Other");
    Frames(1);
    EXPECT_EQ(KillTweens("TabTween"), 2);
    EXPECT_EQ(KillTweens("TabTween"), 0);
    Frames(1);
    EXPECT_NEAR(first.current, 0.25f, 1e-5f);
    EXPECT_NEAR(second.current, 0.25f, 1e-5f);
    EXPECT_NEAR(other.current, 0.5f, 1e-5f);
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(CompleteAndKill, KillByTargetStopsTheTweensOfOneObject) {
    SceneObject& one = SceneObject::Create("one");
    SceneObject& two = SceneObject::Create("two");
    ScaleTo(one, 2, 0.4);
    LocalMoveTo(one, {10, 0, 0}, 0.4);
    Tween kept = ScaleTo(two, 2, 0.4);
    EXPECT_EQ(KillTweensOf(one, true), 2);
    EXPECT_EQ(one.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(one.GetTransform().LocalPosition(), (Vector3{10, 0, 0}));
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(CompleteAndKill, ATweenDiesWithItsTargetAndSkipsItsCallbacks) {
    SceneObject& cell = SceneObject::Create("cell");
    Tween alone = ScaleTo(cell, 2, 0.4).OnComplete(Note("alone done"));
    Value other;
    Sequence sequence = NewSequence();
    sequence.Append(LocalMoveTo(cell, {5, 0, 0}, 0.2).OnComplete(Note("move done")))
        .Join(TweenTo<float>(other.Getter(), other.Setter(), 1, 0.4));
    sequence.OnComplete(Note("sequence done"));
    Frames(1);
    Destroy(cell);
    Frames(5);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_FALSE(alone.IsComplete());
    EXPECT_EQ(journal, (Journal{"sequence done"})) << "the sequence goes on without the dead object's tween";
    EXPECT_FLOAT_EQ(other.current, 1);
}

TEST_F(CompleteAndKill, AFinishedTweenLetsGoOfWhatItsCallbacksHeld) {
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    Sequence sequence = NewSequence();
    sequence.AppendInterval(0.1).AppendCallback([sequence, token] { ++*token; });
    token.reset();
    Frames(2);
    EXPECT_TRUE(watch.expired()) << "the callback held its own sequence; finishing must break that cycle";
}

TEST_F(CompleteAndKill, HandlesOfNothingDoNothing) {
    ScopedLogCapture log;
    Tween none;
    none.SetEase(Ease::OutBack).SetLoops(2).OnComplete(Note("never"));
    none.Complete(true);
    none.Kill();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0);
    Sequence empty;
    empty.Append(none);
    EXPECT_TRUE(log.Contains("empty sequence handle"));
    EXPECT_TRUE(journal.empty());
}

// Stops its object's tweens, and starts one more, as it goes.
class TweensOnDestroy : public Component {
protected:
    void OnDestroy() override {
        KillTweensOf(Owner());
        TweenFloat(0, 1, 1, [](float) {});
    }
};

TEST(Tweens, DestroyHooksMayKillAndMakeTweensAsTheLoopEnds) {
    {
        GameLoop loop;
        SceneObject& object = SceneObject::Create("object");
        object.AddComponent<TweensOnDestroy>();
        ScaleTo(object, 2, 1);
        loop.RunFrames(1, 0.1);
    }
    EXPECT_EQ(KillTweens("any"), 0) << "no loop, nothing to kill";
}

TEST(Tweens, MakingOneWithoutAGameLoopIsAClearError) {
    float value = 0;
    EXPECT_THROW(TweenFloat(0, 1, 1, [&](float v) { value = v; }), std::logic_error);
}

}  // namespace
