/*
 * Builds a small lobby on disk and in the static store, so that tests can open the stage popups
 * and see what they ask for. The constructor lays down templates and data files, installs them,
 * fills the design tables and then puts in the screens recorder and the notices; the destructor
 * takes the recorder, the notices and the store away again. The recorder and the fixture share one
 * list of strings, which tests drain through TakeCalls. Player state goes straight into MyInfo
 * through the static helpers, so a test sets it before opening a popup or redraws the popup
 * afterwards.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/map_entry_notices.h"
#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "lobby/screens/modes/group_select_popups.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "lobby/screens/modes/map_popup.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/map_entry/map_helper.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

// Opens the stage screens for real and writes down the battles asked for and the other screens.
class EntryScreens : public IShortcutScreens {
public:
    // The list is held by reference and must outlive this object. The fixture owns it and takes
    // the screens out in its destructor body, while the list is still alive.
    explicit EntryScreens(std::vector<std::string>& calls) : calls_(calls) {}

    // The empty overrides leave no trace in the list, so an empty TakeCalls result does not prove
    // that none of these screens was requested.
    void ShowShop(ShopCategoryType, bool) override {}
    void ShowCharacterInfo(CharacterSlotType, const std::string&) override {}
    void ShowEquip(Gear, const std::shared_ptr<QARVO::Model::DB::Character>&) override {}
    // Writes down the stage's key first and then opens the real popup with the same arguments, so
    // a test can check the request and go on working in the popup.
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo& info, bool isShowLobby) override {
        calls_.push_back("MapInfo " + info.Key());
        QARVO::Lobby::Modes::MapInfoPopup::Show(info, isShowLobby);
    }
    void ShowModeSelect(ModeSelect) override {}
    void ShowSummon(ShopSubCategoryType) override {}
    void ShowPartySetup() override {}
    void ShowDailyQuest() override {}
    void ShowPatrol() override {}
    void ShowRankUp(Gear) override {}
    // The stage is read from MyInfo and not from the popup. A test has to call SetSelectedMapId
    // before it presses play, and then gets for example "Play Chapter_2".
    void StartGamePlay() override { calls_.push_back("Play " + MyInfo::SelectedMapId()); }

private:
    std::vector<std::string>& calls_;
};

// The stage screens over the shipped templates and monsters, a small chapter, hard chapter,
// dungeon, rift and sanctuary design of our own, and one wave set whose legend comes first.
class EntryFixture : public AppUiFixture {
protected:
    // The order matters: the files are in place under content_ before InstallTemplates and
    // FillDesign run, and the screens and notices go in last, over a filled store.
    EntryFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        const std::filesystem::path source(QARVO_SOURCE_DIR);
        for (const char* name : {"MapInfoPopup", "MapPopup", "DungeonSelectPopup", "RiftSelectPopup", "SanctuarySelectPopup"}) {
            AddUiTemplate(source / "content/ui" / (std::string(name) + ".prefab"));
        }
        // These tables exist as files but hold no rows. The stage, reward and material rows that
        // the popups show are added in memory by FillDesign.
        for (const char* container : {"MapInfo", "WavePatternInfo", "EffectInfo", "BuffDataInfo", "GeneratorDataInfo", "AreaDataInfo",
                                      "ProjectileDataInfo", "ActionContainerDataInfo", "EventsDataInfo", "OptionDataInfo"}) {
            Write("data/" + std::string(container) + ".asset", R"({"Datas": []})");
        }
        // Without an overwrite option the copy throws on a file that is already there, so nothing
        // may write the same pictures into content_ before this step.
        std::filesystem::copy(source / "content/rawimage", content_.Path() / "rawimage", std::filesystem::copy_options::recursive);
        // copy_file does not create folders. The data folder exists because the loop of empty
        // tables above has already written into it, so this loop must stay below that one.
        for (const char* container : {"MonsterInfo", "CharacterInfo"}) {
            std::filesystem::copy_file(source / "content/data" / (std::string(container) + ".asset"), content_.Path() / "data" / (std::string(container) + ".asset"));
        }
        // Wave_Entry lists seven monsters but six different ones, since mon_slime comes in two
        // waves, and it starts with mon_stone_titan. The stage popup tests count on six cells with
        // the titan moved to the end. Wave_Small has one monster, which leaves five of those six
        // cells spare.
        Write("data/WaveInfo.asset", R"({"Datas": [{"Id": "Wave_Entry", "HpRate": 2.0, "ArmorRate": 1.5, "MonsterWaveInfos": [
            {"BigWaveInfos": [{"MonsterId": "mon_stone_titan"}, {"MonsterId": "mon_slime"}], "WaveType": "Normal", "CountDown": 30.0},
            {"BigWaveInfos": [{"MonsterId": "mon_bat"}, {"MonsterId": "mon_slime"}, {"MonsterId": "mon_goblin"}], "WaveType": "Normal", "CountDown": 30.0},
            {"BigWaveInfos": [{"MonsterId": "mon_wolf"}, {"MonsterId": "mon_golem"}], "WaveType": "Boss", "CountDown": 30.0}]},
            {"Id": "Wave_Small", "HpRate": 1.0, "ArmorRate": 1.0, "MonsterWaveInfos": [
            {"BigWaveInfos": [{"MonsterId": "mon_slime"}], "WaveType": "Normal", "CountDown": 30.0}]}]})");
        Write("Resources/GameLogicInfo.asset", R"({"WaveStartCountDownTime": 3.0})");
        Write("Resources/UISoundInfo.asset", "{}");
        Write("Resources/banword.txt", "Darn\n");
        InstallTemplates();
        FillDesign();
        IShortcutScreens::Install(std::make_unique<EntryScreens>(calls_));
        MapHelper::SetNotices(std::make_shared<UI::MapEntryNotices>());
    }
    // Takes out the global hooks before the members go, because the installed screens refer to
    // calls_, which is destroyed after this body has run.
    ~EntryFixture() override {
        MapHelper::SetNotices(nullptr);
        IShortcutScreens::Install(nullptr);
        StaticInfo::UnInit();
    }

    // Creates the parent folders first, so a caller may name a path in a folder that does not
    // exist yet. Binary mode keeps line ends as they are in the text, and the temporary stream
    // closes the file at the end of the statement, so it is complete when Write returns.
    void Write(const std::string& relative, const std::string& text) const {
        const auto file = content_.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Puts one stage row together as JSON text. The arguments are pasted in without escaping, so
    // they must not hold quotes or backslashes. The column doubles as the number on the node:
    // Chapter_44 is passed 4 and gets Number 4, whatever its id says. Experience, gold and rewards
    // are the same for all stages built here, so the tests can expect 30 and 250.
    static std::string Stage(const std::string& id, const std::string& group, const std::string& prev, int column, const std::string& place,
                             const std::string& path, const std::string& wave = "Wave_Small", const std::string& type = "Normal") {
        return R"({"Id": ")" + id + R"(", "GroupType": ")" + group + R"(", "WaveId": ")" + wave + R"(", "PrevMapId": ")" + prev +
               R"(", "AccountExp": 30, "RewardGold": 250, "FixedRewardId": "Reward_Clear", "FixedReward2Id": "",
                 "StarReward": {"One": "Reward_Star_1", "Two": "Reward_Star_2", "Three": "Reward_Star_3"},
                 "MapUI": {"MapType": ")" + type + R"(", "MapNodePosType": ")" + place + R"(", "MapPathType": ")" + path +
               R"(", "Column": )" + std::to_string(column) + R"(, "Number": )" + std::to_string(column) + "}}";
    }

    // Adds the rows table by table and builds the lobby indexes last, when the rows are in place.
    // A row added after that call would need the indexes built again.
    static void FillDesign() {
        StaticInfo& store = StaticInfo::Instance();
        store.InitInfo();
        // In the first chapter group the third argument links the stages into a chain: Chapter_1,
        // 2, 3, 44, 45. An empty one marks a first stage without a predecessor. Chapter_1 uses the
        // long wave set, the other stages the small one.
        std::string rows = "[" + Stage("Chapter_1", "Chapter_1", "", 1, "Mid", "Right", "Wave_Entry") + "," +
                           Stage("Chapter_2", "Chapter_1", "Chapter_1", 2, "Mid", "Top") + "," +
                           Stage("Chapter_3", "Chapter_1", "Chapter_2", 3, "Top", "Right", "Wave_Small", "Boss") + "," +
                           Stage("Chapter_44", "Chapter_1", "Chapter_3", 4, "Top", "Bottom") + "," +
                           Stage("Chapter_45", "Chapter_1", "Chapter_44", 5, "Mid", "Undefined") + "," +
                           Stage("Chapter2_1", "Chapter_2", "", 1, "Mid", "Right") + "," +
                           Stage("Chapter2_2", "Chapter_2", "Chapter2_1", 2, "Bottom", "Undefined") + "," +
                           Stage("Dungeon_1_1", "Dungeon_1", "", 1, "Mid", "Right") + "," +
                           Stage("Sanctuary_1_1", "Sanctuary_1", "", 1, "Mid", "Right") + "]";
        TestStore::AddRows(store.MapDetailInfo, rows);
        // The third star gives two goods, 30 jewels and one key part, so its row has two cells,
        // which the stage popup tests read as "1 30". The other two stars give one good each.
        TestStore::AddRows(store.FixedRewardInfo, R"([
            {"Id": "Reward_Clear", "RewardInfo": {"Consumes": [{"Id": "mat_tk_dungeon_1", "Count": 2}]}},
            {"Id": "Reward_Star_1", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 10}]}},
            {"Id": "Reward_Star_2", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 20}]}},
            {"Id": "Reward_Star_3", "RewardInfo": {"Monies": [{"Type": "Jewel", "Value": 30}], "Consumes": [{"Id": "mat_key_parts", "Count": 1}]}}])");
        TestStore::AddRows(store.MaterialInfo, R"([{"Id": "mat_tk_dungeon_1", "MaterialType": "Ticket", "Grade": "Rare"},
            {"Id": "mat_tk_sanctuary", "MaterialType": "Ticket", "Grade": "Rare"},
            {"Id": "mat_sc_amply_Parts", "MaterialType": "Ticket", "Grade": "Epic"},
            {"Id": "mat_key_parts", "MaterialType": "Key", "Grade": "Rare"}])");
        // Of the sanctuary boxes there is one for sanctuary 1 and none for sanctuary 2. The mode
        // selection test needs this gap, as it expects the second sanctuary to stay hidden.
        TestStore::AddRows(store.RandomRewardInfo, R"([{"Id": "sanctuary_1_random_box", "IconName": "box_icon_character", "Grade": "Epic"},
            {"Id": "epic_random_soul_box", "IconName": "box_icon_character", "Grade": "Epic"},
            {"Id": "epic_random_rune_box", "IconName": "box_icon_rune", "Grade": "Epic"},
            {"Id": "epic_random_parts_box", "IconName": "box_icon_parts", "Grade": "Epic"},
            {"Id": "sc_random_box", "IconName": "box_icon_growth", "Grade": "Rare"}])");
        store.BuildLobbyIndexes(store);
    }

    // Shows a popup through its Show and waits until it is on top.
    template <class T, class ShowFn>
    T* Open(ShowFn show) {
        show();
        // The wait is for a T to come up, and two frames later the topmost popup is cast to T. The
        // result is null when the wait found nothing or when another kind of popup lies on top by
        // then, so callers check it before use.
        T* popup = WaitForPopup<T>();
        driver_->AdvanceFrames(2);
        return popup ? dynamic_cast<T*>(UI::BasePopup::LastPopup()) : nullptr;
    }

    // The row is dereferenced without a check, so the id must be one of those added in FillDesign.
    // The pointer is captured by value and used at once, as Open calls the lambda before it
    // returns.
    QARVO::Lobby::Modes::MapInfoPopup* OpenStage(const std::string& id) {
        const auto* stage = (*StaticInfo::Instance().MapDetailInfo)[id];
        return Open<QARVO::Lobby::Modes::MapInfoPopup>([stage] { QARVO::Lobby::Modes::MapInfoPopup::Show(*stage, true); });
    }

    // The toast shown at once, or empty.
    std::string Toast() {
        // One frame is run first, so that a message raised by the click just before has a chance
        // to appear. A text node that exists but is switched off counts as no toast.
        driver_->AdvanceFrames(1);
        platform::SceneObject* text = platform::FindNodeInScene("SystemMessagePanel/ImmediateSlot/View/Text");
        return text && text->ActiveInHierarchy() ? text->GetComponent<QvText>()->GetText() : std::string();
    }

    // The id needs no design row: tests also clear Chapter_13 or Chapter_50, which FillDesign does
    // not add, to unlock modes.
    static void Clear(const std::string& id, int stars) { MyInfo::MapClears().Set(id, std::make_shared<QARVO::Model::DB::MapClear>(id, stars)); }
    // The value ends up in the Free part of the money, which a stage popup test reads back as 12
    // after setting 12.
    static void SetStamina(int64_t value) { MyInfo::Monies().Set(MoneyType::Stamina, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Stamina, value, 0)); }
    static void Hold(const std::string& id, int32_t count) { MyInfo::Consumes().Set(id, std::make_shared<QARVO::Model::DB::Consume>(id, count)); }
    // One shared object goes into both the owned and the equipped characters, so a later change
    // through the returned pointer shows in both. Slots count from 1 here but from 0 in the popup:
    // slot 1 is PartySlot(0).
    static std::shared_ptr<QARVO::Model::DB::Character> Equip(const std::string& id, uint8_t slot, uint8_t rank, int32_t level) {
        auto character = std::make_shared<QARVO::Model::DB::Character>(id);
        character->Rank = rank;
        character->Level = level;
        character->EquippedSlot = slot;
        MyInfo::Characters().Set(id, character);
        MyInfo::EquippedCharacters().Set(slot, character);
        return character;
    }

    // Hands out the calls and leaves the list empty, so the next check sees just what happened
    // since this one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    std::vector<std::string> calls_;
};
