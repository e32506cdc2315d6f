/*
 * Checks the parts, rune and relic equip popups by pressing their handlers directly and reading
 * back what they show and which service call they make. A test usually puts pieces into the player
 * cache with Own, opens a popup with Open, then looks at popup state and at the strings gathered
 * in calls_. Those calls are only recorded, so a press changes no gear. A test that needs the
 * aftermath writes the new state itself and sends the equip event, in that order, because the
 * popup redraws from the cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gear_fixture.h"
#include "ui/visual/color_constant.h"

namespace {

using QARVO::Lobby::Equipments::EquipmentEquipPopup;
using QARVO::Lobby::Relics::RelicEquipPopup;
using QARVO::Lobby::Runes::RuneEquipPopup;
namespace LobbyGear = QARVO::Lobby::Gear;

class EquipPopups : public GearFixture {
protected:
    static bool Same(platform::Color a, platform::Color b) { return UI::ColorConstant::CompareColors(a, b); }
    // Counts the entries that hold a piece. The grid pads itself with null entries, so size()
    // gives 30 where this gives 7.
    static size_t Pieces(const auto& entries) {
        size_t count = 0;
        for (const auto& entry : entries) count += entry ? 1 : 0;
        return count;
    }
};

// The limit is inclusive: 200 is still plain text and 201 is the first count to turn red. The
// colour tag wraps the count alone, never the "/200".
TEST_F(EquipPopups, StockCountReadsAgainstTwoHundred) {
    EXPECT_EQ(LobbyGear::StockCountText(0), "0/200");
    EXPECT_EQ(LobbyGear::StockCountText(200), "200/200");
    EXPECT_EQ(LobbyGear::StockCountText(201), "<color=#FF2D2DFF>201</color>/200");
}

TEST_F(EquipPopups, ThePartsPopupShowsTheWornPartsAndAPaddedGridOfTheOthers) {
    Own(NewPart("Eq_Parts_Weapon_Std", 2, Grade::Rare), 1, "1", 1);
    for (int64_t serial = 10; serial < 17; ++serial) Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), serial);
    // Worn by character 2 in the armour place, so it must show up neither in the grid nor in the
    // stock count, nor as armour on character 1.
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Common), 20, "2", 2);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownCharacter()->Id, "1");
    // WornSlot counts from 0 while EquippedSlot counts from 1: the weapon worn in slot 1 is
    // WornSlot(0), and armour in slot 2 would be WornSlot(1).
    EXPECT_FALSE(popup->WornSlot(0)->IsEmpty()) << "the weapon place";
    EXPECT_TRUE(popup->WornSlot(1)->IsEmpty());
    EXPECT_EQ(popup->ListView()->Entries().size(), 30u) << "7 parts and 23 empty places";
    EXPECT_EQ(Pieces(popup->ListView()->Entries()), 7u) << "no worn part is listed";
    EXPECT_EQ(popup->StockText(), "7/200") << "parts nobody wears";
    EXPECT_FALSE(popup->IsDetailShown());
}

TEST_F(EquipPopups, ATappedPartIsComparedWithThePartWornInItsSlot) {
    struct Case {
        const char* name;
        int32_t tappedLevel;
        platform::Color tapped;
        platform::Color worn;
    };
    // The worn weapon is level 5, so 9, 1 and 5 cover above, below and level. The two cards mirror
    // each other: the stronger side takes the plus colour, the weaker the not-enough colour, and a
    // tie leaves both white.
    const std::vector<Case> cases = {{"higher", 9, UI::ColorConstant::PlusValueColor(), UI::ColorConstant::NotEnoughColor()},
                                     {"lower", 1, UI::ColorConstant::NotEnoughColor(), UI::ColorConstant::PlusValueColor()},
                                     {"equal", 5, platform::Color::White(), platform::Color::White()}};
    Own(NewPart("Eq_Parts_Weapon_Std", 5, Grade::Rare), 1, "1", 1);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // The id, grade and serial are the same in each round, so only the level can change the
        // colours.
        auto tapped = Own(NewPart("Eq_Parts_Weapon_Std", c.tappedLevel, Grade::Rare), 2);
        popup->ShowEquipmentInfo(true, tapped);
        ASSERT_TRUE(popup->UsingDescPanel()->Owner().ActiveSelf()) << c.name;
        EXPECT_TRUE(Same(popup->DescPanel()->MainValueColor(), c.tapped)) << c.name;
        EXPECT_TRUE(Same(popup->UsingDescPanel()->MainValueColor(), c.worn)) << c.name;
        EXPECT_FALSE(popup->UsingDescPanel()->EquipButton()->Owner().ActiveInHierarchy()) << c.name << ": the worn card is read-only";
        // Closes the detail so the next case doesn't start with this round's comparison card still
        // open.
        popup->ShowEquipmentInfo(false, nullptr);
    }
}

// The detail's one equip handler serves both directions. For a part the shown character already
// wears, it asks for Unequip.
TEST_F(EquipPopups, TheWornPartShowsAloneAndItsButtonTakesItOff) {
    auto worn = Own(NewPart("Eq_Parts_Weapon_Std", 5, Grade::Rare), 1, "1", 1);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->ShowEquipmentInfo(true, worn);
    EXPECT_TRUE(popup->IsDetailShown());
    EXPECT_FALSE(popup->UsingDescPanel()->Owner().ActiveSelf()) << "no comparison with itself";
    EXPECT_FALSE(popup->EquipButton()->Enabled());
    popup->DescPanel()->OnClick_Equip();
    // The first 1 is the part's serial and the second is the character's id.
    EXPECT_EQ(calls_, std::vector<std::string>{"Parts Unequip 1 from 1"});
    // The recorder sends no event, so the detail has to close on the press itself.
    EXPECT_FALSE(popup->IsDetailShown());
}

TEST_F(EquipPopups, EquippingCallsTheServiceAndItsEventRedrawsThePopup) {
    auto part = Own(NewPart("Eq_Parts_Armor_Std", 3, Grade::Rare), 4);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->ShowEquipmentInfo(true, part);
    popup->DescPanel()->OnClick_Equip();
    // The test never names a slot. The popup works out slot 2 from the part's type.
    EXPECT_EQ(calls_, std::vector<std::string>{"Parts Equip 4 slot 2 on 1"}) << "an armour goes into the armour place";

    // What the service does before its event.
    part->EquippedCharacterId = "1";
    part->EquippedSlot = 2;
    // SetWornPiece is handed only the piece, so the wearer and slot must be on it before this
    // call.
    SetWornPiece(MyInfo::EquippedEquipmentSlots(), part);
    // No frames are advanced before the checks, so the redraw has to happen while the message is
    // being sent.
    SendEquip(MyInfo::Characters().Get("1"));
    EXPECT_EQ(popup->SelectedItem(), nullptr);
    EXPECT_FALSE(popup->WornSlot(1)->IsEmpty());
    // The only owned part is now worn, which empties the grid and brings the stock count down to
    // 0.
    EXPECT_EQ(Pieces(popup->ListView()->Entries()), 0u);
    EXPECT_EQ(popup->StockText(), "0/200");

    popup->OnClick_AutoEquip();
    popup->OnClick_UnEquipAll();
    popup->OnClick_Enhance();
    // calls_ keeps growing, so the first Equip is still at the front. Parts pass Undefined as the
    // status filter, and the 0 after RankUp is the numeric value of the gear kind.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Parts Equip 4 slot 2 on 1", "Parts AutoEquip 1 Undefined", "Parts UnequipAll 1", "RankUp 0"}));
}

TEST_F(EquipPopups, FiltersNarrowTheGridAndAllShowsEveryPartAgain) {
    Own(NewPart("Eq_Parts_Weapon_Std", 1, Grade::Rare), 1);
    Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Rare), 2);
    Own(NewPart("Eq_Parts_Armor_Std", 2, Grade::Rare), 3);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Sorting(EquipmentSlotType::Armor);
    EXPECT_EQ(popup->SelectedType(), EquipmentSlotType::Armor);
    EXPECT_EQ(Pieces(popup->ListView()->Entries()), 2u);
    // _Undefined is the "all" choice: the grid goes from the two armours back to all three parts.
    popup->OnClick_Sorting(EquipmentSlotType::_Undefined);
    EXPECT_EQ(Pieces(popup->ListView()->Entries()), 3u);
    EXPECT_EQ(popup->StockText(), "3/200") << "the count ignores the filter";
}

// A refused level-up never calls back; the detail must still close on a touch outside afterwards.
TEST_F(EquipPopups, TheTouchOutsideCloserOpensAgainAfterARefusedLevelUp) {
    struct Case {
        const char* name;
        // The step that has to release the closer after the level-up press blocked it.
        std::function<void(EquipmentEquipPopup&, const std::shared_ptr<Part>&)> then;
    };
    // The last case sends an event for character 2 while the popup shows character 1, so the
    // release must not depend on whose gear changed.
    const std::vector<Case> cases = {
        {"the detail shows another part", [](EquipmentEquipPopup& popup, const auto& part) { popup.ShowEquipmentInfo(true, part); }},
        {"the detail is hidden", [](EquipmentEquipPopup& popup, const auto&) { popup.ShowEquipmentInfo(false, nullptr); }},
        {"the popup is filled again", [](EquipmentEquipPopup& popup, const auto&) { popup.SetData(popup.ShownCharacter(), false); }},
        {"a gear event arrives", [](EquipmentEquipPopup&, const auto&) { SendEquip(MyInfo::Characters().Get("2")); }},
    };
    auto part = Own(NewPart("Eq_Parts_Weapon_Std", 3, Grade::Rare), 5);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        popup->ShowEquipmentInfo(true, part);
        popup->OnClickLevelUp(part);
        // The recorder stores the level-up callback without running it, which looks to the popup
        // just like a refusal.
        EXPECT_FALSE(popup->DescTouchClose()->CanClose()) << c.name;
        c.then(*popup, part);
        EXPECT_TRUE(popup->DescTouchClose()->CanClose()) << c.name;
    }
    // A level-up that goes through opens it when the service calls back.
    popup->OnClickLevelUp(part);
    // Calling an empty std::function throws, so the test stops here if the popup passed no
    // callback.
    ASSERT_TRUE(levelUpDone_);
    levelUpDone_();
    EXPECT_TRUE(popup->DescTouchClose()->CanClose());
}

TEST_F(EquipPopups, ThePickerAndTheArrowsSwitchTheCharacter) {
    // Gives the arrows a party to walk through: characters 1, 2 and 3 in slots 1, 2 and 3.
    for (uint8_t slot = 1; slot <= 3; ++slot) {
        auto member = MyInfo::Characters().Get(std::to_string(slot));
        member->EquippedSlot = slot;
        MyInfo::EquippedCharacters().Set(slot, member);
    }
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Next();
    EXPECT_EQ(popup->ShownCharacter()->Id, "2") << "the next party slot";
    popup->OnClick_Prev();
    // From character 2, the first step back reaches 1 and the second wraps to 3.
    popup->OnClick_Prev();
    EXPECT_EQ(popup->ShownCharacter()->Id, "3") << "wrapping round to the last slot";

    popup->OnClick_CharacterSelect();
    // The gear kind comes first, then the id of the character shown when the picker opens.
    EXPECT_EQ(calls_.back(), "Picker 0 3");
    ASSERT_TRUE(onPick_);
    // The stranger shares its id with an owned character, so matching on the id alone would let it
    // through. What sets it apart is the object itself, here with level -1.
    auto stranger = std::make_shared<Character>("2");
    stranger->Level = -1;
    onPick_(stranger);
    EXPECT_EQ(popup->ShownCharacter()->Id, "3") << "a character the player does not own is ignored";
    onPick_(MyInfo::Characters().Get("1"));
    EXPECT_EQ(popup->ShownCharacter()->Id, "1");
}

TEST_F(EquipPopups, AKindTabOpensThatKindsPopupAndClosesThisOne) {
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>("2");
    ASSERT_NE(popup, nullptr);
    popup->OnClick_Tab(Gear::Rune);
    ASSERT_NE(WaitForPopup<RuneEquipPopup>(), nullptr);
    auto* runes = dynamic_cast<RuneEquipPopup*>(UI::BasePopup::LastPopup());
    // Opening with character 2 rather than the first one shows that the tab carries the character
    // over.
    EXPECT_EQ(runes->ShownCharacter()->Id, "2");
    // A single popup left means the parts popup was closed, not merely covered.
    EXPECT_EQ(UI::BasePopup::Popups().size(), 1u);
}

// Equipping a rune takes two steps: the detail's button swaps the detail for the slot choice, and
// the service is called only once a place is picked.
TEST_F(EquipPopups, ARuneGoesIntoThePlacePickedOnTheSlotChoice) {
    auto rune = Own(NewRune("Eq_Rune_Attack", 0, Grade::Rare), 3);
    RuneEquipPopup* popup = Open<RuneEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->ShowEquipmentInfo(true, rune);
    popup->DescPanel()->OnClick_Equip();
    EXPECT_TRUE(popup->EquipPanel()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->DescPanel()->Owner().ActiveSelf());
    popup->OnClick_CancelEquip();
    EXPECT_TRUE(popup->DescPanel()->Owner().ActiveSelf());
    popup->DescPanel()->OnClick_Equip();
    // The number goes through unshifted, so 4 here is recorded as slot 4.
    popup->OnClickSlot(4);
    EXPECT_FALSE(popup->EquipPanel()->Owner().ActiveSelf());

    popup->OnClick_Sorting(StatusType::AttackDamage);
    popup->OnClick_AutoEquip();
    // Exactly two entries also prove that the cancelled attempt made no call. The chosen status
    // filter is handed on to AutoEquip.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Rune Equip 3 slot 4 on 1", "Rune AutoEquip 1 AttackDamage"}));
}

// Kind means the CommonId in the fixture's relic rows: the Compass shares "Crown" with the worn
// Crown, while the Lantern has its own.
TEST_F(EquipPopups, ASecondRelicOfAKindIsRefusedWithItsToast) {
    Own(NewRelic("Eq_Relic_Crown", 1, Grade::Epic), 1, "1", 3);
    auto sameKind = Own(NewRelic("Eq_Relic_Compass", 1, Grade::Epic), 2);
    auto otherKind = Own(NewRelic("Eq_Relic_Lantern", 1, Grade::Epic), 3);
    RelicEquipPopup* popup = Open<RelicEquipPopup>("1");
    ASSERT_NE(popup, nullptr);
    popup->ShowEquipmentInfo(true, sameKind);
    popup->DescPanel()->OnClick_Equip();
    ASSERT_EQ(calls_.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix check that leaves the
    // rest of the toast's argument free.
    EXPECT_EQ(calls_[0].rfind("Toast Service_UI_Duplicated_Relic ", 0), 0u) << calls_[0];
    EXPECT_NE(calls_[0].find("(Star Compass)"), std::string::npos) << calls_[0];
    EXPECT_FALSE(popup->EquipPanel()->Owner().ActiveSelf());

    popup->ShowEquipmentInfo(true, otherKind);
    popup->DescPanel()->OnClick_Equip();
    EXPECT_TRUE(popup->EquipPanel()->Owner().ActiveSelf());
    popup->OnClick_AutoEquip();
    EXPECT_EQ(calls_.back(), "Relic AutoEquip 1 Undefined");
}

}  // namespace
