#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "assembly/lobby/lobby_component_types.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "lobby/screens/main/lobby_daily_steps.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby_main_tables.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "player/db/attendance.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "services/neighbours/service_neighbours.h"
#include "support/frames.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/network_lock.h"

namespace {

using QARVO::Lobby::LobbyDailySteps;
using QARVO::Lobby::LobbyMain;
using QARVO::Server::Service::ServiceNeighbours;


// Writes down the event popups the lobby asks for.
class RecordingScreens : public IShortcutScreens {
public:
    // Holds a reference to the fixture's list, so these screens must be uninstalled before that
    // list is destroyed.
    explicit RecordingScreens(std::vector<std::string>& events) : events_(events) {}
    void ShowShop(ShopCategoryType, bool) override {}
    void ShowCharacterInfo(CharacterSlotType, const std::string&) override {}
    void ShowEquip(Gear, const std::shared_ptr<QARVO::Model::DB::Character>&) override {}
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo&, bool) override {}
    void ShowModeSelect(ModeSelect) override {}
    void ShowSummon(ShopSubCategoryType) override {}
    void ShowPartySetup() override {}
    void ShowDailyQuest() override {}
    void ShowPatrol() override {}
    void ShowRankUp(Gear) override {}
    // Only the event id is kept; the callback passed with it is dropped and never run.
    void ShowEvent(const std::string& eventId, bool, std::function<void()>) override { events_.push_back(eventId); }

private:
    std::vector<std::string>& events_;
};

platform::Task<void> Done() { return platform::Task<void>::CompletedTask(); }
// The error travels inside the returned task instead of being thrown at the call, so the code
// under test meets it when it awaits the step.
platform::Task<void> Fails() { return platform::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("store down"))); }

// A lobby main screen alone, with the daily refresh's service calls counted (each succeeds unless a
// test says otherwise) and the clock just before a midnight.
class LobbyDailyRefresh : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static void SetUpTestSuite() {
        ASSERT_TRUE(LoadLobbyMainTables());
    }

    LobbyDailyRefresh() {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        QARVO::Lobby::RegisterComponentTypes();
        ServiceNeighbours::Installed() = {};
        ServiceNeighbours::Installed().PushToast = [this](CodeLocale code, const std::vector<std::string>& args) {
            // A toast is recorded as its code followed by its first argument, if there is one, as
            // in "Service_UI_ChangeNickName Kestrel".
            toasts.push_back(platform::EnumToString(code) + (args.empty() ? "" : " " + args.front()));
        };
        IShortcutScreens::Install(std::make_unique<RecordingScreens>(events));
        LobbyDailySteps& steps = LobbyDailySteps::Installed();
        steps = {};
        steps.ResetAllShopHistory = [this] { return Count(shopResets); };
        steps.ResetQuest = [this] { return Count(questResets); };
        // A failing call is counted too, so rankings holds attempts rather than successes. The
        // flag is read on each call, which lets a test switch the failure on and off midway.
        steps.SetBattlePowerRanking = [this] { return rankingFails ? (++rankings, Fails()) : Count(rankings); };
        steps.GetSeasonNumber = [](platform::DateTime) { return platform::Task<int32_t>::FromResult(7); };
        steps.SetAttendance = [this] { return Count(attendances); };
        steps.AccountLevelUp = [this] {
            ++levelUps;
            return platform::Task<bool>::FromResult(false);
        };
        // The requested name is ignored; nameAccepted alone decides the outcome, and it is read
        // when the call is made.
        steps.ChangeNickName = [this](std::string) { return platform::Task<bool>::FromResult(nameAccepted); };
        // One minute before midnight UTC with no offset, so the few frames a test runs do not
        // reach the reset by themselves.
        SetClock(platform::DateTime(2026, 12, 28, 23, 59, 0, platform::DateTimeKind::Utc));
        lobby = &platform::SceneObject::Create("Lobby").AddComponent<LobbyMain>();
        loop.RunFrames(1, kFrame);
    }
    // The installed steps and the toast sender capture this fixture and the screens refer to its
    // events list. Clearing them here, before the members go, keeps the next test from calling
    // into a destroyed fixture.
    ~LobbyDailyRefresh() override {
        LobbyDailySteps::Installed() = {};
        ServiceNeighbours::Installed() = {};
        IShortcutScreens::Install(nullptr);
    }

    platform::Task<void> Count(int& calls) {
        ++calls;
        return Done();
    }
    static void SetClock(platform::DateTime utc) { GameManager::Instance().SetServerUtcTime(utc, 0); }
    void Frames(int count) { loop.RunFrames(count, kFrame); }
    // The first refresh, as the lobby scene runs it on entry, and the screen entered.
    void EnterLobby() {
        // The refresh is a task that needs frames to finish, so two are run before it is checked.
        // The ASSERT leaves only this helper, not the calling test.
        auto first = lobby->Refresh(false);
        Frames(2);
        ASSERT_TRUE(first.IsCompleted());
        lobby->OnEnter(false);
    }
    static void Record(const std::string& id, platform::DateTime rewarded) {
        auto record = std::make_shared<QARVO::Model::DB::Attendance>();
        record->Id = id;
        // DateTime::MinValue stands for an attendance that was never rewarded.
        record->RewardedUtc = rewarded;
        MyInfo::Attendances().Set(id, record);
    }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    LobbyMain* lobby = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> events;
    int shopResets = 0, questResets = 0, rankings = 0, attendances = 0, levelUps = 0;
    bool rankingFails = false;
    bool nameAccepted = true;
};

