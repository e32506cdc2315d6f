/*
 * Checks when RunEffectSequence starts the elements of a sequence, which serials it reports and
 * when it finishes. Run starts it as a routine on an empty component, with callbacks that write
 * into the fixture's lists, and the tests then advance the loop and compare frame numbers. Play
 * time is shared static state: the constructor starts it and the destructor stops it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/actor/effect_sequence.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::Actor::RunEffectSequence;

class SequenceHost : public platform::Component {};

IndependentEffectInfo SequenceOf(float time, const std::vector<std::pair<float, std::string>>& elements) {
    IndependentEffectInfo sequence;
    sequence.DirectionTime = time;
    for (const auto& [t, id] : elements) sequence.Elements.push_back(EffectElement{t, id, false});
    return sequence;
}

// Plays a sequence on a host and notes each element's start (frame and id), the serials reported
// and the frame of the finish.
class EffectSequenceTest : public ::testing::Test {
protected:
    EffectSequenceTest() { PlayTimeInfo::Play(); }
    ~EffectSequenceTest() override { PlayTimeInfo::Stop(); }

    void Run(const IndependentEffectInfo& sequence) {
        platform::Component& host = platform::SceneObject::Create("host").AddComponent<SequenceHost>();
        host.StartRoutine(RunEffectSequence(
            sequence, 1.0f,
            [this](const EffectElement& element, float) {
                started.push_back(std::to_string(Frame()) + ":" + element.EffectId);
                // The start is noted first, so the serials follow the order of starting: 10 for
                // the first element, then 20 and 30.
                return platform::Task<int32_t>::FromResult(static_cast<int32_t>(started.size()) * 10);
            },
            [this] { finishedAt = Frame(); }, [this](int32_t serial) { serials.push_back(serial); }));
    }
    int64_t Frame() { return loop.GetClock().FrameCount(); }

    platform::GameLoop loop;
    std::vector<std::string> started;
    std::vector<int32_t> serials;
    int64_t finishedAt = -1;
};

// The elements keep their list order although their times are 0.5, 0 and 1, and everything happens
// inside Run, on frame 0, before the loop has advanced.
TEST_F(EffectSequenceTest, ASequenceOfNoTimePlaysEveryElementInOrderAtOnceAndReportsTheirSerials) {
    Run(SequenceOf(0, {{0.5f, "a"}, {0.0f, "b"}, {1.0f, "c"}}));
    EXPECT_EQ(started, (std::vector<std::string>{"0:a", "0:b", "0:c"}));
    EXPECT_EQ(serials, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(finishedAt, 0);
}

TEST_F(EffectSequenceTest, ElementsDueTogetherStartOnConsecutiveFrames) {
    Run(SequenceOf(1, {{0, "a"}, {0, "b"}, {0, "c"}}));
    loop.RunFrames(4, 1.0 / 64);
    EXPECT_EQ(started, (std::vector<std::string>{"1:a", "2:b", "3:c"}));
    EXPECT_TRUE(serials.empty()) << "a timed sequence reports no serials";
}

// An element's time is a fraction of the sequence's: 1 * 0.25 s is 16 frames of 1/64 s. Since one
// element starts per frame, "a" takes frame 16 and "b" would need frame 17, but the sequence has
// finished by then.
TEST_F(EffectSequenceTest, AnElementNotStartedWhenTheTimeIsUpIsDropped) {
    Run(SequenceOf(0.25f, {{1, "a"}, {1, "b"}}));
    loop.RunFrames(40, 1.0 / 64);
    EXPECT_EQ(started, (std::vector<std::string>{"16:a"}));
    EXPECT_EQ(finishedAt, 16);
}

TEST_F(EffectSequenceTest, StoppedPlayTimeHoldsATimedSequence) {
    PlayTimeInfo::Stop();
    Run(SequenceOf(0.25f, {{0.5f, "a"}}));
    // With play time running, 16 frames would finish this sequence, so 40 leave no doubt that it
    // is held.
    loop.RunFrames(40, 1.0 / 64);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(finishedAt, -1);
}

}  // namespace
