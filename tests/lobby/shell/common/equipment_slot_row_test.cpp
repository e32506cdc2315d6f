/*
 * Checks a row of equipment slots: how a list is spread over its fixed number of slots, how they
 * fade in, when the badge lights and which other goods it can show. The fixture makes one row from
 * its template, and each test fills it through SetData and reads the slots back. Refilling the
 * same row is part of the checks, as earlier contents must not linger.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "item_slot_fixture.h"
#include "lobby/shell/common/equipment_slot_row_element.h"
#include "player/db/consume.h"
#include "player/combine/combine_helper.h"
#include "player/db/mail.h"
#include "player/my_info/my_info.h"

namespace {

namespace DB = QARVO::Model::DB;
using QARVO::Lobby::Common::EquipmentSlotRowElement;

class SlotRow : public ItemSlotFixture {
protected:
    SlotRow() {
        platform::TemplateRef cell(platform::UiTemplates::Find("Common/EquipmentSlotRowElement"));
        // The row may come back null, so each test asserts it before use.
        row = cell.Instantiate<EquipmentSlotRowElement>(canvas_);
    }

    EquipmentSlotRowElement* row = nullptr;
};

TEST_F(SlotRow, FillsItsSlotsFromTheFrontAndLeavesTheRestEmpty) {
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Width(), 5u);
    std::vector<std::shared_ptr<DB::Equipment>> parts{Part("Eq_Parts_Weapon_Std", 2, Grade::Rare), Part("Eq_Parts_Armor_Std", 3, Grade::Epic)};
    row->SetData(parts, false, nullptr, false, false);
    EXPECT_EQ(row->GetElement(0)->LevelText(), "+2");
    EXPECT_EQ(row->GetElement(1)->LevelText(), "+3");
    for (size_t i = 2; i < row->Width(); ++i) EXPECT_TRUE(row->GetElement(i)->IsEmpty()) << i;
    // The index equal to the width is already past the end and gives null instead of a slot.
    EXPECT_EQ(row->GetElement(5), nullptr);

    // Seven parts meet five slots, so the last two are dropped.
    std::vector<std::shared_ptr<DB::Equipment>> many(7, Part("Eq_Parts_Weapon_Std", 4, Grade::Rare));
    row->SetData(many, false, nullptr, false, false);
    for (size_t i = 0; i < row->Width(); ++i) EXPECT_EQ(row->GetElement(i)->LevelText(), "+4") << i;
}

TEST_F(SlotRow, SlotsFadeInOneAfterAnother) {
    ASSERT_NE(row, nullptr);
    std::vector<std::shared_ptr<DB::Equipment>> parts{Part("Eq_Parts_Weapon_Std", 2, Grade::Rare)};
    row->SetData(parts, true, nullptr, false, false);
    EXPECT_FLOAT_EQ(row->GetElement(0)->CanvasGroup()->Alpha(), 0);
    EXPECT_FLOAT_EQ(row->GetElement(4)->CanvasGroup()->Alpha(), 0);
    // After 0.15 seconds the first slot is fully visible while the fifth is still on its way. The
    // further 0.5 seconds below finish the whole sequence.
    driver_->AdvanceFrames(3, 0.05);
    EXPECT_FLOAT_EQ(row->GetElement(0)->CanvasGroup()->Alpha(), 1);
    EXPECT_LT(row->GetElement(4)->CanvasGroup()->Alpha(), 1) << "the last slot comes last";
    driver_->AdvanceFrames(10, 0.05);
    for (size_t i = 0; i < row->Width(); ++i) EXPECT_FLOAT_EQ(row->GetElement(i)->CanvasGroup()->Alpha(), 1) << i;
    EXPECT_TRUE(row->GetSequence().IsComplete());

    row->SetData(parts, false, nullptr, false, false);
    // With the fade turned off the slot must be opaque at once, without any frame passing.
    EXPECT_FLOAT_EQ(row->GetElement(4)->CanvasGroup()->Alpha(), 1);
}

TEST_F(SlotRow, ABadgeMarksGearThatCanBeCombined) {
    ASSERT_NE(row, nullptr);
    // Three unworn rare weapons can be combined; a lone epic armour cannot.
    for (int64_t serial = 1; serial <= 3; ++serial) {
        auto weapon = Part("Eq_Parts_Weapon_Std", 1, Grade::Rare);
        weapon->Serial = serial;
        MyInfo::Equipments().Set(serial, weapon);
    }
    auto armor = Part("Eq_Parts_Armor_Std", 1, Grade::Epic);
    armor->Serial = 4;
    MyInfo::Equipments().Set(4, armor);
    // The combine data is worked out from the owned equipment, so this has to come after the four
    // parts are stored and before the row asks for badges.
    EnhanceHelper::CombineHelper::RefreshPartsData();
    std::vector<std::shared_ptr<DB::Equipment>> shown{*MyInfo::Equipments().Find(1), armor};

    row->SetData(shown, false, nullptr, false, true);
    EXPECT_TRUE(row->GetElement(0)->IsBadgeLit());
    EXPECT_FALSE(row->GetElement(1)->IsBadgeLit());
    EXPECT_FALSE(row->GetElement(2)->IsBadgeLit()) << "an empty slot";
    // The same gear with the last argument off must also put out a badge that was lit before.
    row->SetData(shown, false, nullptr, false, false);
    EXPECT_FALSE(row->GetElement(0)->IsBadgeLit());
}

TEST_F(SlotRow, CurrenciesAndConsumablesFillTheirSlotsAndAnythingElseLeavesItEmpty) {
    ASSERT_NE(row, nullptr);
    std::vector<std::shared_ptr<DB::IDBModel>> goods{std::make_shared<DB::Money>(MoneyType::Gold, 1500, 0),
                                                     std::make_shared<DB::Consume>("mat_sc_Weapon", 12), std::make_shared<DB::Mail>()};
    // Gold is shortened, 1500 to 1.5K, while a count of 12 stays as it is. The mail is a valid
    // model but has no slot form, so its place stays empty like the unused ones after it.
    row->SetData(goods, false, nullptr);
    EXPECT_EQ(row->GetElement(0)->ShownCount(), "1.5K");
    EXPECT_EQ(row->GetElement(1)->ShownCount(), "12");
    EXPECT_TRUE(row->GetElement(2)->IsEmpty());
    EXPECT_TRUE(row->GetElement(3)->IsEmpty());
}

}  // namespace
