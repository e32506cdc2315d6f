/*
 * Checks which gear pieces a list holds and in what order, how the grid is padded, and what a tap
 * or a jump does to it. The ordering test calls the static GetItems directly, while the others
 * open an equip popup for character 1 and work through its ListView. Each test puts its pieces
 * into the player's stock before it opens the popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gear_fixture.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentEquipPopup;
using QARVO::Lobby::Equipments::EquipmentListView;
using QARVO::Lobby::Runes::RuneEquipPopup;

class GearList : public GearFixture {
protected:
    // Reduces a list to its serials so that an order can be compared as plain numbers. An empty
    // entry becomes 0, which no piece in these tests uses, so it cannot pass for a real one.
    static std::vector<int64_t> Serials(const std::vector<std::shared_ptr<Part>>& items) {
        std::vector<int64_t> serials;
        for (const auto& item : items) serials.push_back(item ? item->Serial : 0);
        return serials;
    }
};

TEST_F(GearList, WornPiecesComeFirstThenWeightThenSlotType) {
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 1);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Common), 2);
    Own(NewPart("Eq_Parts_Weapon_Std", 9, Grade::Epic), 3);
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 4, "2", 2);
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Common), 5);
    struct Case {
        const char* name;
        bool showEquipped;
        const char* viewCharacter;
        EquipmentSlotType filter;
        std::vector<int64_t> serials;
    };
    // Serial 4 is worn, so it heads the bag. Serial 3 follows by weight; 2, 5 and 1 are alike in
    // number and grade, so the weapons 2 and 5 go before the armor 1. In the last case 4 is
    // missing although worn pieces are asked for, because the character viewed is the one wearing
    // it.
    const std::vector<Case> cases = {
        {"the bag: everything, worn first", true, nullptr, EquipmentSlotType::_Undefined, {4, 3, 2, 5, 1}},
        {"an equip popup: nothing worn", false, "1", EquipmentSlotType::_Undefined, {3, 2, 5, 1}},
        {"weapons only", false, "1", EquipmentSlotType::Weapon, {3, 2, 5}},
        {"worn by the character viewed", true, "2", EquipmentSlotType::_Undefined, {3, 2, 5, 1}},
    };
    for (const Case& c : cases) {
        const auto character = c.viewCharacter ? MyInfo::Characters().Get(c.viewCharacter) : nullptr;
        EXPECT_EQ(Serials(EquipmentListView::GetItems(c.showEquipped, character.get(), c.filter)), c.serials) << c.name;
    }
}

TEST_F(GearList, TheGridIsPaddedToThirtyPlacesInRowsOfFive) {
    struct Case {
        int pieces;
        size_t entries;
        int rows;
    };
    // Seven pieces are padded to 30 entries, which make 6 rows of 5. Thirty need no padding. With
    // 33 the entries are not rounded up to 35, but the rows are: 33 / 5 gives 7.
    const std::vector<Case> cases = {{7, 30, 6}, {30, 30, 6}, {33, 33, 7}};
    for (const Case& c : cases) {
        // The serials start at 100 in each case and overlap, so the stock is emptied to make the
        // count depend on this case alone.
        MyInfo::Equipments().Clear();
        for (int i = 0; i < c.pieces; ++i) Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 100 + i);
        EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ListView()->Entries().size(), c.entries) << c.pieces;
        platform::VirtualList* list = popup->ListView()->Owner().GetComponent<platform::VirtualList>();
        EXPECT_EQ(popup->ListView()->GetNumberOfCells(*list), c.rows) << c.pieces;
        EXPECT_FALSE(popup->ListView()->ShowsNonePanel());
        popup->Close();
        driver_->AdvanceFrames(1);
    }
}

TEST_F(GearList, AnEmptyListSaysSo) {
    RuneEquipPopup* popup = Open<RuneEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ListView()->ShowsNonePanel());
    // The padding to 30 places does not apply here: with nothing owned there are no entries at
    // all.
    EXPECT_TRUE(popup->ListView()->Entries().empty());
}

TEST_F(GearList, ATapOnTheSelectedPieceAsksToHideItsDetail) {
    auto part = Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 1);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    auto* list = popup->ListView();
    list->OnSelectSlot(part);
    EXPECT_EQ(list->SelectedSerial(), 1);
    EXPECT_TRUE(popup->IsDetailShown());
    list->OnSelectSlot(part);
    EXPECT_FALSE(popup->IsDetailShown()) << "the popup hid its detail and cleared the selection";
    EXPECT_EQ(list->SelectedSerial(), 0);
    // The selection is back at 0, so this counts as a first tap. Had serial 1 stayed selected, the
    // tap would hide the detail again.
    list->OnSelectSlot(part);
    EXPECT_TRUE(popup->IsDetailShown());
    list->OnSelectSlot(nullptr);
    EXPECT_EQ(list->SelectedSerial(), 1) << "an empty place changes nothing";
}

// Serials are 64 bits; a serial past 32 bits must still be found.
TEST_F(GearList, JumpToFindsAPieceByItsWholeSerial) {
    // This is 4294967303, whose low 32 bits are 7, the serial of the other piece. A comparison cut
    // to 32 bits would take one for the other.
    const int64_t big = (int64_t{1} << 32) + 7;
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 7);
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), big);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    platform::RectTransform* slot = popup->ListView()->JumpTo(big);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot, popup->ListView()->JumpTo(7));
    EXPECT_EQ(popup->ListView()->JumpTo(12345), nullptr);
}

}  // namespace
