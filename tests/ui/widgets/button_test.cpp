/*
 * Checks how buttons show a price and whether it can be paid, how tabs grow and how greying is
 * applied and undone. Widgets are made from the UI templates under the popup canvas, and holdings
 * are put straight into MyInfo, where the buttons look them up. The look of a button and its
 * readiness for clicks are separate states, so tests read both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/support/app_ui_fixture.h"
#include "platform/render/material_look.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"
#include "ui/widgets/gray_extension.h"
#include "ui/widgets/icon_price.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_tab_button.h"

namespace {

using UI::QvButton;

class Buttons : public AppUiFixture {
protected:
    template <class T>
    T& Make(const char* key) {
        T* made = platform::UiTemplates::Find(key)->Instantiate<T>(&GameManager::Instance().PopupCanvas->Owner());
        // ASSERT needs a function returning void, so this one can only record the failure.
        EXPECT_NE(made, nullptr) << key;
        return *made;
    }

    // The looks are child nodes called "Enable" and "Disable"; the name must exist below the
    // button.
    static bool Shown(const QvButton& button, const char* look) {
        return platform::FindNode(button.Owner(), look)->ActiveSelf();
    }

    static void Hold(MoneyType type, int64_t amount) {
        MyInfo::Monies().Set(type, std::make_shared<QARVO::Model::DB::Money>(type, amount, 0));
    }
};

TEST_F(Buttons, APriceTheHoldingCannotPayIsRedAndLooksDisabledYetStillTakesClicks) {
    struct Case {
        const char* name;
        // No value means that no gold record exists at all, which is not the same as a record of
        // zero.
        std::optional<int64_t> gold;
        bool enable;
        platform::Color amountColour;
        bool looksEnabled;
    };
    const platform::Color white = platform::Color::White();
    // The price is 1000, so holding exactly that is enough and 999 is not. When the gold suffices
    // but the caller holds the button back, the amount turns grey instead of red.
    for (const Case& c : {Case{"enough", 1000, true, white, true}, Case{"one short", 999, true, UI::IconPrice::NotEnoughColor, false},
                          Case{"never held", std::nullopt, true, UI::IconPrice::NotEnoughColor, false},
                          Case{"enough but held back", 5000, false, UI::GrayExtension::TextGray, false}}) {
        // Drops the gold of the previous case; the "never held" case depends on it.
        MyInfo::Monies().Clear();
        if (c.gold) Hold(MoneyType::Gold, *c.gold);
        QvButton& button = Make<QvButton>("Common/PriceButton");
        int clicks = 0;
        button.onClick.AddListener([&clicks] { ++clicks; });
        button.SetEnable(MoneyType::Gold, 1000, c.enable, true, true);
        EXPECT_EQ(button.Price()->Text()->GetText(), "x1,000") << c.name;
        EXPECT_EQ(button.Price()->Text()->GetColor(), c.amountColour) << c.name;
        EXPECT_EQ(button.Enabled(), c.looksEnabled) << c.name;
        EXPECT_EQ(Shown(button, "Enable"), c.looksEnabled) << c.name;
        EXPECT_EQ(Shown(button, "Disable"), !c.looksEnabled) << c.name;
        EXPECT_EQ(button.Price()->Icon()->Sprite()->Name(), "icon_gold") << c.name;
        // The click must arrive even when the button looks disabled.
        button.Press();
        EXPECT_EQ(clicks, 1) << c.name;
        platform::Destroy(button.Owner());
    }
}

TEST_F(Buttons, AMaterialPriceCountsTheCachedConsumable) {
    QvButton& button = Make<QvButton>("Common/PriceButton");
    // One button is used for the three amounts, so at 3 it must also find its way back from the
    // disabled look. The text stays at the price and does not follow the holding.
    for (const int32_t held : {0, 2, 3}) {
        MyInfo::Consumes().Set("mat_tk_dungeon_1", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_dungeon_1", held));
        button.SetEnable(std::string("mat_tk_dungeon_1"), 3, true, false, false);
        EXPECT_EQ(button.Enabled(), held >= 3) << held;
        EXPECT_EQ(button.Price()->Text()->GetText(), "3");
        EXPECT_FALSE(button.Interactable());
    }
}

TEST_F(Buttons, AFreeOfferSaysFreeWithoutAnIcon) {
    QvButton& button = Make<QvButton>("Common/PriceButton");
    // Sets a real price first, so the free offer has to replace the text and hide an icon already
    // in use.
    button.SetEnable(MoneyType::Jewel, 30, true, false, true);
    button.SetFreeEnable(true, true);
    EXPECT_EQ(button.Price()->Text()->GetText(), "Free");
    EXPECT_FALSE(button.Price()->Icon()->Owner().ActiveSelf());
    EXPECT_TRUE(button.Enabled());
}

TEST_F(Buttons, TheLookAndTheClickAreSetApart) {
    QvButton& button = Make<QvButton>("Common/QvButton");
    // Switched off beforehand to show that SetEnable also makes the button visible.
    button.Owner().SetActive(false);
    // The first flag sets the look and the second the click, so this button looks disabled but can
    // be pressed.
    button.SetEnable(false, true);
    EXPECT_TRUE(button.Owner().ActiveSelf());
    EXPECT_FALSE(button.Enabled());
    EXPECT_TRUE(button.Interactable());
    button.SetEnable(true);
    EXPECT_TRUE(Shown(button, "Enable"));
    EXPECT_TRUE(button.Interactable());
}

TEST_F(Buttons, ATabGrowsTheLookItTurnsToOnceForTwoSwitchesOn) {
    auto& tab = Make<UI::QvTabButton>("Common/TabButton");
    driver_->AdvanceFrames(1);
    auto* enable = platform::FindNode(tab.Owner(), "Enable")->GetComponent<platform::RectTransform>();
    const platform::Vector2 full = enable->SizeDelta();
    // The size of the "Disable" look is where the growth of the "Enable" look begins.
    const platform::Vector2 small = platform::FindNode(tab.Owner(), "Disable")->GetComponent<platform::RectTransform>()->SizeDelta();
    tab.SetEnable(true);
    EXPECT_EQ(enable->SizeDelta(), small);
    driver_->AdvanceSeconds(0.15);
    // Comes while the look is still growing. A restart would set it back to the small size, which
    // the next checks would catch.
    tab.SetEnable(true);
    const platform::Vector2 halfway = enable->SizeDelta();
    EXPECT_GT(halfway.x, small.x);
    EXPECT_LT(halfway.x, full.x);
    // By now 0.45 s have passed since the first switch, and the look must have its full size.
    driver_->AdvanceSeconds(0.3);
    EXPECT_EQ(enable->SizeDelta(), full);
}

TEST_F(Buttons, GreyingPaintsTextsAndEveryImageBelow) {
    QvButton& button = Make<QvButton>("Common/QvButton");
    // Texts take a grey colour, while images take both a grey colour and the greyscale material.
    UI::GrayExtension::SetGray(button, true, true);
    auto* label = platform::FindNode(button.Owner(), "Label")->GetComponent<QvText>();
    auto* look = platform::FindNode(button.Owner(), "Enable")->GetComponent<platform::Image>();
    EXPECT_EQ(label->GetColor(), UI::GrayExtension::TextGray);
    EXPECT_EQ(look->GetColor(), UI::GrayExtension::Gray);
    EXPECT_EQ(look->Material(), platform::MaterialLooks::Find(platform::MaterialLooks::kGrayscale));
    // Undoing it must also remove the material, or the image would stay grey whatever its colour.
    UI::GrayExtension::SetGray(button, false, true);
    EXPECT_EQ(label->GetColor(), platform::Color::White());
    EXPECT_EQ(look->Material(), nullptr);
}

}  // namespace
