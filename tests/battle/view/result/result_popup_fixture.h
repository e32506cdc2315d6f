/*
 * Sets up and tears down the process-wide state a result popup reads, and gives tests the helpers
 * to fill it. The constructor installs the templates, the static tables and a hook for leaving the
 * battle; a test then puts stars on record with SetStars, builds an ending with Result and hands
 * it to Open. Records and the automatic play type must be set before Open, since tests check what
 * the popup decided as soon as it is there. Leaving the battle shows up as a count in leaves_.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "battle/view/result/game_result_popup.h"
#include "battle/view/result/result_component_types.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/goods/reward_info.h"
#include "player/my_info/my_info.h"
#include "services/ingame/game_result.h"

// The shell's UI with the result popup's template, a few stages (two chapter stages, the last story
// stage, a raid and an endless stage), their star rewards, stamina to enter them, and a way out of the
// battle that only counts.
class ResultPopupFixture : public AppUiFixture {
protected:
    using GameResultPopup = QARVO::Play::View::InGameResult::GameResultPopup;

    ResultPopupFixture() {
        QARVO::Play::View::RegisterResultComponentTypes();
        AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(GameResultPopup::Path) + ".prefab"));
        InstallTemplates();
        // The store is a singleton, so it is emptied first; otherwise rows of an earlier test in
        // the same process could remain.
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        // Chapter_1 leads on to Chapter_2 and is the one stage here with star rewards; Chapter_15,
        // the raid and the endless stage have no next stage.
        TestStore::AddRows(store.MapDetailInfo, R"([
            {"Id": "Chapter_1", "GroupType": "Chapter_1", "WaveId": "Wave_Chapter_1", "NextMapId": "Chapter_2", "MapUI": {"Number": 30},
             "StarReward": {"One": "Reward_Star_1", "Two": "Reward_Star_2", "Three": "Reward_Star_3"}},
            {"Id": "Chapter_2", "GroupType": "Chapter_1", "WaveId": "Wave_Chapter_1", "PrevMapId": "Chapter_1", "NextMapId": "", "MapUI": {"Number": 31}},
            {"Id": "Chapter_15", "GroupType": "Chapter_2", "WaveId": "Wave_Chapter_1", "NextMapId": ""},
            {"Id": "Raid_1", "GroupType": "Raid_1", "WaveId": "Wave_Chapter_1", "NextMapId": ""},
            {"Id": "Infinity_1", "GroupType": "Infinity_1", "WaveId": "Wave_Chapter_1", "NextMapId": ""}])");
        TestStore::AddRows(store.FixedRewardInfo, R"([
            {"Id": "Reward_Star_1", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 100}]}},
            {"Id": "Reward_Star_2", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 20}]}},
            {"Id": "Reward_Star_3", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 50}]}}])");
        TestStore::AddRows(store.MonthlyFeeInfos, R"([{"ProductId": 1, "Type": "Normal", "IncomeGold": 10}])");
        // Comes after the rows above, since the indexes are built from them.
        store.BuildLobbyIndexes(store);
        MyInfo::Monies().Set(MoneyType::Stamina, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Stamina, 50, 0));
        GameResultPopup::LeaveBattle = [this] { ++leaves_; };
    }

    ~ResultPopupFixture() override {
        // The hook is static and its lambda holds this fixture's address, so it must not outlive
        // the fixture.
        GameResultPopup::LeaveBattle = nullptr;
        StaticInfo::UnInit();
    }

    static void SetStars(const std::string& stage, int32_t stars) {
        MyInfo::MapClears().Set(stage, std::make_shared<QARVO::Model::DB::MapClear>(stage, stars));
    }

    struct Hero {
        std::string id;
        int64_t damage = 0;
        int32_t kill = 0;
        bool dead = false;
    };

    // The stage must be one of the registered rows. A clear carries 1500 gold and 40 experience; a
    // loss carries a reward object with nothing merged into it, not a null one.
    static std::shared_ptr<QARVO::EventDisp::GameResultParam> Result(const std::string& stage, bool clear, const std::vector<Hero>& heroes) {
        auto param = std::make_shared<QARVO::EventDisp::GameResultParam>();
        param->IsClear = clear;
        param->MapDetailInfo = (*StaticInfo::Instance().MapDetailInfo)[stage];
        param->GameResult = std::make_shared<GameResult>();
        param->GameResult->EndType = clear ? GameEndType::Clear : GameEndType::Fail;
        param->GameResult->BossDamage = 12345;
        for (const Hero& hero : heroes) {
            auto player = std::make_shared<PlayerResult>();
            player->CharacterId = hero.id;
            player->Rank = 1;
            player->IsDead = hero.dead;
            player->PlayerStatisticsInfo.Damage = hero.damage;
            player->PlayerStatisticsInfo.Kill = hero.kill;
            // Results keep the order of the heroes given, which the tests on equal damage rely on.
            param->PlayerResults.emplace_back(hero.id, player);
        }
        param->RewardInfo = std::make_shared<QARVO::StaticData::RewardInfo>();
        if (clear) {
            param->RewardInfo->MergeMoney(MoneyType::Gold, 1500);
            param->RewardInfo->MergeExp(40);
        }
        return param;
    }

    // Heroes 2 and 5 tie at 1200 damage and 5 is dead, so sorting by damage has both a tie to
    // settle and a dead row to show.
    static std::vector<Hero> ThreeHeroes() {
        return {{"2", 1200, 4, false}, {"4", 5400, 11, false}, {"5", 1200, 2, true}};
    }

    // Tests check the returned pointer for null before they use it.
    GameResultPopup* Open(std::shared_ptr<QARVO::EventDisp::GameResultParam> param) {
        GameResultPopup::Show(std::move(param));
        return WaitForPopup<GameResultPopup>();
    }

    // Looks at the whole chain of parents, so an active component under a hidden parent counts as
    // not shown; a null one does too.
    static bool Shown(const platform::Component* component) { return component && component->Owner().ActiveInHierarchy(); }

    int leaves_ = 0;
};
