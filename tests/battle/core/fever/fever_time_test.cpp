/*
 * Checks how the fever gauge fills, what starts and ends with fever time, and how boosters differ
 * from answers. The fixtures choose the stored gauge before the base SetUp; tests then fill it by
 * button or booster, step the world and look at the logged announcements, the values saved to the
 * store and the static PlayTimeInfo::TimeScale. Steps are 1/8 s, so 80 of them span the 10 s of
 * fever time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/core/fever/fever_world_fixture.h"
#include "platform/core/log.h"

namespace {

using QARVO::Play::GSystem::FeverSystem;

struct GaugeCase {
    const char* name;
    std::optional<uint64_t> stored;
    int answers;
    std::vector<float> saved;
    bool fever;
};

class FeverGaugeFilling : public FeverWorldTest, public ::testing::WithParamInterface<GaugeCase> {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, so that the world starts with this gauge.
        storedGauge = GetParam().stored;
        FeverWorldTest::SetUp();
    }
};

// Each answer adds 20 up to 100 and saves the gauge; a full gauge starts fever time and saves 0.
TEST_P(FeverGaugeFilling, AnswersFillTheStoredGauge) {
    const GaugeCase& c = GetParam();
    for (int i = 0; i < c.answers; ++i) {
        // An answer uses up its prompt, so each round has to wait for a new one.
        ASSERT_TRUE(PlayUntilPrompt()) << i;
        Port().OnFeverButtonClick();
    }
    EXPECT_EQ(store->saved, c.saved);
    EXPECT_EQ(Port().IsFeverTimeActive(), c.fever);
    EXPECT_EQ(Port().FeverTimeTimer(), c.fever ? FeverSystem::kFeverTime : 0);
}

// From empty, the fifth answer reaches 100 and saves 0 in its place, hence 20, 40, 60, 80, 0. From
// 90 the sum of 110 is capped at 100 and ends the same way. A missing record counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, FeverGaugeFilling,
    ::testing::Values(GaugeCase{"no_record", std::nullopt, 2, {20, 40}, false},
                      GaugeCase{"empty", 0, 5, {20, 40, 60, 80, 0}, true},
                      GaugeCase{"eighty", 80, 1, {0}, true},
                      GaugeCase{"ninety_caps_at_full", 90, 1, {0}, true},
                      GaugeCase{"sixty", 60, 1, {80}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class FeverTimeTest : public FeverWorldTest {
protected:
    void SetUp() override {
        // One gain of 20 away from full, so a single answer or booster starts fever time.
        storedGauge = 80;
        FeverWorldTest::SetUp();
    }
    void StartFever() {
        ASSERT_TRUE(PlayUntilPrompt());
        Port().OnFeverButtonClick();
        ASSERT_TRUE(Port().IsFeverTimeActive());
    }
    bool HasFeverBuff(ActorEntity* actor) { return Only(actor, kFeverBuff) != nullptr; }
};

TEST_F(FeverTimeTest, AFullGaugeStartsFeverTimeWithItsEffects) {
    platform::ScopedLogCapture captured;
    StartFever();
    // The full gauge is announced as 100 before the charge and fever start, although the value
    // saved is 0.
    EXPECT_EQ(log.events, (std::vector<std::string>{"ready", "gauge 100", "charge on", "fever on"}));
    EXPECT_TRUE(captured.Contains("총 게이지: 100/100"));
    EXPECT_TRUE(captured.Contains("<color=yellow>[FeverSystem] ★★★ 피버 타임 시작! ★★★</color>"));
    for (ActorEntity* actor : {casterA, casterB, character}) EXPECT_TRUE(HasFeverBuff(actor)) << actor->Id;
    EXPECT_FALSE(HasFeverBuff(monster));
    EXPECT_EQ(PlayTimeInfo::TimeScale, FeverSystem::kFeverTimeScale);
    EXPECT_EQ(fever->RemainFeverTime(), 10);
}

// Fever time lasts 10 s of play time, counts down every frame and takes no answers or boosters.
TEST_F(FeverTimeTest, LastsTenSecondsOfPlayTimeAndIgnoresTaps) {
    StartFever();
    log.events.clear();
    // 40 steps make 5 s, half of fever time, so both taps below fall inside it.
    Play(40);
    Port().OnFeverButtonClick();
    Port().OnFeverBoosterClick();
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(log.countDowns, 40);
    EXPECT_EQ(fever->RemainFeverTime(), 5);
    // 79 steps in total are 9.875 s, so fever time must still run; the 80th step ends it at
    // exactly 10 s.
    Play(39);
    EXPECT_TRUE(Port().IsFeverTimeActive());
    Play(1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"charge off", "fever off"}));
    EXPECT_EQ(log.countDowns, 80);
    EXPECT_EQ(log.lastCountDown, 0);
    EXPECT_FALSE(Port().IsFeverTimeActive());
    EXPECT_EQ(fever->RemainFeverTime(), 0);
    EXPECT_EQ(PlayTimeInfo::TimeScale, 1);
    // The single 0 was saved at the start; ending fever time saves nothing more.
    EXPECT_EQ(store->saved, std::vector<float>{0});
    // The buff keeps its own duration; prompts come back.
    EXPECT_TRUE(HasFeverBuff(character));
    EXPECT_TRUE(PlayUntilPrompt());
}

struct ScaleCase {
    const char* name;
    float before;
    std::optional<float> switchedDuringFever;
    float after;
};

class FeverTimeScale : public FeverTimeTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FeverTimeScale, EndsOnTheScaleInForceBefore) {
    const ScaleCase& c = GetParam();
    PlayTimeInfo::SetTimeSace(c.before);
    StartFever();
    EXPECT_EQ(PlayTimeInfo::TimeScale, FeverSystem::kFeverTimeScale);
    Play(8);
    if (c.switchedDuringFever) PlayTimeInfo::SetTimeSace(*c.switchedDuringFever);
    // 8 and 72 steps make the same 10 s whether the speed before was 1 or 2, since the step passed
    // in is counted without scaling.
    Play(72);
    EXPECT_FALSE(Port().IsFeverTimeActive());
    EXPECT_EQ(PlayTimeInfo::TimeScale, c.after);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FeverTimeScale,
                         ::testing::Values(ScaleCase{"normal", 1, std::nullopt, 1}, ScaleCase{"fast", 2, std::nullopt, 2},
                                           ScaleCase{"switched_during_fever", 1, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A booster adds the answer's gain without a prompt.
TEST_F(FeverTimeTest, ABoosterAtEightyStartsFeverTime) {
    platform::ScopedLogCapture captured;
    Port().OnFeverBoosterClick();
    EXPECT_TRUE(captured.Contains("[FeverSystem] 부스터 성공! 획득 게이지: 20.0 | 총 게이지: 100/100"));
    EXPECT_TRUE(Port().IsFeverTimeActive());
    EXPECT_EQ(store->saved, std::vector<float>{0});
}

// After fever time the gauge starts again from 0; a booster leaves an open prompt open.
TEST_F(FeverTimeTest, ABoosterBelowFullLeavesThePromptOpen) {
    Port().OnFeverBoosterClick();  // 80 + 20 starts fever at once
    ASSERT_TRUE(Port().IsFeverTimeActive());
    Play(80);
    ASSERT_TRUE(PlayUntilPrompt());
    log.events.clear();
    Port().OnFeverBoosterClick();
    // This tap still counts after the booster, which shows that the prompt stayed open: 20 from
    // the booster, then 40.
    Port().OnFeverButtonClick();
    EXPECT_EQ(log.events, (std::vector<std::string>{"gauge 20", "gauge 40"}));
    // The leading 0 comes from the fever time that the first booster started.
    EXPECT_EQ(store->saved, (std::vector<float>{0, 20, 40}));
}

}  // namespace
