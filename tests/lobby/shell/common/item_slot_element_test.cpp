/*
 * Checks what a lobby item slot shows and does after it is filled with gear, a rune, a relic,
 * money or a consumable. A test takes a slot from MakeSlot, calls one of its setters, then reads
 * the outcome through the slot's getters or through named child objects, their sprites, colours
 * and texts. Many tests fill the same slot again, so they also check that a new fill clears what
 * the last one left. The WornSlot tests go one step further: they hand the slot a character and a
 * loadout and let it find the piece for a place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/vocabulary/item_type_helper.h"
#include "item_slot_fixture.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"

namespace {

namespace DB = QARVO::Model::DB;

using ItemSlot = ItemSlotFixture;

// One level and the text expected for it. An empty text means the slot shows no level, which is
// the rule for level 1.
struct LevelCase {
    const char* name;
    int32_t level;
    const char* shown;
};

TEST_F(ItemSlot, APartShowsItsLevelFromTwoOn) {
    const LevelCase cases[] = {{"level one", 1, ""}, {"level two", 2, "+2"}, {"level ten", 10, "+10"}};
    Slot& slot = MakeSlot();
    // The rows share one slot, so a text left over from an earlier row fails the next one.
    for (const LevelCase& c : cases) {
        slot.SetData(Part("Eq_Parts_Weapon_Std", c.level, Grade::Rare), nullptr, false);
        EXPECT_EQ(slot.LevelText(), c.shown) << c.name;
        EXPECT_FALSE(slot.IsEmpty()) << c.name;
    }
}

TEST_F(ItemSlot, EmptyGearPlacesShowNoLevelAndNoItem) {
    Slot& slot = MakeSlot();
    // Null is a valid fill and means an empty place: the "Empty" child shows in place of
    // "Equipment".
    slot.SetData(nullptr, nullptr, false);
    EXPECT_EQ(slot.LevelText(), "");
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(Shows(slot, "Empty"));
    EXPECT_FALSE(Shows(slot, "Equipment"));
    // The third argument says whether the place is open. With true, a null rune leaves an empty
    // place; the click test passes false and gets the lock.
    slot.SetRuneData(nullptr, nullptr, true, false);
    EXPECT_EQ(slot.LevelText(), "");
    slot.SetRelicData(nullptr, nullptr, true, false);
    EXPECT_EQ(slot.LevelText(), "");
    EXPECT_TRUE(slot.IsEmpty());
}

// A kind of item and the mark it should carry. The fill is a function because each kind has its
// own setter and model.
struct MarkCase {
    const char* name;
    std::function<void(QARVO::Lobby::Common::ItemSlotElement&)> fill;
    // Expected for both the S mark and the shine, which go on and off together.
    bool mark;
    const char* sprite;  // the mark's sprite when it shows
};

TEST_F(ItemSlot, TheSRankMarkAndShineFollowTheKind) {
    // The two parts have the same level and grade, so only the id sets them apart: the mark
    // follows the piece, not its grade. The soul stone leaves its sprite null because only the
    // presence of its mark is checked.
    const MarkCase cases[] = {
        {"plain part", [](Slot& s) { s.SetData(Part("Eq_Parts_Weapon_Std", 3, Grade::Unique), nullptr, false); }, false, nullptr},
        {"S-rank part", [](Slot& s) { s.SetData(Part("Eq_Parts_Weapon_S1", 3, Grade::Unique), nullptr, false); }, true, "Icon_S"},
        {"relic",
         [](Slot& s) { s.SetRelicData(std::make_shared<DB::Relic>("Eq_Relic_Crown", 1, static_cast<uint8_t>(Grade::Legend)), nullptr, true, false); },
         true, "Icon_R"},
        {"S soul stone", [](Slot& s) { s.SetConsume(std::make_shared<DB::Consume>("mat_Epic_S_SoulStone_1", 2), nullptr); }, true, nullptr},
        {"scroll", [](Slot& s) { s.SetConsume(std::make_shared<DB::Consume>("mat_sc_Weapon", 2), nullptr); }, false, nullptr},
    };
    Slot& slot = MakeSlot();
    for (const MarkCase& c : cases) {
        // The scroll comes right after two marked kinds, so its fill has to switch the mark and
        // shine off again.
        c.fill(slot);
        EXPECT_EQ(Shows(slot, "Equipment/SMark"), c.mark) << c.name;
        EXPECT_EQ(Shows(slot, "Equipment/Shine"), c.mark) << c.name;
        if (c.sprite) {
            EXPECT_EQ(Child(slot, "Equipment/SMark")->GetComponent<platform::Image>()->Sprite(), UI::Constant::GetCommonSprite(c.sprite))
                << c.name;
        }
    }
}

TEST_F(ItemSlot, GearTakesItsGradeColourStarsAndAmplification) {
    Slot& slot = MakeSlot();
    // The last argument is the amplification; the 3 given here is the text expected under
    // Equipment/Amp.
    slot.SetData(Part("Eq_Parts_Armor_Std", 4, Grade::Epic_2, 3), nullptr, false);
    EXPECT_EQ(Child(slot, "Equipment/Grade")->GetComponent<platform::Image>()->GetColor(), ItemTypeHelper::ToGradeColor(Grade::Epic_2));
    // The rank is shown by how many star objects are active, so the active children are counted
    // and compared with the helper's rank for the grade.
    int lit = 0;
    for (platform::SceneObject* star : Child(slot, "Equipment/Rank")->Children()) lit += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, ItemTypeHelper::ToRank(Grade::Epic_2));
    EXPECT_TRUE(Shows(slot, "Equipment/Amp"));
    EXPECT_EQ(Child(slot, "Equipment/Amp/Text")->GetComponent<platform::Text>()->GetText(), "3");
    // A plain piece shows its family's Common picture whatever its grade.
    EXPECT_EQ(Child(slot, "Equipment/Icon")->GetComponent<platform::Image>()->Sprite(),
              UI::Constant::GetEquipmentSprite("Eq_Parts_Armor", Grade::Common));

    // Part leaves the amplification at 0 when none is given, and 0 has to hide the mark that the 3
    // above switched on.
    slot.SetData(Part("Eq_Parts_Armor_Std", 4, Grade::Epic), nullptr, false);
    EXPECT_FALSE(Shows(slot, "Equipment/Amp"));
}

// An amount of gold and the short text expected for it.
struct CountCase {
    const char* name;
    int64_t gold;
    const char* shown;  // empty: the count hides
};

TEST_F(ItemSlot, MoneyCountsReadShortAndHideAtZero) {
    // Below a thousand the number stays whole (999). Above that it is divided and given a letter:
    // 1500 / 1000 gives 1.5K and 2500000 / 1000000 gives 2.5M.
    const CountCase cases[] = {{"small", 999, "999"}, {"thousands", 1500, "1.5K"}, {"millions", 2500000, "2.5M"}, {"none", 0, ""}};
    Slot& slot = MakeSlot();
    for (const CountCase& c : cases) {
        slot.SetMoneyData(std::make_shared<DB::Money>(MoneyType::Gold, c.gold, 0), nullptr);
        EXPECT_EQ(slot.ShownCount(), c.shown) << c.name;
        EXPECT_EQ(slot.LevelText(), "") << c.name;
        EXPECT_FALSE(Shows(slot, "Lock")) << c.name;
    }
}

TEST_F(ItemSlot, MoneyCountsFreeAndPaidTogether) {
    Slot& slot = MakeSlot();
    // The two amounts are added before they are shortened: 1200 + 300 = 1500, which reads 1.5K.
    // Either amount alone would give another text.
    slot.SetMoneyData(std::make_shared<DB::Money>(MoneyType::Jewel, 1200, 300), nullptr);
    EXPECT_EQ(slot.ShownCount(), "1.5K");
}

TEST_F(ItemSlot, AGearSlotHidesTheCountItsConsumableFillShowed) {
    Slot& slot = MakeSlot();
    slot.SetConsume(std::make_shared<DB::Consume>("mat_sc_Weapon", 12), nullptr);
    EXPECT_EQ(slot.ShownCount(), "12");
    // Gear has no count, so this fill must clear the "12" and not just leave the count alone.
    slot.SetData(Part("Eq_Parts_Weapon_Std", 2, Grade::Rare), nullptr, false);
    EXPECT_EQ(slot.ShownCount(), "");
}

TEST_F(ItemSlot, AConsumableTheDesignDataLacksStillShowsItsCount) {
    Slot& slot = MakeSlot();
    // The fixture's material table has no row with this id. The count comes from the consumable
    // itself and needs no row.
    slot.SetConsume(std::make_shared<DB::Consume>("mat_unknown", 7), nullptr);
    EXPECT_EQ(slot.ShownCount(), "7");
    EXPECT_FALSE(slot.IsBadgeLit());
}

// Whether the soul's character is owned, and whether the badge should light for it.
struct SoulCase {
    const char* name;
    bool owned;
    bool lit;
};

TEST_F(ItemSlot, ASoulOfACharacterNotOwnedLightsItsBadge) {
    const SoulCase cases[] = {{"not owned", false, true}, {"owned, no rank-up material", true, false}};
    Slot& slot = MakeSlot();
    for (const SoulCase& c : cases) {
        // The character table is shared by the rows, so it is emptied first; otherwise ownership
        // set in one row would reach the next.
        MyInfo::Characters() = {};
        if (c.owned) MyInfo::Characters().Set("4", std::make_shared<DB::Character>("4"));
        // The design row of mat_soul_4 names Character_4, which is the character "4" set above.
        // With a count of 0 the badge can light only because the character is not owned; once it
        // is owned, 0 souls give nothing to light it for.
        slot.SetConsume(std::make_shared<DB::Consume>("mat_soul_4", 0), nullptr);
        EXPECT_EQ(slot.IsBadgeLit(), c.lit) << c.name;
    }
}

TEST_F(ItemSlot, TheWornMarkShowsOnlyWhenAsked) {
    Slot& slot = MakeSlot();
    auto part = Part("Eq_Parts_Weapon_Std", 2, Grade::Rare);
    part->EquippedCharacterId = "4";
    part->EquippedSlot = 1;
    // The part is worn in both fills. Only the third argument changes, so the mark needs the
    // caller's request as well as a wearer.
    slot.SetData(part, nullptr, true);
    EXPECT_TRUE(Shows(slot, "Equipment/Using"));
    EXPECT_EQ(Child(slot, "Equipment/Using/Portrait")->GetComponent<platform::Image>()->Sprite(),
              UI::Constant::GetCharacterSmallSprite("4"));
    slot.SetData(part, nullptr, false);
    EXPECT_FALSE(Shows(slot, "Equipment/Using"));
}

// A character "4" who wears one armor and one weapon, both level 1. The loadout goes from
// character id to a table of pieces, and that table is keyed by serial, so the place of a piece is
// read from the piece and not from its key.
class WornSlot : public ItemSlotFixture {
protected:
    WornSlot() : hero("4") {
        auto worn = std::make_shared<MyInfo::Table<int64_t, DB::Equipment>>();
        auto armor = Part("Eq_Parts_Armor_Std", 1, Grade::Rare);
        armor->Serial = 1;
        armor->EquippedCharacterId = hero.Id;
        armor->EquippedSlot = static_cast<uint8_t>(EquipmentSlotType::Armor);
        weapon = Part("Eq_Parts_Weapon_Std", 1, Grade::Rare);
        weapon->Serial = 2;
        weapon->EquippedCharacterId = hero.Id;
        weapon->EquippedSlot = static_cast<uint8_t>(EquipmentSlotType::Weapon);
        // Each key repeats the Serial of its piece, so keep the two in step when adding one.
        worn->Set(1, armor);
        worn->Set(2, weapon);
        loadout.Set(hero.Id, worn);
    }

    DB::Character hero;
    // Kept so that tests can compare the piece handed to a click action with this very object.
    std::shared_ptr<DB::Equipment> weapon;
    MyInfo::WornByCharacter<DB::Equipment> loadout;
};

TEST_F(WornSlot, ShowsThePieceWornInItsPlace) {
    Slot& slot = MakeSlot();
    std::vector<std::shared_ptr<DB::Equipment>> clicked;
    // Armor lies in the same table, so the pointer check below fails if the slot picks a piece
    // without regard to its place.
    slot.SetEquippedPartsData(EquipmentSlotType::Weapon, hero, loadout, [&](const auto& part) { clicked.push_back(part); }, false, false);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_FALSE(Shows(slot, "Empty/Add"));
    slot.OnClick_Element();
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], weapon);
}

TEST_F(WornSlot, AnEmptyPlaceShowsTheAddMark) {
    Slot& slot = MakeSlot();
    // The hero wears no boots. The last argument asks for the badge, yet an empty place must not
    // light it.
    slot.SetEquippedPartsData(EquipmentSlotType::Boots, hero, loadout, nullptr, false, true);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_TRUE(Shows(slot, "Empty/Add"));
    EXPECT_FALSE(slot.IsBadgeLit());

    // This character has no table in the loadout at all, which must read the same as a table
    // without the piece.
    const DB::Character stranger("5");
    slot.SetEquippedPartsData(EquipmentSlotType::Weapon, stranger, loadout, nullptr, false, true);
    EXPECT_TRUE(slot.IsEmpty());
}

TEST_F(WornSlot, AnotherPlayersLoadoutWithUnknownPiecesStillShows) {
    // Loadouts of friends and ranked players come from outside: ids the design data lacks and grade
    // numbers that are no grade show as plain pieces.
    auto odd = Part("Eq_Parts_Unknown<b>", 5, Grade::Common);
    // Written straight into the field, since Part takes only a Grade and could not carry a number
    // such as 250.
    odd->GradeNo = 250;
    // The piece is filed under the hero but names another wearer. It is still shown, so the hero's
    // table decides who wears it.
    odd->EquippedCharacterId = "<color=red>x</color>";
    odd->EquippedSlot = static_cast<uint8_t>(EquipmentSlotType::Belt);
    (*loadout.Find(hero.Id))->Set(9, odd);
    Slot& slot = MakeSlot();
    slot.SetEquippedPartsData(EquipmentSlotType::Belt, hero, loadout, nullptr, true, true);
    EXPECT_FALSE(slot.IsEmpty());
    EXPECT_EQ(slot.LevelText(), "+5");
    EXPECT_FALSE(slot.IsBadgeLit());
    // With no picture for the id the sprite stays null, while the level text still shows.
    EXPECT_EQ(Child(slot, "Equipment/Icon")->GetComponent<platform::Image>()->Sprite(), nullptr);
}

// The gold and scrolls in hand, whether the caller asks for the badge, and whether it should
// light.
struct LevelUpCase {
    const char* name;
    int64_t gold;
    int32_t scrolls;
    bool showRedDot;
    bool lit;
};

TEST_F(WornSlot, TheBadgeLightsWhenTheNextLevelIsAffordable) {
    // Level 1 asks for 100 gold and 2 weapon scrolls.
    const LevelUpCase cases[] = {{"enough", 100, 2, true, true},
                                 {"short of gold", 99, 2, true, false},
                                 {"short of scrolls", 100, 1, true, false},
                                 {"badge not asked for", 100, 2, false, false}};
    Slot& slot = MakeSlot();
    // Each later row changes one thing from the first: 99 gold against 100, 1 scroll against 2, or
    // the badge not asked for. So every condition is shown to be needed by itself.
    for (const LevelUpCase& c : cases) {
        // Gold and scrolls go into the player cache before the fill, because the badge is read
        // straight after it with no frame in between.
        GiveGold(c.gold);
        MyInfo::Consumes().Set("mat_sc_Weapon", std::make_shared<DB::Consume>("mat_sc_Weapon", c.scrolls));
        slot.SetEquippedPartsData(EquipmentSlotType::Weapon, hero, loadout, nullptr, false, c.showRedDot);
        EXPECT_EQ(slot.IsBadgeLit(), c.lit) << c.name;
    }
}

TEST_F(ItemSlot, ClicksReachTheActionOfTheKindShown) {
    Slot& slot = MakeSlot();
    // One log for all kinds, so the final comparison checks both which action ran and in what
    // order.
    std::vector<std::string> calls;
    auto rune = std::make_shared<DB::Rune>("Eq_Rune_Attack_Std");
    slot.SetRuneData(rune, [&](const auto& shown) { calls.push_back("rune " + shown->Id); }, false, false);
    slot.OnClick_Element();
    EXPECT_TRUE(calls.empty()) << "a locked slot ignores clicks";
    EXPECT_TRUE(Shows(slot, "Lock"));

    slot.SetRuneData(rune, [&](const auto& shown) { calls.push_back("rune " + shown->Id); }, true, false);
    slot.OnClick_Element();
    slot.SetConsume(std::make_shared<DB::Consume>("mat_key_parts", 3), [&](const auto& model) { calls.push_back("model " + model->GetMainKey()); });
    slot.OnClick_Element();
    // A null action has to replace the consumable's action. Neither the direct click nor the
    // button press after it may add an entry.
    slot.SetMoneyData(std::make_shared<DB::Money>(MoneyType::Gold, 5, 0), nullptr);
    slot.OnClick_Element();
    slot.Owner().GetComponent<platform::Button>()->Press();
    // An empty place still reports its click and passes a null part, so gear actions must be ready
    // for null.
    slot.SetData(nullptr, [&](const auto& part) { calls.push_back(part ? "part" : "empty part"); }, false);
    slot.OnClick_Element();
    // Six clicks leave three entries: the locked rune and the two clicks on money add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"rune Eq_Rune_Attack_Std", "model mat_key_parts", "empty part"}));
}

TEST_F(ItemSlot, SetEmptyTurnsEveryMarkOff) {
    Slot& slot = MakeSlot();
    slot.SetConsume(std::make_shared<DB::Consume>("mat_soul_4", 1), nullptr);
    // An assert, because the checks after SetEmpty mean nothing unless the badge was lit before.
    ASSERT_TRUE(slot.IsBadgeLit());
    slot.SetEmpty(true);
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_FALSE(slot.IsBadgeLit());
    EXPECT_FALSE(Shows(slot, "Equipment"));
    EXPECT_TRUE(Shows(slot, "Empty"));
    EXPECT_FALSE(Shows(slot, "Empty/Add"));
}

TEST_F(ItemSlot, SelectionAndCountTextFollowTheirSetters) {
    Slot& slot = MakeSlot();
    slot.SetSelected(true);
    EXPECT_TRUE(Shows(slot, "Selected"));
    slot.SetData(Part("Eq_Parts_Weapon_Std", 1, Grade::Rare), nullptr, false);
    EXPECT_FALSE(Shows(slot, "Selected")) << "a gear fill clears the selection";
    // Sets the text directly, even on a gear slot, whose fill leaves the count empty.
    slot.SetCountText("3/5");
    EXPECT_EQ(slot.ShownCount(), "3/5");
}

}  // namespace
