/*
 * Checks the loading bar's two halves apart: which target and text key a reported step sets, and
 * how the shown progress then moves towards that target. The step cases build a context directly
 * and run no loop, so nothing ticks. The ticker tests use the Create functions under a game loop,
 * where the progress changes as frames run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/loading_context.h"
#include "platform/scene/game_loop.h"

namespace {

// Half a tick of the progress ticker.
constexpr double kFrame = 0.05;

// One reported step and what it must leave behind; the name is what gtest prints on failure.
struct StepCase {
    const char* name;
    LoadingType type;
    std::function<void(LoadingContext&)> report;
    int32_t target;
    // Empty when the step does not belong to the loading type, so that no text key may be set.
    std::optional<std::string> key;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class LoadingSteps : public testing::TestWithParam<StepCase> {};

// The target is the percentage of the step after the one reported; the text key names the step.
TEST_P(LoadingSteps, AStepSetsTheTextAndTheTargetOfTheNextStep) {
    const StepCase& c = GetParam();
    LoadingContext context(c.type);
    c.report(context);
    EXPECT_EQ(context.NextProgress(), c.target);
    EXPECT_EQ(context.LoadingLocaleKey, c.key);
    EXPECT_EQ(context.CurProgress, 0) << "reporting a step never moves the bar itself";
}

// The same call can mean different targets by type: entering the lobby gives 95 on the entry
// loading and 90 on the return from battle.
INSTANTIATE_TEST_SUITE_P(
    Steps, LoadingSteps,
    testing::Values(
        StepCase{"entry Undefined", LoadingType::EntryToLobby, [](LoadingContext& c) { c.SetEntryToLobbyStep(EntryToLobbyStep::Undefined); },
                 0, "Data_Type_Loading_Undefined"},
        StepCase{"entry ExcelDatas", LoadingType::EntryToLobby,
                 [](LoadingContext& c) { c.SetEntryToLobbyStep(EntryToLobbyStep::Entry_13_LoadBundle_ExcelDatas); }, 62,
                 "Data_Type_Loading_Entry_13_LoadBundle_ExcelDatas"},
        StepCase{"entry LoadData", LoadingType::EntryToLobby, [](LoadingContext& c) { c.SetEntryToLobbyStep(EntryToLobbyStep::Entry_19_LoadData); },
                 75, "Data_Type_Loading_Entry_19_LoadData"},
        StepCase{"entry lobby entered", LoadingType::EntryToLobby, [](LoadingContext& c) { c.OnLobbySceneEntered(); }, 95,
                 "Data_Type_Loading_Entry_30_LobbySceneEntered"},
        StepCase{"entry finish", LoadingType::EntryToLobby, [](LoadingContext& c) { c.OnFinishLoading(); }, 100, "Data_Type_Loading_Finish"},
        StepCase{"battle scene entered", LoadingType::LobbyToInGame, [](LoadingContext& c) { c.OnInGameSceneEntered(); }, 30,
                 "Data_Type_Loading_InGameSceneEntered"},
        StepCase{"battle LoadTrigger", LoadingType::LobbyToInGame, [](LoadingContext& c) { c.SetLobbyToInGameStep(LobbyToInGameStep::LoadTrigger); },
                 90, "Data_Type_Loading_LoadTrigger"},
        StepCase{"return lobby entered", LoadingType::InGameToLobby, [](LoadingContext& c) { c.OnLobbySceneEntered(); }, 90,
                 "Data_Type_Loading_LobbySceneEntered"},
        StepCase{"return services ready", LoadingType::InGameToLobby, [](LoadingContext& c) { c.OnServiceReady(); }, 95,
                 "Data_Type_Loading_ServiceReady"},
        // A step of another kind of transition is ignored.
        StepCase{"entry step on a battle", LoadingType::LobbyToInGame,
                 [](LoadingContext& c) { c.SetEntryToLobbyStep(EntryToLobbyStep::Entry_20_Login); }, 0, std::nullopt},
        StepCase{"battle step on a return", LoadingType::InGameToLobby, [](LoadingContext& c) { c.OnInGameSceneEntered(); }, 0,
                 std::nullopt}));

// Holds the loop that makes contexts tick; frames run nowhere else, so a test decides exactly how
// many ticks pass.
class LoadingTicker : public testing::Test {
protected:
    // The progress after each tick of the ticker (every second frame).
    std::vector<int32_t> ProgressOverTicks(const LoadingContext& context, int ticks) {
        std::vector<int32_t> shown;
        for (int tick = 0; tick < ticks; ++tick) {
            // Two frames of 0.05 s make one tick of 0.1 s, so neighbouring entries are one tick
            // apart.
            loop.RunFrames(2, kFrame);
            shown.push_back(context.CurProgress);
        }
        return shown;
    }

    platform::GameLoop loop;
};

TEST_F(LoadingTicker, TheEntryBarCreepsThreeToSixATickAndStopsAtTheNextStep) {
    const auto context = LoadingContext::CreateEntryToLobby();
    context->SetEntryToLobbyStep(EntryToLobbyStep::Undefined);
    // The target of Undefined is 0, so the bar has nowhere to go and must not creep.
    EXPECT_EQ(ProgressOverTicks(*context, 3), (std::vector<int32_t>{0, 0, 0}));
    context->SetEntryToLobbyStep(EntryToLobbyStep::Entry_19_LoadData);
    int32_t previous = 0;
    for (int32_t shown : ProgressOverTicks(*context, 30)) {
        // Accepting 75 outright covers the last move, which may be shorter than 3 because it is
        // cut at the target, and the ticks spent resting there. Even at 3 a tick, 75 is reached in
        // 25 of the 30 ticks.
        EXPECT_TRUE(shown == 75 || (shown - previous >= 3 && shown - previous <= 6)) << previous << " to " << shown;
        previous = shown;
    }
    EXPECT_EQ(previous, 75);
    context->OnFinishLoading();
    // The remaining 25 points take at most nine ticks at 3 a tick, so ten are enough.
    ProgressOverTicks(*context, 10);
    EXPECT_TRUE(context->IsDone()) << "after its finish the entry bar creeps on to 100";
}

TEST_F(LoadingTicker, AReturnFromBattleJumpsToOneHundredAtItsFinish) {
    const auto context = LoadingContext::CreateInGameToLobby();
    context->OnLobbySceneEntered();
    ProgressOverTicks(*context, 30);
    EXPECT_EQ(context->CurProgress, 90);
    context->OnServiceReady();
    // Three ticks suffice for the 5 points from 90 to 95.
    ProgressOverTicks(*context, 3);
    EXPECT_EQ(context->CurProgress, 95);
    context->OnFinishLoading();
    // A single tick must reach 100 here, while the entry bar is given ten to creep there.
    EXPECT_EQ(ProgressOverTicks(*context, 1), (std::vector<int32_t>{100}));
}

TEST_F(LoadingTicker, ALowerTargetPullsTheBarDownAndForceDoneEndsIt) {
    const auto context = LoadingContext::CreateLobbyToInGame();
    context->SetLobbyToInGameStep(LobbyToInGameStep::LoadTrigger);
    ProgressOverTicks(*context, 30);
    EXPECT_EQ(context->CurProgress, 90);
    context->SetLobbyToInGameStep(LobbyToInGameStep::LoadMap);
    // LoadMap's target of 35 lies below the 90 shown. The bar drops the whole 55 points in one
    // tick, so progress may fall and the 3 to 6 limit does not apply downwards.
    EXPECT_EQ(ProgressOverTicks(*context, 1), (std::vector<int32_t>{35}));
    // Overrides the target, which is still 35: the next tick shows 100 without a finish step.
    context->ForceDone = true;
    EXPECT_EQ(ProgressOverTicks(*context, 1), (std::vector<int32_t>{100}));
}

}  // namespace