TEST_F(LobbyDailyRefresh, AMidnightRunsExactlyOneRefresh) {
    EnterLobby();
    ASSERT_EQ(questResets, 1);
    Frames(30);
    EXPECT_EQ(questResets, 1) << "nothing more before the reset";
    // One second past the reset makes the refresh due on the next frames. The 120 frames that
    // follow leave room for a second, unwanted refresh: each counter must go from 1 to exactly 2.
    SetClock(lobby->NextDailyResetTime().AddSeconds(1));
    Frames(120);
    EXPECT_EQ(shopResets, 2);
    EXPECT_EQ(questResets, 2);
    EXPECT_EQ(rankings, 2);
    EXPECT_EQ(attendances, 2);
    EXPECT_EQ(MyInfo::WeeklyRankingSeason(), 7);
    EXPECT_FALSE(NetworkLock::IsShown()) << "the refresh's lock closes";
    EXPECT_TRUE(lobby->IsRefreshArmed()) << "armed for the next midnight";
}

TEST_F(LobbyDailyRefresh, NoRefreshRunsWhileTheLobbyIsHidden) {
    EnterLobby();
    lobby->OnLeave();
    // The reset passes while the screen is left. The refresh has to wait, not be lost: the count
    // stays 1 through 60 frames and becomes 2 after the screen is entered again.
    SetClock(lobby->NextDailyResetTime().AddSeconds(1));
    Frames(60);
    EXPECT_EQ(questResets, 1);
    lobby->OnEnter(false);
    Frames(2);
    EXPECT_EQ(questResets, 2) << "the first frame after the lobby is entered again";
}

TEST_F(LobbyDailyRefresh, AFailedRankingWriteClosesTheLockRunsAttendanceAndRetriesLater) {
    EnterLobby();
    // Set after EnterLobby so that the first refresh succeeds and only the one at midnight fails.
    rankingFails = true;
    SetClock(lobby->NextDailyResetTime().AddSeconds(1));
    Frames(2);
    EXPECT_FALSE(NetworkLock::IsShown());
    EXPECT_EQ(attendances, 2) << "the attendance step runs after the failure";
    ASSERT_TRUE(lobby->IsRefreshArmed());
    // After a failure NextDailyResetTime holds the retry time instead of the next midnight, so its
    // distance from the current server time is the retry delay.
    const double retryIn = (lobby->NextDailyResetTime() - GameManager::Instance().ServerTime().Utc).TotalSeconds();
    EXPECT_NEAR(retryIn, LobbyMain::kRetryAfterFailureSeconds, 1.0);
    rankingFails = false;
    SetClock(lobby->NextDailyResetTime().AddSeconds(1));
    Frames(2);
    // One attempt on entry, one that failed and one retry make three.
    EXPECT_EQ(rankings, 3) << "a later frame tries again";
}

