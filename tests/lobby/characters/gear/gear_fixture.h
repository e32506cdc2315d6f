/*
 * Prepares the global state the gear popups read and turns the requests they send out into plain
 * strings. The popups reach the growth calls and the shortcut screens through installed globals,
 * so the constructor puts recorders there and the destructor removes them before the fixture they
 * point to is gone. Both kinds of recorder write to the one list calls_, which keeps requests in
 * the order they were made. Callbacks are stored, not run, so a test decides when the service or
 * the picker answers. Tests derive from the fixture, fill the cache with Own and call Open.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/equipment_params.h"
#include "lobby/characters/gear/gear_calls.h"
#include "lobby/characters/gear/gear_equip_popups.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/db/worn_gear.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

// The lobby's UI with the gear screens' templates over the shipped gear, growth and material tables
// (with relic rows of its own, two of one kind), a player of three characters and no gear, and
// growth calls that only write down what the screens ask for.
class GearFixture : public AppUiFixture {
protected:
    using Gear = IShortcutScreens::Gear;
    using Character = QARVO::Model::DB::Character;
    using Part = QARVO::Model::DB::Equipment;
    using Rune = QARVO::Model::DB::Rune;
    using Relic = QARVO::Model::DB::Relic;

    // The shortcut screens the gear popups reach: the enhancement screens and the character picker.
    class Screens : public IShortcutScreens {
    public:
        // Keeps a reference to the fixture, so this object must be uninstalled before the fixture
        // is destroyed.
        explicit Screens(GearFixture& owner) : owner_(owner) {}
        // The empty overrides only complete the interface. A request for one of those screens
        // leaves nothing in calls_.
        void ShowShop(ShopCategoryType, bool) override {}
        void ShowCharacterInfo(CharacterSlotType, const std::string& id) override { owner_.calls_.push_back("CharacterInfo " + id); }
        void ShowEquip(Gear, const std::shared_ptr<Character>&) override {}
        void ShowMapInfo(const QARVO::StaticData::MapDetailInfo&, bool) override {}
        void ShowModeSelect(ModeSelect) override {}
        void ShowSummon(ShopSubCategoryType) override {}
        void ShowPartySetup() override {}
        void ShowDailyQuest() override {}
        void ShowPatrol() override {}
        // The gear kind is written as its enum number, so tests compare against text such as
        // "RankUp 0".
        void ShowRankUp(Gear gear) override { owner_.calls_.push_back("RankUp " + std::to_string(static_cast<int>(gear))); }
        void ShowCharacterSelect(Gear gear, const std::string& id,
                                 std::function<void(const std::shared_ptr<Character>&)> onSelect) override {
            owner_.calls_.push_back("Picker " + std::to_string(static_cast<int>(gear)) + " " + id);
            // Kept so that the test can play the player's choice, more than once if it likes.
            owner_.onPick_ = std::move(onSelect);
        }

    private:
        GearFixture& owner_;
    };

    GearFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        // These prefabs are read from the source tree, so a change to a layout there reaches the
        // tests as well.
        for (const char* name : {"EquipmentEquipPopup", "RuneEquipPopup", "RelicEquipPopup", "EquipmentDescTooltip", "EquipmentEnhancePopup",
                                 "RuneEnhancePopup", "RelicEnhancePopup", "ItemTooltip"}) {
            AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(name) + ".prefab"));
        }
        InstallTemplates();
        FillDesignTables();
        // The text becomes the first word of each recorded growth call, which tells the three
        // kinds apart in the shared list.
        Record<QARVO::Lobby::Gear::PartsKind>("Parts");
        Record<QARVO::Lobby::Gear::RuneKind>("Rune");
        Record<QARVO::Lobby::Gear::RelicKind>("Relic");
        IShortcutScreens::Install(std::make_unique<Screens>(*this));
        // Tests rely on these ids: Open looks a character up by id, and the arrow test also uses 1
        // to 3 as party slots.
        for (const char* id : {"1", "2", "3"}) AddCharacter(id, 5);
    }

    ~GearFixture() override {
        // The installed screens and the lambdas set by Record point to this fixture, so the
        // globals are emptied before its members go away.
        IShortcutScreens::Install(nullptr);
        QARVO::Lobby::Gear::GearCalls<QARVO::Lobby::Gear::PartsKind>::Installed() = {};
        QARVO::Lobby::Gear::GearCalls<QARVO::Lobby::Gear::RuneKind>::Installed() = {};
        QARVO::Lobby::Gear::GearCalls<QARVO::Lobby::Gear::RelicKind>::Installed() = {};
        StaticInfo::UnInit();
    }

    // Returns the whole table as text. A file that cannot be opened gives an empty string, not an
    // error.
    static std::string ShippedTable(const char* name) {
        std::ifstream file(std::filesystem::path(QARVO_SOURCE_DIR) / "content/excel" / (std::string(name) + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static void FillDesignTables() {
        // The store is a singleton, so it is torn down first. Otherwise rows from an earlier fill
        // could mix with these.
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        TestStore::AddRows(store.PartsInfo, ShippedTable("PartsInfo"));
        TestStore::AddRows(store.RuneInfo, ShippedTable("RuneInfo"));
        TestStore::AddRows(store.MaterialInfo, ShippedTable("MaterialInfo"));
        TestStore::AddRows(store.MainStatInfo, ShippedTable("MainStatInfo"));
        TestStore::AddRows(store.SubStatInfo, ShippedTable("SubStatInfo"));
        TestStore::AddRows(store.EquipmentLevelUpInfo, ShippedTable("EquipmentLevelUpInfo"));
        TestStore::AddRows(store.EquipmentAmplifyingInfo, ShippedTable("EquipmentAmplifyingInfo"));
        // The store's member ends in "Infos" while the table's file name ends in "Info".
        TestStore::AddRows(store.EquipmentMaxLevelInfos, ShippedTable("EquipmentMaxLevelInfo"));
        // The Crown and the Compass must keep the same CommonId and the Lantern a different one,
        // because the duplicate-relic test depends on it. The Compass is also the row without
        // options.
        TestStore::AddRows(store.RelicInfo, R"([
            {"Id": "Eq_Relic_Crown", "CommonId": "Crown", "StatusType": "BossDamageRate", "MainStatId": "Relic_Crown", "OptionInfo": [{"OptionType": "Stat", "Id": "Sub_Relic_Boss"}]},
            {"Id": "Eq_Relic_Compass", "CommonId": "Crown", "StatusType": "BossDamageRate", "MainStatId": "Relic_Crown", "OptionInfo": []},
            {"Id": "Eq_Relic_Lantern", "CommonId": "Lantern", "StatusType": "SkillDamage", "MainStatId": "Relic_Lantern", "OptionInfo": [{"OptionType": "Stat", "Id": "Sub_Relic_Skill"}]}])");
        // Comes last because the indexes are built from the rows added above.
        store.BuildLobbyIndexes(store);
    }

    // Replaces the whole call table of one gear kind with lambdas that write to calls_. They copy
    // the prefix but capture the fixture by pointer, so they must not outlive it.
    template <class Kind>
    void Record(std::string kind) {
        auto& calls = QARVO::Lobby::Gear::GearCalls<Kind>::Installed();
        // Clearing first leaves any call not set below empty, instead of keeping what was
        // installed before.
        calls = {};
        // Writes the serial, then the slot, then the character, as in "Parts Equip 4 slot 2 on 1".
        // The piece is left untouched, so a test that wants it worn must set that itself.
        calls.Equip = [this, kind](uint8_t slot, std::shared_ptr<Character> character, std::shared_ptr<typename Kind::Item> item) {
            calls_.push_back(kind + " Equip " + std::to_string(item->Serial) + " slot " + std::to_string(slot) + " on " + character->Id);
        };
        calls.Unequip = [this, kind](std::shared_ptr<Character> character, std::shared_ptr<typename Kind::Item> item) {
            calls_.push_back(kind + " Unequip " + std::to_string(item->Serial) + " from " + character->Id);
        };
        calls.UnequipAll = [this, kind](std::shared_ptr<Character> character) { calls_.push_back(kind + " UnequipAll " + character->Id); };
        // The filter is written by its enum name, giving "Rune AutoEquip 1 AttackDamage".
        calls.AutoEquip = [this, kind](std::shared_ptr<Character> character, StatusType filter) {
            calls_.push_back(kind + " AutoEquip " + character->Id + " " + platform::EnumToString(filter));
        };
        calls.LevelUp = [this, kind](std::shared_ptr<typename Kind::Item> item, std::function<void()> done) {
            calls_.push_back(kind + " LevelUp " + std::to_string(item->Serial));
            // Holding the callback back lets a test act out a refusal by ignoring it or a success
            // by calling it. There is one place for all kinds, so a later level-up replaces it.
            levelUpDone_ = std::move(done);
        };
        calls.Combine = [this, kind](std::vector<std::shared_ptr<typename Kind::Item>> materials) {
            std::string serials;
            // Each serial brings its own leading space: serials 7 and 9 give "Parts Combine 7 9",
            // and an empty list gives just "Parts Combine".
            for (const auto& material : materials) serials += " " + std::to_string(material->Serial);
            calls_.push_back(kind + " Combine" + serials);
        };
        calls.CombineAll = [this, kind](bool includeSRank) { calls_.push_back(kind + " CombineAll " + (includeSRank ? "with S" : "without S")); };
        calls.Amplify = [this, kind](std::shared_ptr<typename Kind::Item> item) { calls_.push_back(kind + " Amplify " + std::to_string(item->Serial)); };
        calls.Carve = [this, kind](std::shared_ptr<typename Kind::Item> item) { calls_.push_back(kind + " Carve " + std::to_string(item->Serial)); };
        // Toasts carry no kind prefix, and only the first argument is written. Without arguments
        // the text ends right after the code, with no trailing space.
        calls.PushToast = [this](CodeLocale code, std::vector<std::string> args) {
            calls_.push_back("Toast " + platform::EnumToString(code) + (args.empty() ? "" : " " + args.front()));
        };
    }

    static std::shared_ptr<Character> AddCharacter(const std::string& id, int32_t level) {
        auto character = std::make_shared<Character>(id);
        character->Level = level;
        MyInfo::Characters().Set(id, character);
        return character;
    }

    // Puts a piece into the player cache, worn when `wearer` is set.
    template <class TPiece>
    static std::shared_ptr<TPiece> Own(std::shared_ptr<TPiece> piece, int64_t serial, const std::string& wearer = {}, uint8_t slot = 0) {
        piece->Serial = serial;
        // The slot counts only together with a wearer. Worn pieces need it passed, since the
        // default 0 would be stored as their slot and the tests number places from 1.
        if (!wearer.empty()) {
            piece->EquippedCharacterId = wearer;
            piece->EquippedSlot = slot;
        }
        // The piece's type picks the cache and the matching worn slots. Whatever is neither a Part
        // nor a Rune is taken for a relic, so a new gear type needs its own branch.
        if constexpr (std::is_same_v<TPiece, Part>) {
            MyInfo::Equipments().Set(serial, piece);
            // Has to follow the wearer and slot assignments above, because only the piece is
            // passed along.
            if (!wearer.empty()) SetWornPiece(MyInfo::EquippedEquipmentSlots(), piece);
        } else if constexpr (std::is_same_v<TPiece, Rune>) {
            MyInfo::Runes().Set(serial, piece);
            if (!wearer.empty()) SetWornPiece(MyInfo::EquippedRuneSlots(), piece);
        } else {
            MyInfo::Relics().Set(serial, piece);
            if (!wearer.empty()) SetWornPiece(MyInfo::EquippedRelicSlots(), piece);
        }
        return piece;
    }
    // Like the other New helpers, this only builds the piece. Own gives it its serial and puts it
    // into the cache.
    static std::shared_ptr<Part> NewPart(const std::string& id, int32_t level, Grade grade, int32_t amp = 0) {
        auto part = std::make_shared<Part>(id, level, static_cast<uint8_t>(grade));
        part->Amp = amp;
        return part;
    }
    static std::shared_ptr<Rune> NewRune(const std::string& id, int32_t level, Grade grade, std::vector<std::string> subStats = {}) {
        return std::make_shared<Rune>(id, level, static_cast<uint8_t>(grade), std::move(subStats));
    }
    static std::shared_ptr<Relic> NewRelic(const std::string& id, int32_t level, Grade grade) {
        return std::make_shared<Relic>(id, level, static_cast<uint8_t>(grade));
    }
    static void GiveGold(int64_t gold) {
        MyInfo::Monies().Set(MoneyType::Gold, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Gold, gold, 0));
    }
    static void GiveConsume(const std::string& id, int32_t count) {
        MyInfo::Consumes().Set(id, std::make_shared<QARVO::Model::DB::Consume>(id, count));
    }

    // Opens the popup through its Show and waits until it is on top.
    template <class TPopup>
    TPopup* Open(const std::string& characterId) {
        TPopup::Show(MyInfo::Characters().Get(characterId));
        // ASSERT macros return void and can't be used in a function with a result, so a failure
        // here is only noted and each test checks the returned pointer itself.
        EXPECT_NE(WaitForPopup<TPopup>(), nullptr);
        driver_->AdvanceFrames(2);
        // Gives null when the popup on top is of another type.
        return dynamic_cast<TPopup*>(UI::BasePopup::LastPopup());
    }

    // Plays the service's part after a gear change. The event names only the character, so the
    // cache must already hold the new state when this is called.
    static void SendEquip(const std::shared_ptr<Character>& character) {
        auto param = std::make_shared<QARVO::EventDisp::OnEquipEquipmentParam>();
        param->character = character;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnEquipEquipment, param);
    }

    // Nothing in the fixture empties this list, so tests compare it whole or look at the last
    // entry.
    std::vector<std::string> calls_;
    // Empty until a level-up is requested, so check it before calling.
    std::function<void()> levelUpDone_;
    // Empty until the character picker is requested.
    std::function<void(const std::shared_ptr<Character>&)> onPick_;
};
