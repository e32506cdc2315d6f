/*
 * Drives the lobby's bag panel over the gear fixture: its goods list, its four tabs, the
 * combine-all button and the way out to a character's page. Tests first fill the MyInfo caches
 * and, where parts or runes matter, refresh the combine helper, then open the panel and read back
 * what it shows. What the panel asks of the rest of the lobby is read from the recorded calls_.
 * The last test checks the money and rune tabs as whole screens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/characters/bag/bag_panel.h"
#include "lobby/characters/gear/gear_fixture.h"
#include "player/combine/combine_helper.h"
#include "player/db/consume.h"
#include "ui/message_box/check_message_box.h"
#include "ui/rewards/item_tooltip.h"

namespace {

using QARVO::Lobby::Bag::BagPanel;
using QARVO::Lobby::Bag::MoneyListView;
using Tab = BagPanel::BagTabType;

// The lobby's bag over the gear fixture, made under a lobby-like canvas.
class Bag : public GearFixture {
protected:
    Bag() {
        lobby_ = &MakeRootCanvas("Lobby", 10).Owner();
    }
    // Instance() is null when a test never opened the bag, as in the goods test. This body runs
    // before the base fixture is torn down, so the panel goes while the scene around it still
    // exists.
    ~Bag() override {
        if (BagPanel* bag = BagPanel::Instance()) platform::Destroy(bag->Owner());
    }
    // Runs 20 frames with a step of 0.1 after opening, so tests look at the panel after 2 units of
    // time rather than in its first frame. Callers assert on the result before using it.
    BagPanel* OpenBag() {
        BagPanel* bag = BagPanel::Open(lobby_);
        driver_->AdvanceFrames(20, 0.1);
        return bag;
    }
    // Turns a goods list into comparable text. A null model becomes "-", so an empty entry shows
    // up in a failed comparison instead of being dereferenced.
    static std::vector<std::string> Keys(const std::vector<MoneyListView::ModelRef>& goods) {
        std::vector<std::string> keys;
        for (const auto& model : goods) keys.push_back(model ? model->GetMainKey() : "-");
        return keys;
    }
    platform::SceneObject* lobby_ = nullptr;
};

// The gifts are made out of display order on purpose: the weapon material is given after the rune
// one yet must come first, and Gold is given first yet must come last. The two entries with an
// amount of 0, Stamina and mat_sc_Armor, must not appear at all.
TEST_F(Bag, GoodsListConsumablesByOrderingAndGradeThenGradedMoney) {
    GiveGold(500);
    MyInfo::Monies().Set(MoneyType::Jewel, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Jewel, 30, 0));
    MyInfo::Monies().Set(MoneyType::Stamina, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Stamina, 0, 0));
    GiveConsume("mat_soul_2", 2);
    GiveConsume("mat_sc_Rune", 3);
    GiveConsume("mat_sc_Weapon", 1);
    GiveConsume("mat_sc_Armor", 0);
    EXPECT_EQ(Keys(MoneyListView::GetGoods()), (std::vector<std::string>{"mat_sc_Weapon", "mat_sc_Rune", "mat_soul_2", "Jewel", "Gold"}));
}

// Thirty is a minimum and not a page size: 7 goods are filled up to 30 entries, while 31 goods
// give exactly 31 and no second block of padding.
TEST_F(Bag, TheGridIsPaddedToThirtyAndAnEmptyBagSaysSo) {
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->MoneyList()->ShowsNonePanel());
    struct Case {
        int goods;
        size_t entries;
    };
    for (const Case& c : std::vector<Case>{{7, 30}, {31, 31}}) {
        // Each case starts without consumables, so c.goods is the exact number held when the open
        // panel is shown again.
        MyInfo::Consumes().Clear();
        for (int i = 0; i < c.goods; ++i) GiveConsume("mat_extra_" + std::to_string(i), 1);
        bag->Show();
        EXPECT_EQ(bag->MoneyList()->Entries().size(), c.entries) << c.goods;
    }
}

TEST_F(Bag, OpensOnMoneyFirstAndOnTheLastTabAfterwardsWithCombineAllOnGearTabsOnly) {
    // Three equal Rare parts with serials 1 to 3 give the Parts tab something to combine. No runes
    // are owned, so the Rune tab shows its buttons with combine-all off.
    for (int64_t serial = 1; serial <= 3; ++serial) Own(NewPart("Eq_Parts_Armor_Std", 1, Grade::Rare), serial);
    // The refreshes come after the parts are owned and before the bag opens, so the combine data
    // the panel meets already counts them.
    EnhanceHelper::CombineHelper::RefreshRuneData();
    EnhanceHelper::CombineHelper::RefreshPartsData();
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    struct Case {
        Tab tab;
        bool buttons;
        bool combineAll;
    };
    // Money comes first because the fresh panel should open there; the other tabs follow by
    // clicks. The badge is expected to agree with the combine-all button, so one flag serves both.
    const std::vector<Case> cases = {
        {Tab::Money, false, false}, {Tab::Parts, true, true}, {Tab::Rune, true, false}, {Tab::Relic, false, false}};
    for (const Case& c : cases) {
        bag->OnClick_Tab(c.tab);
        EXPECT_TRUE(bag->IsListShown(c.tab)) << static_cast<int>(c.tab);
        // Exactly one list may be visible, so the three others are checked after every click.
        for (Tab other : {Tab::Money, Tab::Parts, Tab::Rune, Tab::Relic}) {
            if (other != c.tab) {
                EXPECT_FALSE(bag->IsListShown(other));
            }
        }
        EXPECT_EQ(bag->IsButtonGroupShown(), c.buttons) << static_cast<int>(c.tab);
        // The button and its badge are checked only where their group is visible; on Money and
        // Relic their state is left open.
        if (c.buttons) {
            EXPECT_EQ(bag->CombineAllBt()->Enabled(), c.combineAll) << static_cast<int>(c.tab);
            EXPECT_EQ(bag->IsBadgeLit(), c.combineAll) << static_cast<int>(c.tab);
        }
    }
    // Hiding the panel does not destroy it. Opening again must return the same object, still on
    // the Rune tab, with that tab's list shown.
    bag->OnClick_Tab(Tab::Rune);
    bag->Owner().SetActive(false);
    EXPECT_EQ(BagPanel::Open(lobby_), bag);
    EXPECT_EQ(bag->TabType(), Tab::Rune);
    EXPECT_TRUE(bag->IsListShown(Tab::Rune));

    bag->OnClick_Tab(Tab::Parts);
    // Combine-all does not act at once: it puts up a message box whose check mark starts off. Only
    // the OK press records the call, and the unchecked mark is what yields the "without S" form.
    bag->OnClick_CombineAll();
    auto* box = dynamic_cast<UI::CheckMessageBox*>(UI::BasePopup::LastPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->CheckTrue());
    box->OnOkButtonDown();
    EXPECT_EQ(calls_, (std::vector<std::string>{"Parts CombineAll without S"}));
}

// The material mat_soul_2 leads to character "2". The test follows the whole path: a click in the
// list, the tooltip, its button, and the recorded request for that character's page.
TEST_F(Bag, ACharacterMaterialOffersItsCharacterWhileTheBagStaysOpen) {
    GiveConsume("mat_soul_2", 2);
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    bag->OnClickShowMoneyByMoneyListView(true, MyInfo::Consumes().Get("mat_soul_2"));
    // From the click on, the bag refuses to close by touch, so a tap meant for the tooltip cannot
    // take the bag away beneath it. The lock is released once the tooltip's button has been used.
    EXPECT_FALSE(bag->TouchClose()->CanClose());
    using QARVO::Common::UI::ItemTooltip;
    ASSERT_NE(WaitForPopup<ItemTooltip>(), nullptr);
    auto* tooltip = dynamic_cast<ItemTooltip*>(UI::BasePopup::LastPopup());
    ASSERT_NE(tooltip, nullptr);
    tooltip->OnClick_Button();
    // Two frames let the tooltip finish closing. After them the touch lock is off and the bag is
    // inactive, though its object still exists and can be read.
    driver_->AdvanceFrames(2);
    EXPECT_TRUE(bag->TouchClose()->CanClose());
    EXPECT_FALSE(bag->Owner().ActiveSelf());
    EXPECT_EQ(calls_, (std::vector<std::string>{"CharacterInfo 2"}));
}

TEST_F(Bag, TheBagWithItsGoodsAndItsRuneTab) {
    MakeBackdrop();
    GiveGold(48200);
    MyInfo::Monies().Set(MoneyType::Jewel, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Jewel, 320, 0));
    GiveConsume("mat_sc_Weapon", 12);
    GiveConsume("mat_sc_Rune", 5);
    GiveConsume("mat_sc_amply_Parts", 3);
    GiveConsume("mat_soul_2", 2);
    Own(NewRune("Eq_Rune_Attack", 3, Grade::Epic, {"Sub_Rune_Attack_Common"}), 20, "1", 1);
    // Three equal Rare runes, serials 21 to 23, join the Epic one with serial 20. The rune data is
    // refreshed after all four are owned.
    for (int64_t serial = 21; serial < 24; ++serial) Own(NewRune("Eq_Rune_Hp", 1, Grade::Rare), serial);
    EnhanceHelper::CombineHelper::RefreshRuneData();
    BagPanel* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    ExpectScreen("bag_money");
    bag->OnClick_Tab(Tab::Rune);
    // The tab change gets the same 20 frames as the opening, so the screen is taken after the
    // switch has settled.
    driver_->AdvanceFrames(20, 0.1);
    ExpectScreen("bag_rune");
}

}  // namespace
