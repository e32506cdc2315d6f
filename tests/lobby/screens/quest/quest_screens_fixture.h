/*
 * Sets up a test in which the quest and event screens run over known data while their outgoing
 * requests turn into lines of text. The constructor registers components, installs templates,
 * fills the design store, sets the clock and then hooks the screens' neighbours, so a test can
 * open a popup straight away. Hooked requests and opened shortcut screens land in one shared list,
 * in the order they happen, and TakeRequests empties it. Tests change counters with SetProgress
 * and announce the change separately with SendProgressChanged.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/attendance_tables.h"
#include "data/static_data/event_mission_tables.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "lobby/screens/quest/quest_shortcut_screens.h"
#include "platform/ui/ui_node.h"
#include "player/db/progress.h"
#include "player/db/time_reward.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

// The lobby's components and the quest and event templates over a small design store of daily,
// weekly and achievement quests, events and attendance boards; the service requests the screens
// make are written down instead of sent. The server clock stands at kNow (UTC, zero offset).
class QuestScreensFixture : public AppUiFixture {
protected:
    // The event periods in the design rows are laid out around this moment, so the two have to be
    // changed together.
    static inline const platform::DateTime kNow{2026, 3, 31, 15, 0, 0, platform::DateTimeKind::Utc};

    QuestScreensFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        for (const char* name : {"QuestPopup", "EventPopup", "Attendance_7", "Attendance_21", "AchievementQuest", "AchievementStack", "StackPointEventPopup"}) {
            const std::filesystem::path file = std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(name) + ".prefab");
            // A template without a file in the content folder is passed over here, so its absence
            // shows later, when a test asks for that template.
            if (std::filesystem::exists(file)) AddUiTemplate(file);
        }
        CopyContent("ui/Event/EventViewTab.prefab");
        CopyContent("anim/AttendanceDay.controller");
        InstallTemplates();
        FillDesignTables();
        GameManager::Instance().SetServerUtcTime(kNow, 0);
        // Installed gives a reference to shared hooks, so these assignments outlast the
        // constructor. The lambdas capture this, which is why the destructor has to clear them.
        auto& hooks = QARVO::Lobby::Quest::QuestScreenNeighbours::Installed();
        hooks.CompleteMission = [this](const std::string& id) { requests_.push_back("Complete " + id); };
        // The suffix tells the two kinds of request apart: "Attend Event_Attendance_Week +LogIn"
        // when progress is to be added, and the same line without " +LogIn" when it is not.
        hooks.RewardAttend = [this](const QARVO::StaticData::AttendanceInfo& info, bool addProgress) {
            requests_.push_back("Attend " + info.Key() + (addProgress ? " +LogIn" : ""));
        };
        hooks.CompleteEventMission = [this](const QARVO::StaticData::QuestEventInfo* info) { requests_.push_back("CompleteEvent " + info->Key()); };
        hooks.CompleteEventReward = [this](const QARVO::StaticData::EventRewardInfo* info) { requests_.push_back("Milestone " + info->Key()); };
        // The sprite and the position are dropped; a flight of 2000 is noted as "Fly 2000".
        hooks.FlyIcons = [this](std::shared_ptr<const platform::SpriteFrame>, int64_t amount, platform::Vector2) {
            requests_.push_back("Fly " + std::to_string(amount));
        };
        // All ids go on one line in the order given, as in "CompleteAll Daily_Patrol Daily_LogIn".
        // An empty list still leaves the bare word, so the call itself can be seen.
        hooks.CompleteAllMission = [this](const std::vector<std::string>& ids) {
            std::string line = "CompleteAll";
            for (const std::string& id : ids) line += " " + id;
            requests_.push_back(line);
        };
        // The recorder writes into requests_ too, which keeps shortcut openings and service
        // requests in one sequence.
        IShortcutScreens::Install(std::make_unique<QuestShortcutScreens>(requests_));
    }

    ~QuestScreensFixture() override {
        // The hooks and the shortcut recorder both reach into this object, so they are removed in
        // the destructor body, while requests_ still exists.
        QARVO::Lobby::Quest::QuestScreenNeighbours::Installed() = {};
        IShortcutScreens::Install(nullptr);
        StaticInfo::UnInit();
    }

    // Daily quests with display orders 1 to 4 (Daily_Patrol leads to the patrol popup), two weekly
    // quests, and achievements: Kill_Monster in tiers 10, 50 and 100 (filed out of order) and
    // Open_Box in one tier of 5.
    static void FillDesignTables() {
        // UnInit comes before Instance so that the tables are registered and filled anew for each
        // test.
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        // Rewards go in first because the linking below looks them up by Id. Reward_Jewel carries
        // two monies, 50 jewels and then 500 gold, for screens that have to show more than one
        // item.
        TestStore::AddRows(store.FixedRewardInfo, R"([
            {"Id": "Reward_Gold", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 2000}]}},
            {"Id": "Reward_Jewel", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 50}, {"Type": "Gold", "Value": 500}]}}])");
        TestStore::AddRows(store.DailyQuestInfo, R"([
            {"Id": "Daily_Patrol", "FixedRewardId": "Reward_Gold", "Count": 10, "BaseProgressKey": "Reward_Patrol", "DisplayOrder": 1,
             "ShortcutInfo": {"Type": "Patrol", "Param": ""}},
            {"Id": "Daily_KillMonster", "FixedRewardId": "Reward_Jewel", "Count": 10, "BaseProgressKey": "Kill_Monster", "DisplayOrder": 2},
            {"Id": "Daily_ClearStage", "FixedRewardId": "Reward_Gold", "Count": 10, "BaseProgressKey": "MapGroup_Clear", "DisplayOrder": 3},
            {"Id": "Daily_LogIn", "FixedRewardId": "Reward_Gold", "Count": 1, "BaseProgressKey": "LogIn", "DisplayOrder": 4}])");
        TestStore::AddRows(store.WeeklyQuestInfo, R"([
            {"Id": "Weekly_ClearStage", "FixedRewardId": "Reward_Jewel", "Count": 30, "BaseProgressKey": "MapGroup_Clear", "DisplayOrder": 1},
            {"Id": "Weekly_OpenBox", "FixedRewardId": "Reward_Gold", "Count": 10, "BaseProgressKey": "Open_Box", "DisplayOrder": 2}])");
        // With a Kill_Monster count of 50 the tiers of 10 and 50 are reached and the tier of 100
        // is not.
        TestStore::AddRows(store.AchievementInfo, R"([
            {"Id": "Ach_Kill_Monster_2", "FixedRewardId": "Reward_Jewel", "Count": 50, "BaseProgressKey": "Kill_Monster"},
            {"Id": "Ach_Kill_Monster_1", "FixedRewardId": "Reward_Gold", "Count": 10, "BaseProgressKey": "Kill_Monster"},
            {"Id": "Ach_Open_Box_1", "FixedRewardId": "Reward_Gold", "Count": 5, "BaseProgressKey": "Open_Box"},
            {"Id": "Ach_Kill_Monster_3", "FixedRewardId": "Reward_Jewel", "Count": 100, "BaseProgressKey": "Kill_Monster"}])");
        LinkRewards(store.DailyQuestInfo);
        LinkRewards(store.WeeklyQuestInfo);
        LinkRewards(store.AchievementInfo);
        FillEventTables(store);
        // Comes last, once the rows and their links are all in place.
        store.BuildLobbyIndexes(store);
    }

    // Start-up links each row to its reward; these rows are linked here.
    template <class Table>
    static void LinkRewards(const Table& table) {
        // Reads rewards from the shared instance and not from a parameter, so it suits tables of
        // that same store whose rewards are already filed.
        const StaticInfo& store = StaticInfo::Instance();
        for (const auto& row : table->GetList()) {
            using Row = std::remove_cvref_t<decltype(row)>;
            // The rows come out as const references. Row is the plain type without const or
            // reference, which lets the cast write the pointer into the stored row.
            const_cast<Row&>(row).FixedRewardInfo = (*store.FixedRewardInfo)[row.FixedRewardId];
        }
    }

    // Needs the FixedRewardInfo rows in place and has to run before BuildLobbyIndexes.
    static void FillEventTables(StaticInfo& store);

    // A shipped content file copied to the same place under the test's content folder.
    void CopyContent(const std::string& relative) {
        const std::filesystem::path target = content_.Path() / relative;
        std::filesystem::create_directories(target.parent_path());
        // A missing source file makes copy_file throw, so unlike the optional templates these
        // files have to exist. Overwriting lets the same file be copied again without an error.
        std::filesystem::copy_file(std::filesystem::path(QARVO_SOURCE_DIR) / "content" / relative, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Puts a new Progress object under the key instead of changing the old one, so a pointer taken
    // earlier keeps its old values. No message is sent from here; an open screen is told through
    // SendProgressChanged.
    static void SetProgress(const std::string& key, uint64_t value, uint64_t rewarded = 0) {
        auto progress = std::make_shared<QARVO::Model::DB::Progress>(key, value);
        progress->RewardedValue = rewarded;
        MyInfo::Progresses().Set(key, progress);
    }

    // What the mission service sends after it changed the counters of `keys`.
    static void SendProgressChanged(std::vector<std::string> keys) {
        auto param = std::make_shared<QARVO::EventDisp::OnProgressChangedParam>();
        param->ChangedProcessKey = std::move(keys);
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnProgressChanged, param);
    }

    // The message carries the bare mission id as a string, not a parameter object as the progress
    // message does.
    static void SendCompleteMission(const std::string& id) {
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnCompleteMission, id);
    }

    template <class T>
    static T* Find(const std::string& path) {
        // A path that matches no node gives null, so a test can also use this to check that
        // something is absent.
        platform::SceneObject* object = platform::FindNodeInScene(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Hands over the lines and leaves the list empty, so the next check sees just what happened
    // since this call.
    std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }

    std::vector<std::string> requests_;
};
