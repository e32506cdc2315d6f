/*
 * Draws popups, toasts and shared widgets in fixed states and compares the frames with stored
 * pictures. The constructor installs the templates and a backdrop first; a test then opens a popup
 * or places widgets on a canvas, lets time pass where the state needs it, and ends in
 * ExpectScreen, which waits for loads in flight, draws one more frame and compares it. Time is
 * advanced by fixed amounts, so animated parts are caught at the same moment in each run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "foundation/locale/code_locale_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/money.h"
#include "player/my_info/my_info.h"
#include "support/golden_image.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/message_box/check_message_box.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/message_box/message_box.h"
#include "ui/message_box/privacy_consent_popup.h"
#include "ui/message_box/tooltip_popup.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_tab_button.h"
#include "ui/widgets/qv_text.h"

namespace {

class GoldenScreens : public AppUiFixture {
protected:
    // The templates must be installed before a test body runs, because Place and the popups look
    // them up by key.
    GoldenScreens() {
        InstallTemplates();
        MakeBackdrop();
    }

    // Makes the template under the parent and returns its T component, moved to the given anchored
    // position. The key must name an installed template, since the result of Find is used at once.
    template <class T>
    T& Place(const char* key, platform::SceneObject& parent, platform::Vector2 position) {
        T* made = platform::UiTemplates::Find(key)->Instantiate<T>(&parent);
        EXPECT_NE(made, nullptr) << key;
        // The word template is needed because the type of made depends on T; without it the <
        // would be read as a comparison.
        made->template GetComponent<platform::RectTransform>()->SetAnchoredPosition(position);
        return *made;
    }

    // Builds a text node by hand rather than from a template, to label what stands beside it in
    // the picture.
    QvText& Caption(platform::SceneObject& parent, const std::string& text, platform::Vector2 position) {
        platform::RectTransform& rect = platform::CreateUiNode("Caption", &parent);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({420, 70});
        auto& caption = rect.Owner().AddComponent<QvText>();
        caption.SetFontSize(38);
        caption.SetAlignment(platform::TextAnchor::MiddleLeft);
        caption.SetText(text);
        return caption;
    }

    // Puts an amount into the player cache, which the price buttons are then compared against.
    // Setting the same type again replaces the entry under that key.
    static void Hold(MoneyType type, int64_t amount) {
        MyInfo::Monies().Set(type, std::make_shared<QARVO::Model::DB::Money>(type, amount, 0));
    }
};

TEST_F(GoldenScreens, MessageBox) {
    UI::MessageBox::Show("Leave the stage?", std::string("The waves you cleared stay cleared,\nbut this run's rewards are lost."),
                         [] {}, [] {}, true, true, false);
    ExpectScreen("message_box");
}

TEST_F(GoldenScreens, CombineAllOffer) {
    UI::CheckMessageBox::Show("", CodeLocaleManager::GetValue(CodeLocale::Service_UI_CombineAll),
                              CodeLocaleManager::GetValue(CodeLocale::Service_UI_Include_SRankItem), [](bool) {}, nullptr, false, true,
                              true);
    // The click turns the check mark, so the stored picture shows the box after the player has
    // touched it. The path starts at the full popup canvas, where this box opens.
    ASSERT_TRUE(driver_->ClickNode("FullPopupCanvas/CheckMessageBox/Panel/Check"));
    ExpectScreen("check_message_box");
}

TEST_F(GoldenScreens, PrivacyConsent) {
    ASSERT_NE(UI::PrivacyConsentPopup::Show([] {}), nullptr);
    ExpectScreen("privacy_consent");
}

TEST_F(GoldenScreens, ItemTooltip) {
    // The tooltip needs an object to point at, so a bare slot with an icon is made on the popup
    // canvas first.
    platform::RectTransform& target = platform::CreateUiNode("Slot", &GameManager::Instance().PopupCanvas->Owner());
    target.SetAnchoredPosition({-220, 300});
    target.SetSizeDelta({160, 160});
    target.Owner().AddComponent<platform::Image>().SetSprite(UI::Constant::GetCommonSprite("icon_jewel"));
    UI::TooltipPopup::Show(&target.Owner(), "Gems", CodeLocaleManager::GetValue(CodeLocale::Types_NonItemType_Jewel_Desc),
                           UI::Constant::GetCommonSprite("icon_jewel"));
    // Show does not have the popup ready on return, since its template is read in the background.
    // Drawing before it is on the stack would miss it.
    ASSERT_TRUE(WaitUntil([] { return UI::BasePopup::LastPopup() != nullptr; }, "the tooltip popup"));
    ExpectScreen("tooltip_popup");
}

TEST_F(GoldenScreens, Toasts) {
    auto* panel = QARVO::Lobby::Common::SystemMessagePanel::Instance();
    ASSERT_NE(panel, nullptr);
    // The two messages take the two forms PushMessage accepts: a locale code, and a finished text
    // with a flag.
    panel->PushMessage(CodeLocale::Service_UI_NotEnough_Stamina);
    panel->PushMessage(CodeLocaleManager::GetValue(CodeLocale::Service_UI_FriendAdd_Complete), true);
    // A fixed wait, so that both toasts are caught at the same point of their movement.
    driver_->AdvanceSeconds(0.6);
    ExpectScreen("toasts");
}

TEST_F(GoldenScreens, SharedWidgets) {
    platform::SceneObject& gallery = MakeRootCanvas("Gallery", 10).Owner();
    const std::vector<int> ranks = {3, 7, 11, 15};
    for (size_t row = 0; row < ranks.size(); ++row) {
        // Rows go down in steps of 110 from 760, so the four ranks stand at 760, 650, 540 and 430.
        const float y = 760 - 110.0f * static_cast<float>(row);
        Place<QARVO::Lobby::Common::RankElement>("Common/RankElement", gallery, {-160, y})
            .SetData(static_cast<uint8_t>(ranks[row]), 5);
        Caption(gallery, "Rank " + std::to_string(ranks[row]), {300, y});
    }
    // The amounts are chosen against the prices below: 1500 gold covers the price of 1000 but not
    // that of 2000, and 100 jewels cover 30. They must be set before the buttons are.
    Hold(MoneyType::Gold, 1500);
    Hold(MoneyType::Jewel, 100);
    Place<UI::QvButton>("Common/PriceButton", gallery, {-350, 260}).SetEnable(MoneyType::Gold, 1000, true, true, true);
    Place<UI::QvButton>("Common/PriceButton", gallery, {0, 260}).SetEnable(MoneyType::Gold, 2000, true, true, true);
    // The jewels would be enough here, so the look of this button comes from its flags and not
    // from the price.
    Place<UI::QvButton>("Common/PriceButton", gallery, {350, 260}).SetEnable(MoneyType::Jewel, 30, false, false, true);
    Place<UI::QvButton>("Common/PriceButton", gallery, {-350, 100}).SetFreeEnable(true, true);
    auto& on = Place<UI::QvTabButton>("Common/TabButton", gallery, {40, 100});
    auto& off = Place<UI::QvTabButton>("Common/TabButton", gallery, {320, 100});
    // Both tabs come from the same template, so their labels are set by hand to tell them apart.
    for (auto* tab : {&on, &off}) platform::FindNode(tab->Owner(), "Label")->GetComponent<QvText>()->SetText(tab == &on ? "Daily" : "Weekly");
    // The new widgets get one frame before the first tab is switched on; the second stays as the
    // template made it.
    driver_->AdvanceFrames(1);
    on.SetEnable(true);
    auto& help = Place<UI::DescTooltip>("Common/DescTooltip", gallery, {0, -80});
    help.SetDesc(CodeLocale::Service_UI_ToolTip_Dungeon);
    help.SetActive(true);
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("widgets");
}

}  // namespace
