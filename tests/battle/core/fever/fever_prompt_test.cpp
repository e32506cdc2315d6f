/*
 * Checks when fever prompts open, how long they take an answer, and that the timing follows play
 * time and seed. Tests step the world by fixed amounts and read the strings that the fixture's log
 * collects, where "ready" marks an opened prompt and "reset" an expired one. Watch turns that log
 * into times, and the answer tests press the button through Port() after a counted number of
 * steps. Two tests replace the world to play again from the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/fever/fever_world_fixture.h"
#include "platform/core/log.h"

namespace {

using QARVO::Play::GSystem::FeverSystem;

// The play times at which prompts opened and expired over `seconds` of untouched play in steps of dt.
struct PromptTimes {
    std::vector<float> opened;
    std::vector<float> expired;
};

class FeverPromptTest : public FeverWorldTest {
protected:
    PromptTimes Watch(float seconds, float dt) {
        PromptTimes times;
        float now = 0;
        while (now < seconds) {
            const size_t before = log.events.size();
            world->Update(dt);
            // Time moves on before the events are stamped, so each gets the end of its frame; a
            // prompt due in mid-frame is seen up to dt late, hence the dt in the limits below.
            now += dt;
            for (size_t i = before; i < log.events.size(); ++i) {
                if (log.events[i] == "ready") times.opened.push_back(now);
                if (log.events[i] == "reset") times.expired.push_back(now);
            }
        }
        return times;
    }
};

struct PromptStepCase {
    const char* name;
    float dt;
};

class FeverPromptSteps : public FeverPromptTest, public ::testing::WithParamInterface<PromptStepCase> {};

// Untouched prompts come 4 to 6 s apart and each expires 1.5 s after it opened, whatever the frame.
TEST_P(FeverPromptSteps, OpenEveryFourToSixSecondsAndExpireAfterTheWindow) {
    const float dt = GetParam().dt;
    const PromptTimes times = Watch(40, dt);
    // Even at the longest gap of 6 s plus a frame of 0.125 s, six prompts take 36.75 s and fit
    // into 40.
    ASSERT_GE(times.opened.size(), 6u);
    EXPECT_LE(times.opened.front(), FeverSystem::kMaxInterval + dt);
    bool allEqual = true;
    for (size_t i = 1; i < times.opened.size(); ++i) {
        const float gap = times.opened[i] - times.opened[i - 1];
        EXPECT_GE(gap, FeverSystem::kMinInterval - 0.001f) << i;
        EXPECT_LE(gap, FeverSystem::kMaxInterval + dt + 0.001f) << i;
        allEqual = allEqual && gap == times.opened[1] - times.opened[0];
    }
    // Equal gaps throughout would mean that the interval is not drawn anew for each prompt.
    EXPECT_FALSE(allEqual);
    // The last prompt may still be open when the 40 s end, so one expiry fewer is allowed.
    ASSERT_GE(times.expired.size(), times.opened.size() - 1);
    for (size_t i = 0; i < times.expired.size(); ++i) {
        EXPECT_NEAR(times.expired[i] - times.opened[i], FeverSystem::kAnswerWindow, dt + 0.001f) << i;
    }
    EXPECT_FALSE(fever->IsFeverTimeActive());
    EXPECT_TRUE(store->saved.empty());
}

INSTANTIATE_TEST_SUITE_P(Frames, FeverPromptSteps,
                         ::testing::Values(PromptStepCase{"eighth", 0.125f}, PromptStepCase{"sixtieth", 1.0f / 60},
                                           PromptStepCase{"twentieth", 0.05f}, PromptStepCase{"doubled_sixtieth", 2.0f / 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeverPromptTest, StoppedPlayTimeOpensNoPrompt) {
    Play(2000, 0);
    EXPECT_TRUE(log.events.empty());
    // 48 steps of 1/8 s make 6 s, enough for the first prompt but not for a second, which needs at
    // least 8 s.
    Play(48);
    EXPECT_EQ(Prompts(), 1u);
}

// The intervals follow from the battle seed alone.
TEST_F(FeverPromptTest, TheSameSeedGivesTheSamePrompts) {
    const PromptTimes first = Watch(30, kStep);
    auto Replay = [this](uint32_t seed) {
        world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(seed).Create();
        log.events.clear();
        return Watch(30, kStep).opened;
    };
    // Matches because the fixture's own world starts from seed 7 as well; another seed there would
    // break this line.
    EXPECT_EQ(Replay(7), first.opened);
    EXPECT_NE(Replay(8), first.opened);
}

struct AnswerCase {
    const char* name;
    int stepsAfterPrompt;  // of 1/8 s
    bool counts;
};

class FeverAnswerWindow : public FeverWorldTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FeverAnswerWindow, CountsOnlyWithinOneAndAHalfSeconds) {
    const AnswerCase& c = GetParam();
    ASSERT_TRUE(PlayUntilPrompt());
    Play(c.stepsAfterPrompt);
    platform::ScopedLogCapture captured;
    Port().OnFeverButtonClick();
    if (c.counts) {
        EXPECT_EQ(log.events, (std::vector<std::string>{"ready", "gauge 20"}));
        EXPECT_EQ(store->saved, std::vector<float>{20});
        // Milliseconds are split into whole seconds and three digits: 11 steps give 1375, so
        // "1.375", and 8 steps give "1.000" thanks to the zero padding.
        const std::string reaction = std::to_string(c.stepsAfterPrompt * 125 / 1000) + "." + [&] {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%03d", c.stepsAfterPrompt * 125 % 1000);
            return std::string(digits);
        }();
        EXPECT_TRUE(captured.Contains("[FeverSystem] 입력 성공! 반응 속도: " + reaction + "초 | 획득 게이지: 20.0 | 총 게이지: 20/100"))
            << captured.Entries().front().message;
    } else {
        // The end of the window is already too late: 11 steps (1.375 s) count, while after 12 (1.5
        // s) the prompt has been reset before the tap.
        EXPECT_EQ(log.events, (std::vector<std::string>{"ready", "reset"}));
        EXPECT_TRUE(store->saved.empty());
        EXPECT_TRUE(captured.Contains("[FeverSystem] 현재 활성화된 피버 스킬이 없습니다."));
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, FeverAnswerWindow,
                         ::testing::Values(AnswerCase{"at_once", 0, true}, AnswerCase{"after_one_second", 8, true},
                                           AnswerCase{"after_1_375", 11, true}, AnswerCase{"after_1_5", 12, false},
                                           AnswerCase{"after_two_seconds", 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeverPromptTest, AnAnswerClosesThePromptSoASecondTapCountsNothing) {
    Port().OnFeverButtonClick();
    ASSERT_TRUE(PlayUntilPrompt());
    Port().OnFeverButtonClick();
    Port().OnFeverButtonClick();
    // Two seconds go past the answer window, so a prompt left open would show up as "reset".
    Play(16);
    EXPECT_EQ(log.events, (std::vector<std::string>{"ready", "gauge 20"}));
    EXPECT_EQ(store->saved, std::vector<float>{20});
}

// The next prompt is timed from the previous one's opening, answered or not.
TEST_F(FeverPromptTest, AnsweringDoesNotMoveTheNextPrompt) {
    const std::vector<float> untouched = Watch(16, kStep).opened;
    world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
    // The fixture's pointer referred to a system of the replaced world, so it is fetched again.
    fever = &world->GetSystem<FeverSystem>();
    log.events.clear();
    std::vector<float> answered;
    float now = 0;
    while (now < 16) {
        const size_t before = Prompts();
        world->Update(kStep);
        now += kStep;
        if (Prompts() > before) {
            answered.push_back(now);
            // At most four prompts fit into 16 s, so the gauge gets no higher than 80 and fever
            // time cannot disturb the timing.
            Port().OnFeverButtonClick();
        }
    }
    // Exact comparison of floats works because both runs add up the same steps.
    EXPECT_EQ(answered, untouched);
}

}  // namespace
