/*
 * Prepares the ground for item slot tests and gives them short ways to make slots and read them.
 * The constructor registers the widgets, fills the design tables and makes a canvas; tests then
 * take slots from MakeSlot, models from Part and GiveGold, and look at the result with Child and
 * Shows. Design tables and player cache are reached through statics, so a test must put its data
 * there before the fill that reads it.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/records/i_key_value_data.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "data/tables/key_value_info.h"
#include "data/tables/table_rows.h"
#include "lobby/shell/common/item_slot_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/money.h"

// The app shell's UI with the lobby's widgets, over a design store of a few gear pieces, materials
// and level-up rows, and an empty player cache.
class ItemSlotFixture : public AppUiFixture {
protected:
    using Slot = QARVO::Lobby::Common::ItemSlotElement;

    ItemSlotFixture() {
        QARVO::Lobby::RegisterComponentTypes();
        FillDesignTables();
        canvas_ = &MakeRootCanvas("Slots", 10).Owner();
    }
    // The design store outlives the fixture object, so its rows are dropped here and do not reach
    // the next test.
    ~ItemSlotFixture() override { StaticInfo::UnInit(); }

    // The order matters: clear the old store, register the tables, add the rows, and build the
    // indexes last, since they are made from the rows.
    static void FillDesignTables() {
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        TestStore::AddRows(store.PartsInfo, R"([
            {"Id": "Eq_Parts_Weapon_Std", "CommonId": "Eq_Parts_Weapon", "EquipmentSlotType": "Weapon", "OptionInfo": []},
            {"Id": "Eq_Parts_Armor_Std", "CommonId": "Eq_Parts_Armor", "EquipmentSlotType": "Armor", "OptionInfo": []},
            {"Id": "Eq_Parts_Weapon_S1", "CommonId": "", "EquipmentSlotType": "Weapon", "OptionInfo": []}])");
        TestStore::AddRows(store.RuneInfo, R"([{"Id": "Eq_Rune_Attack_Std", "CommonId": "Eq_Rune_Attack", "StatusType": "AttackDamage", "MainStatId": "Rune_Attack"}])");
        TestStore::AddRows(store.RelicInfo, R"([{"Id": "Eq_Relic_Crown", "CommonId": "", "OptionInfo": [], "StatusType": "MaxHp", "MainStatId": "Relic_Crown"}])");
        TestStore::AddRows(store.MaterialInfo, R"([
            {"Id": "mat_sc_Weapon", "MaterialType": "Scroll", "Grade": "Common"},
            {"Id": "mat_sc_Rune", "MaterialType": "Scroll", "Grade": "Rare"},
            {"Id": "mat_soul_4", "MaterialType": "Soul", "Grade": "Epic_2", "Param": "Character_4"},
            {"Id": "mat_Epic_S_SoulStone_1", "MaterialType": "Soul", "Grade": "Epic"},
            {"Id": "mat_key_parts", "MaterialType": "Key", "Grade": "Rare"}])");
        // A row holds the price of leaving its level: going from 1 to 2 costs 100 gold and 2
        // scrolls.
        TestStore::AddRows(store.EquipmentLevelUpInfo, R"([{"Level": 0, "Gold": 50, "ScrollCount": 1}, {"Level": 1, "Gold": 100, "ScrollCount": 2},
                                               {"Level": 2, "Gold": 200, "ScrollCount": 3}])");
        store.BuildLobbyIndexes(store);
    }

    // Makes a new slot from the shared template under canvas_ on each call. The position matters
    // only to tests that compare the screen.
    Slot& MakeSlot(float x = 0, float y = 0) {
        platform::TemplateRef cell(platform::UiTemplates::Find("Common/ItemSlotElement"));
        Slot* slot = cell.Instantiate<Slot>(canvas_);
        EXPECT_NE(slot, nullptr);
        slot->Owner().GetComponent<platform::RectTransform>()->SetAnchoredPosition({x, y});
        return *slot;
    }

    // The grade is stored as its number, and the amplification is set afterwards because the
    // constructor call does not take it.
    static std::shared_ptr<QARVO::Model::DB::Equipment> Part(const std::string& id, int32_t level, Grade grade, int32_t amp = 0) {
        auto part = std::make_shared<QARVO::Model::DB::Equipment>(id, level, static_cast<uint8_t>(grade));
        part->Amp = amp;
        return part;
    }

    // Replaces the gold entry instead of adding to it, so a test can call it again with a smaller
    // amount.
    static void GiveGold(int64_t gold) {
        MyInfo::Monies().Set(MoneyType::Gold, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Gold, gold, 0));
    }

    // A named child of the slot, by its path from the slot.
    static platform::SceneObject* Child(Slot& slot, const std::string& path) {
        platform::SceneObject* node = &slot.Owner();
        // For "Equipment/Amp" the first turn takes characters 0 to 9 and moves start to 10; the
        // second takes "Amp" up to 13 and moves start to 14, past the size, which ends the loop.
        size_t start = 0;
        while (node && start <= path.size()) {
            // When no slash is left, find gives npos, the largest value, and min turns it into the
            // end of the path.
            const size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            platform::SceneObject* next = nullptr;
            for (platform::SceneObject* child : node->Children()) {
                if (child->Name() == name) next = child;
            }
            // Null when no child has the name, which stops the loop and makes the result null. If
            // several children share the name, the last one is taken.
            node = next;
            start = end + 1;
        }
        return node;
    }
    // False both for a child that is switched off and for a path that leads nowhere, so paths must
    // be spelled exactly as in the template.
    static bool Shows(Slot& slot, const std::string& path) {
        platform::SceneObject* child = Child(slot, path);
        return child && child->ActiveSelf();
    }

    platform::SceneObject* canvas_ = nullptr;
};