// The attendance popup search over the two enabled tables, by their players' records.
struct AttendanceCase {
    const char* name;
    bool recordA;
    bool recordB;
    bool rewardedTodayA;
    bool rewardedTodayB;
    std::vector<std::string> popups;
    // The value CanShowAttendance must have afterwards: still true when a popup was asked for,
    // false when none was due.
    bool holdsTutorials;
};

TEST_F(LobbyDailyRefresh, TheAttendanceSearchSkipsTablesWithoutARecord) {
    const platform::DateTime today = platform::DateTime(2026, 12, 28, 12, 0, 0, platform::DateTimeKind::Utc);
    // The rows are filled by position, so their values must follow the field order of
    // AttendanceCase. In the second row only Event_B has a record; the search must pass over
    // Event_A and still ask for Event_B.
    const std::vector<AttendanceCase> cases = {
        {"no records", false, false, false, false, {}, false},
        {"first without a record, second never rewarded", false, true, false, false, {"Event_B"}, true},
        {"first rewarded today, second never rewarded", true, true, true, false, {"Event_B"}, true},
        {"both rewarded today", true, true, true, true, {}, false},
    };
    // A negative offset: a never-rewarded record must not be moved before the smallest date.
    GameManager::Instance().SetServerUtcTime(platform::DateTime(2026, 12, 28, 13, 0, 0, platform::DateTimeKind::Utc), -9);
    for (const AttendanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One lobby serves all the rows, so the records and the recorded popups are emptied each
        // time, or an earlier row would leak into the next.
        MyInfo::Attendances() = {};
        events.clear();
        if (c.recordA) Record("Event_A", c.rewardedTodayA ? today : platform::DateTime::MinValue);
        if (c.recordB) Record("Event_B", c.rewardedTodayB ? today : platform::DateTime::MinValue);
        // levelUps keeps growing across the rows, so each row compares against its own starting
        // count.
        const int levelUpsBefore = levelUps;
        lobby->CanShowAttendance = true;
        lobby->OnShowLobbyPopup();
        Frames(1);
        EXPECT_EQ(events, c.popups);
        EXPECT_EQ(lobby->CanShowAttendance, c.holdsTutorials);
        EXPECT_EQ(levelUps - levelUpsBefore, c.popups.empty() ? 1 : 0) << "with no popup due the account level-up follows";
    }
}

TEST_F(LobbyDailyRefresh, ANicknameChangeIsConfirmedOnlyWhenItWasPaidAndStored) {
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        toasts.clear();
        nameAccepted = accepted;
        // EnterLobby is not called here: the message must be handled as soon as the screen exists
        // and has run a frame.
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnChangeNickName, std::string("Kestrel"));
        Frames(1);
        EXPECT_EQ(toasts, std::vector<std::string>{accepted ? "Service_UI_ChangeNickName Kestrel" : "Service_UI_NotEnough_Jewel"});
    }
}

// A completed mission reaches the lobby as the mission's id: the lobby takes it, refreshing its guide
// quest, instead of failing the handler on the id it is handed.
TEST_F(LobbyDailyRefresh, AMissionsCompletionReachesTheLobbyWithoutAFault) {
    EnterLobby();
    // The count taken before the message is the baseline, so errors logged during set-up do not
    // matter and only new ones fail the test.
    const size_t errors = log.Count(platform::LogLevel::Error);
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnCompleteMission, std::string("Guide_1"));
    Frames(1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), errors);
}

}  // namespace
