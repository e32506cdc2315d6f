/*
 * Sets up what the reward tests share: UI templates, a small design store, hooks that stand in for
 * the lobby, and a record of reward-end events. The hooks append short texts to calls_, which a
 * test takes and compares as a list, so both the calls and their order are checked. Hooks and
 * store are global state, set in the constructor and cleared in the destructor, so one test does
 * not leak into the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/support/app_ui_fixture.h"
#include "data/records/i_key_value_data.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "data/tables/key_value_info.h"
#include "data/tables/table_rows.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "player/goods/reward_info.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/rewards/reward_neighbours.h"

// Writes down every OnRewardEnd the bus carries: the reward's ToString and the income flag.
class RewardEndJournal : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher is told about this object by reference, so the registration must end with the
    // object's life, as the destructor sees to.
    RewardEndJournal() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~RewardEndJournal() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // Built once and shared by all journals; that is why the handler receives the journal as
        // self instead of capturing one.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            EventDpType::OnRewardEnd, [](RewardEndJournal& self, std::shared_ptr<QARVO::EventDisp::OnRewardEndParam> param) {
                // An event without a reward is written as none, so it still leaves an entry.
                self.entries.push_back((param->RewardInfo ? param->RewardInfo->ToString() : std::string("none")) +
                                       (param->UseIncomeGold ? " income" : ""));
            });
        return handlers;
    }

    std::vector<std::string> entries;
};

// The app shell's UI with the reward popups' and the item tooltip's templates, a design store holding
// a few rows of the shipped content (gear, materials, a box and its item sets, the monthly passes), and
// reward hooks that record what the popups ask of the lobby.
class RewardsFixture : public AppUiFixture {
protected:
    RewardsFixture() {
        for (const char* name : {"RewardPopup", "LevelUpRewardPopup", "BoxRewardPopup", "ItemTooltip", "RandomRewardProbabilityPopup"}) {
            AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(name) + ".prefab"));
        }
        // Comes after the AddUiTemplate calls, so that the popups added above are among the
        // installed templates.
        InstallTemplates();
        FillDesignTables();
        auto& hooks = QARVO::Common::UI::RewardNeighbours::Installed();
        // Clears the hooks first, so that one not set below is empty and not left over from an
        // earlier user.
        hooks = {};
        // The hooks capture this, so they must not outlive the fixture.
        hooks.AutoRankUp = [this] {
            calls_.push_back("AutoRankUp");
            return true;
        };
        // One hook serves both directions; the text records which was asked for.
        hooks.SetCharacterEnahncePopupOpen = [this](bool open) { calls_.push_back(open ? "EnhanceOpen" : "EnhanceClosed"); };
        hooks.RefreshMissionModels = [this] { calls_.push_back("Missions"); };
        hooks.RefreshBagIcon = [this] { calls_.push_back("Bag"); };
        hooks.ShowMaterial = [this](const std::string& id, MaterialType, int32_t count) {
            calls_.push_back("Fly " + id + " x" + std::to_string(count));
        };
        // The prefix tells runes from parts: a part of count 1 gives, for example, FlyPart
        // Eq_Parts_Armor_Std x1.
        hooks.ShowEquipment = [this](const std::string& id, Grade, bool isRune, int32_t count) {
            calls_.push_back(std::string(isRune ? "FlyRune " : "FlyPart ") + id + " x" + std::to_string(count));
        };
        hooks.RefreshAccountElement = [this] { calls_.push_back("Account"); };
        hooks.ShowNetworkLock = [this] { calls_.push_back("Lock"); };
        hooks.CloseNetworkLock = [this] { calls_.push_back("Unlock"); };
        hooks.ShowGearTooltip = [this](std::shared_ptr<const QARVO::Model::DB::GearItem>, platform::SceneObject*, bool, bool) {
            calls_.push_back("GearTooltip");
        };
    }

    // Removes the hooks while calls_ still exists, since members are destroyed only after this
    // body has run.
    ~RewardsFixture() override {
        QARVO::Common::UI::RewardNeighbours::Installed() = {};
        IShortcutScreens::Install(nullptr);
        StaticInfo::UnInit();
    }

    static void FillDesignTables() {
        // Starts from an empty store. The tables are registered before rows are added, and the
        // indexes are built last, once the rows they cover are in place.
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        TestStore::AddRows(store.PartsInfo, R"([
            {"Id": "Eq_Parts_Weapon_Std", "CommonId": "Eq_Parts_Weapon", "EquipmentSlotType": "Weapon", "OptionInfo": []},
            {"Id": "Eq_Parts_Armor_Std", "CommonId": "Eq_Parts_Armor", "EquipmentSlotType": "Armor", "OptionInfo": []},
            {"Id": "Eq_Parts_Weapon_S1", "CommonId": "", "EquipmentSlotType": "Weapon", "OptionInfo": []}])");
        TestStore::AddRows(store.RuneInfo, R"([{"Id": "Eq_Rune_Attack", "CommonId": "", "StatusType": "AttackDamage", "MainStatId": "Rune_Attack"}])");
        TestStore::AddRows(store.MaterialInfo, R"([
            {"Id": "mat_sc_Weapon", "MaterialType": "Scroll", "Grade": "Common"},
            {"Id": "mat_soul_4", "MaterialType": "Soul", "Grade": "Epic_2"},
            {"Id": "mat_soul_5", "MaterialType": "Soul", "Grade": "Unique"},
            {"Id": "mat_key_parts", "MaterialType": "Key", "Grade": "Rare"}])");
        // The second box has no rows in RandomItemSetInfo on purpose: the probability tests open
        // it as a box without sets.
        TestStore::AddRows(store.RandomRewardInfo, R"([{"Id": "gacha_random_parts", "IconName": "box_icon_parts", "Grade": "Rare"},
                                            {"Id": "gacha_random_empty", "IconName": "box_icon_rune", "Grade": "Rare"}])");
        // The SubIds are out of order so that a test can see the popup sort them. The
        // probabilities add up to 1 (0.0125 + 0.61 + 0.0375 + 0.34), and MaxCount is one more than
        // the largest amount shown.
        TestStore::AddRows(store.RandomItemSetInfo, R"([
            {"RandomItemSetId": "gacha_random_parts", "SubId": 3, "ItemId": "Eq_Parts_Weapon_S1", "Grade": "Unique", "Probability": 0.0125},
            {"RandomItemSetId": "gacha_random_parts", "SubId": 1, "ItemId": "mat_key_parts", "Grade": "Common", "Probability": 0.61, "Count": 1, "MaxCount": 4},
            {"RandomItemSetId": "gacha_random_parts", "SubId": 2, "ItemId": "Eq_Parts_Armor_Std", "Grade": "Unique", "Probability": 0.0375},
            {"RandomItemSetId": "gacha_random_parts", "SubId": 4, "ItemId": "MoneyType_Gold", "Grade": "Common", "Probability": 0.34, "Count": 100, "MaxCount": 501}])");
        TestStore::AddRows(store.MonthlyFeeInfos, R"([{"ProductId": 1, "Type": "Normal", "IncomeGold": 10}, {"ProductId": 2, "Type": "Premium", "IncomeGold": 10}])");
        TestStore::AddRows(store.MapDetailInfo, R"([{"Id": "Chapter_1", "GroupType": "Chapter_1", "WaveId": "Wave_Chapter_1", "NextMapId": ""}])");
        store.BuildLobbyIndexes(store);
    }

    // A reward of three parts of count 1 and two amounts of money.
    static std::shared_ptr<QARVO::StaticData::RewardInfo> ThreePartsTwoMonies() {
        // Each call builds a new reward, so a test can hand one to a popup and compare the outcome
        // with another. Its five entries fill five cells.
        auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
        // The arguments after the id start with count and level, here 1 and 3.
        reward->MergeItem("Eq_Parts_Weapon_Std", 1, 3, Grade::Rare, 0, 11);
        reward->MergeItem("Eq_Parts_Armor_Std", 1, 1, Grade::Epic_2, 0, 12);
        reward->MergeItem("Eq_Parts_Weapon_S1", 1, 5, Grade::Unique, 2, 13);
        reward->MergeMoney(MoneyType::Gold, 1500);
        reward->MergeMoney(MoneyType::Jewel, 30);
        return reward;
    }

    // Frames of kStepSeconds until `seconds` of game time have passed: coarse enough to keep the long
    // reveals quick to draw, fine enough for timings checked a tenth of a second away from their steps.
    static constexpr double kStepSeconds = 0.05;
    void Advance(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A difference such as 1.0 - 0.8 comes out
        // slightly under 0.2, and plain truncation would turn its 4 frames into 3.
        const auto frames = static_cast<int64_t>(seconds / kStepSeconds + 0.5);
        driver_->AdvanceFrames(frames, kStepSeconds);
    }

    // Hands over the calls and leaves the list empty, so the next check sees only what happened
    // since this one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    std::vector<std::string> calls_;
    RewardEndJournal rewardEnds_;
};
