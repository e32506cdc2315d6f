/*
 * Gives the mode, challenge, ranking and friend screens a small design store and a recorder in
 * place of the screens they lead to. The fixture installs the recorder with a reference to calls_,
 * so what a click opens can be read back as text through TakeCalls. Open and Toast move frames
 * forward before they look, since popups and messages need time to appear. The destructor takes
 * out the recorder and the store again.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"
#include "player/db/character.h"
#include "player/db/progress.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

// Writes down the screens of other lobby parts that these screens open.
class RecordingScreens : public IShortcutScreens {
public:
    // Holds a reference to the caller's list, which has to live as long as the recorder is
    // installed.
    explicit RecordingScreens(std::vector<std::string>& calls) : calls_(calls) {}

    void ShowShop(ShopCategoryType, bool) override {}
    void ShowCharacterInfo(CharacterSlotType, const std::string&) override {}
    void ShowEquip(Gear, const std::shared_ptr<QARVO::Model::DB::Character>&) override {}
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo& info, bool) override { calls_.push_back("MapInfo " + info.Key()); }
    void ShowModeSelect(ModeSelect mode) override {
        // Indexed by the numeric value of the mode, so the names must stay in the order of the
        // enum and a mode outside 0 to 3 would read past the array. Value 2 gives "Select Rift".
        static const char* const names[] = {"Dungeon", "Challenge", "Rift", "Sanctuary"};
        calls_.push_back(std::string("Select ") + names[static_cast<int>(mode)]);
    }
    void ShowSummon(ShopSubCategoryType) override {}
    void ShowPartySetup() override {}
    void ShowDailyQuest() override {}
    void ShowPatrol() override {}
    void ShowRankUp(Gear) override {}
    void ShowChapterMap(MapGroupType group) override { calls_.push_back("ChapterMap " + platform::EnumToString(group)); }
    // The call carries no map, so the map selected at this moment is noted; a later change of
    // selection does not alter the line.
    void StartGamePlay() override { calls_.push_back("Play " + MyInfo::SelectedMapId()); }
    void ShowPartsCard(const std::shared_ptr<QARVO::Model::DB::Equipment>& part, const std::string& characterId) override {
        // Notes the part's id and then the character's, split by a space. The part is
        // dereferenced, so it must not be null.
        calls_.push_back("PartsCard " + part->Id + " " + characterId);
    }
    void ShowRuneCard(const std::shared_ptr<QARVO::Model::DB::Rune>& rune) override { calls_.push_back("RuneCard " + rune->Id); }

private:
    std::vector<std::string>& calls_;
};

// The app shell's UI with the lobby's components and the mode, challenge, ranking, friend and mail
// templates, over a design store of the two challenge variants and a few raid missions, with the
// other lobby screens recorded.
class ScreensFixture : public AppUiFixture {
protected:
    ScreensFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        for (const char* name : {"MapSelectPopup", "ChallengeSelectPopup", "ChallengeMapInfoPopup", "RankingPopup", "FriendPopup"}) {
            // Templates are added without a check that the file exists, since the tests here need
            // all five.
            AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(name) + ".prefab"));
        }
        InstallTemplates();
        FillDesignTables();
        IShortcutScreens::Install(std::make_unique<RecordingScreens>(calls_));
    }
    ~ScreensFixture() override {
        // The recorder refers to calls_, so it is removed here, before the members are destroyed.
        IShortcutScreens::Install(nullptr);
        StaticInfo::UnInit();
    }

    static void FillDesignTables() {
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        // One chapter map beside two maps each for Infinity and Raid. The Id equals the GroupType
        // in every row, so a recorded "MapInfo Raid_1" names the group as well.
        TestStore::AddRows(store.MapDetailInfo, R"([
            {"Id": "Chapter_1", "GroupType": "Chapter_1", "WaveId": "", "NextMapId": ""},
            {"Id": "Infinity_1", "GroupType": "Infinity_1", "WaveId": "", "NextMapId": ""},
            {"Id": "Infinity_2", "GroupType": "Infinity_2", "WaveId": "", "NextMapId": ""},
            {"Id": "Raid_1", "GroupType": "Raid_1", "WaveId": "", "NextMapId": ""},
            {"Id": "Raid_2", "GroupType": "Raid_2", "WaveId": "", "NextMapId": ""}])");
        // Both missions belong to Raid_1, which leaves Raid_2 as the raid without missions.
        TestStore::AddRows(store.RaidQuestInfo, R"([
            {"Id": "Raid_1_Kill_Boss", "FixedRewardId": "", "Count": 1, "BaseProgressKey": "Kill_Boss", "DisplayOrder": 1, "GroupType": "Raid_1"},
            {"Id": "Raid_1_Kill_Monster", "FixedRewardId": "", "Count": 200, "BaseProgressKey": "Kill_Monster", "DisplayOrder": 2, "GroupType": "Raid_1"}])");
        TestStore::AddRows(store.FixedRewardInfo, R"([
            {"Id": "Ranking_BattlePower_1", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 500}, {"Type": "Gold", "Value": 20000}]}},
            {"Id": "Ranking_BattlePower_2", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 300}]}},
            {"Id": "Reward_Raid", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 3000}]}}])");
        // Start-up links each mission to its reward; these rows are filed directly.
        for (const char* id : {"Raid_1_Kill_Boss", "Raid_1_Kill_Monster"}) {
            // Lookup gives a pointer to a const row, and the cast allows the link to be written
            // into it. The ids must match the rows filed above, and Reward_Raid must be filed by
            // now.
            const_cast<::RaidQuestInfo*>((*store.RaidQuestInfo)[id])->FixedRewardInfo = (*store.FixedRewardInfo)["Reward_Raid"];
        }
        store.BuildLobbyIndexes(store);
    }

    // Shows a popup through its Show and waits until it is on top.
    template <class T, class ShowFn>
    T* Open(ShowFn show) {
        // The waiting and the two further frames come before the final look. The result is the
        // popup on top and not the one waited for, so a different popup lying over it gives null,
        // as does one that never appeared.
        show();
        T* popup = WaitForPopup<T>();
        driver_->AdvanceFrames(2);
        return popup ? dynamic_cast<T*>(UI::BasePopup::LastPopup()) : nullptr;
    }

    // The toast shown at once, or empty.
    std::string Toast() {
        // One frame is advanced first so that a message just raised can reach the panel. The
        // active check keeps the text of a hidden message from being returned.
        driver_->AdvanceFrames(1);
        platform::SceneObject* text = platform::FindNodeInScene("SystemMessagePanel/ImmediateSlot/View/Text");
        return text && text->ActiveInHierarchy() ? text->GetComponent<QvText>()->GetText() : std::string();
    }

    // Replaces the whole Progress object stored under the key; rewarded stays 0 unless a test
    // passes it.
    static void SetProgress(const std::string& key, uint64_t value, uint64_t rewarded = 0) {
        auto progress = std::make_shared<QARVO::Model::DB::Progress>(key, value);
        progress->RewardedValue = rewarded;
        MyInfo::Progresses().Set(key, progress);
    }

    // Builds a character and returns it without filing it in MyInfo; a test that needs it owned
    // has to do that itself.
    static std::shared_ptr<QARVO::Model::DB::Character> MakeCharacter(const std::string& id, uint8_t rank, int32_t level) {
        auto character = std::make_shared<QARVO::Model::DB::Character>(id);
        character->Rank = rank;
        character->Level = level;
        return character;
    }

    // Empties the list as it returns it, so successive checks do not see the same call twice.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    std::vector<std::string> calls_;
};
