/*
 * Sets up the event popups over a design store built in memory and a fixed server time, and writes
 * down what they ask of the outside. Draw requests, reward requests and the shortcut screens all
 * get the same list, so one TakeRequests call shows them in the order they came. The constructor
 * installs the hooks after the templates, tables and clock are ready, and the destructor removes
 * them because they point into the fixture. Static helpers set the player's items and progress or
 * find nodes below a popup.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_manager.h"
#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/event_info.h"
#include "data/static_data/test_store.h"
#include "data/static_data/unloaded_event_rows.h"
#include "data/store/static_info.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "lobby/screens/quest/quest_shortcut_screens.h"
#include "platform/ui/ui_node.h"
#include "player/db/consume.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

// The lobby's components and the shipped event templates over a small design store: events with
// and without shortcuts, a stack-point event "7" with three steps, and a capsule and a box gacha
// event. Draw and step-reward requests and opened shortcuts are written down. The server clock stands at kNow.
class EventScreensFixture : public AppUiFixture {
protected:
    // The end of event "7" is written three seconds after this time of day, so a change to one
    // needs a look at the other.
    static inline const platform::DateTime kNow{2026, 3, 31, 15, 0, 0, platform::DateTimeKind::Utc};

    // Component types, templates and tables come first and the recording hooks last, so a popup
    // opened by a test finds all of them in place.
    EventScreensFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        for (const char* name : {"EventShortcutPopup", "StackPointEventPopup", "GachaEventV1Popup", "GachaEventV1ResultPopup",
                                 "GachaEventV2ResultPopup", "RewardPopup", "RandomRewardProbabilityPopup"}) {
            AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(name) + ".prefab"));
        }
        // The button is no popup template, so it is copied to the same relative path under
        // content_ and not passed to AddUiTemplate.
        CopyContent("ui/Event/EventShortcutButton.prefab");
        InstallTemplates();
        FillDesignTables();
        GameManager::Instance().SetServerUtcTime(kNow, 0);
        // The hooks are global and capture this, so they must not outlive the fixture. A draw is
        // written down and not carried out, for example as "Draw Event_Gacha x10", and the
        // player's items stay as they were.
        QARVO::Lobby::Quest::QuestScreenNeighbours::Installed().PlayGacha = [this](const std::string& id, int32_t count) {
            requests_.push_back("Draw " + id + " x" + std::to_string(count));
        };
        QARVO::Lobby::Quest::QuestScreenNeighbours::Installed().ReceiveStackPointRewards = [this](const std::string& id) {
            requests_.push_back("Receive " + id);
        };
        IShortcutScreens::Install(std::make_unique<QuestShortcutScreens>(requests_));
    }

    ~EventScreensFixture() override {
        // Assigning an empty value drops both lambdas at once, and with them the captured pointer
        // to this fixture.
        QARVO::Lobby::Quest::QuestScreenNeighbours::Installed() = {};
        IShortcutScreens::Install(nullptr);
        StaticInfo::UnInit();
    }

    // Starts by dropping the present store, so rows from an earlier one are not mixed in. The
    // tables are then registered, filled and post-processed, and the indexes are built at the end.
    static void FillDesignTables() {
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        // The step rows below name these rewards as the numbers 10 and 20, while the ids here are
        // strings. Reward 20 holds two kinds of money and reward 10 holds one.
        TestStore::AddRows(store.FixedRewardInfo, R"([
            {"Id": "10", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 2000}]}},
            {"Id": "20", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 50}, {"Type": "Gold", "Value": 500}]}}])");
        // Event_Ways mixes the kinds of shortcut: two equal Shop entries, one without
        // ShortcutInfo, and one for Event_Gone, which has no event row. Event_NoWay has just an
        // entry without info, and "8" and Event_Box have an empty list. Events "7" and "8" share
        // one BaseProgressKey, as do the two gacha events.
        TestStore::AddRows(store.EventInfo, R"([
            {"Id": "Event_Ways", "Type": "Exchange", "DisplayOreder": 1, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-04-30T00:00:00"},
             "BaseProgressKey": "Ways", "ShowUI": false, "Shortcuts": [
                {"EventId": "Event_Ways", "ShortcutInfo": {"Type": "Shop", "Param": ""}},
                {"EventId": "Event_Ways", "ShortcutInfo": null},
                {"EventId": "Event_Gone", "ShortcutInfo": {"Type": "Patrol", "Param": ""}},
                {"EventId": "Event_Ways", "ShortcutInfo": {"Type": "Shop", "Param": ""}}]},
            {"Id": "Event_NoWay", "Type": "Exchange", "DisplayOreder": 2, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-04-30T00:00:00"},
             "BaseProgressKey": "NoWay", "ShowUI": false, "Shortcuts": [{"EventId": "Event_NoWay", "ShortcutInfo": null}]},
            {"Id": "7", "Type": "StackPoint", "DisplayOreder": 3, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-03-31T15:00:03"},
             "BaseProgressKey": "Stack", "ShowUI": false, "Shortcuts": [{"EventId": "7", "ShortcutInfo": {"Type": "Patrol", "Param": ""}}]},
            {"Id": "8", "Type": "StackPoint", "DisplayOreder": 4, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-04-30T00:00:00"},
             "BaseProgressKey": "Stack", "ShowUI": false, "Shortcuts": []},
            {"Id": "Event_Gacha", "Type": "Exchange", "DisplayOreder": 5, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-04-30T00:00:00"},
             "BaseProgressKey": "Gacha", "ShowUI": false, "Shortcuts": [{"EventId": "Event_Gacha", "ShortcutInfo": {"Type": "Shop", "Param": ""}}]},
            {"Id": "Event_Box", "Type": "Exchange", "DisplayOreder": 6, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-04-30T00:00:00"},
             "BaseProgressKey": "Gacha", "ShowUI": false, "Shortcuts": []}])");
        // The steps of event 7 stand out of order, 2, 1, 3, so a popup that trusts the row order
        // would show 50 before 30. Event 9 has a step but no event row, and event "8" is a
        // stack-point event with no steps.
        TestStore::AddRows(store.StackPointEventInfo, R"([
            {"EventId": 7, "SubId": 2, "NeedPoint": 50, "FixedRewardId": 20},
            {"EventId": 7, "SubId": 1, "NeedPoint": 30, "FixedRewardId": 10},
            {"EventId": 7, "SubId": 3, "NeedPoint": 80, "FixedRewardId": 10},
            {"EventId": 9, "SubId": 1, "NeedPoint": 10, "FixedRewardId": 10}])");
        // PostProcess is called by hand on the added rows, before the indexes are built. GetList
        // gives the rows as const, hence the cast.
        for (const auto& row : store.StackPointEventInfo->GetList()) const_cast<QARVO::StaticData::StackPointEventInfo&>(row).PostProcess();
        TestStore::AddRows(store.MaterialInfo, R"([{"Id": "mat_coin_exchange", "MaterialType": "Coin", "Grade": "Rare"}])");
        TestStore::AddRows(store.RandomRewardInfo, R"([{"Id": "gacha_random_parts", "IconName": "box_icon_parts", "Grade": "Rare"}])");
        // The two events differ in type, limit and price: the capsule has a limit of 100 and costs
        // 1 coin, the box has a limit of 0 and costs 3. Both name the same random reward.
        TestStore::AddRows(store.GachaEventInfo, R"([
            {"EventId": "Event_Gacha", "GachaEventType": "Capsule", "LimitCount": 100, "ExchangeItem": {"Id": "mat_coin_exchange", "Count": 1},
             "RandomRewardId": "gacha_random_parts"},
            {"EventId": "Event_Box", "GachaEventType": "RareBox", "LimitCount": 0, "ExchangeItem": {"Id": "mat_coin_exchange", "Count": 3},
             "RandomRewardId": "gacha_random_parts"}])");
        for (const auto& row : store.GachaEventInfo->GetList()) const_cast<QARVO::StaticData::GachaEventInfo&>(row).PostProcess();
        store.BuildLobbyIndexes(store);
    }

    // Keeps the relative path, so the file lies in content_ where it lies in the source content.
    // The folders are made first because copy_file does not make them, and overwriting lets the
    // same file be copied twice.
    void CopyContent(const std::string& relative) {
        const std::filesystem::path target = content_.Path() / relative;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(std::filesystem::path(QARVO_SOURCE_DIR) / "content" / relative, target,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The row is dereferenced without a check, so the id must be one of the events added in
    // FillDesignTables.
    static const QARVO::StaticData::EventInfo& Event(const std::string& id) { return *(*StaticInfo::Instance().EventInfo)[id]; }

    static void Hold(const std::string& id, int32_t count) { MyInfo::Consumes().Set(id, std::make_shared<QARVO::Model::DB::Consume>(id, count)); }

    // Makes a new progress object on each call, so leaving out the last argument puts the rewarded
    // value back to 0 and does not keep an earlier one.
    static void SetProgress(const std::string& key, uint64_t value, uint64_t rewarded = 0) {
        auto progress = std::make_shared<QARVO::Model::DB::Progress>(key, value);
        progress->RewardedValue = rewarded;
        MyInfo::Progresses().Set(key, progress);
    }

    // Searches below the given root and not the whole scene. The result is null when the path
    // leads nowhere, so a test checks it before use.
    template <class T>
    static T* FindIn(platform::SceneObject& root, const std::string& path) {
        platform::SceneObject* object = platform::FindNode(root, path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A missing node and a hidden one both give false, so a test that expects false should be sure
    // that its path is right.
    static bool Shown(platform::SceneObject& root, const std::string& path) {
        platform::SceneObject* object = platform::FindNode(root, path);
        return object && object->ActiveInHierarchy();
    }

    // Hands out the requests and empties the list, so each check starts from nothing.
    std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }

    std::vector<std::string> requests_;
};
