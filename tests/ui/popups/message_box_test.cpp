/*
 * Tests the message boxes from opening to closing: a static Show builds the box, the driver clicks
 * its nodes by path, and the checks read the labels, the actions run and the popup stack. Where a
 * loop opens the same box again, the pass ends with a frame, so that the closed box does not
 * answer to the path of the next. The privacy consent window is covered too, though it stays
 * outside the popup stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/ui_node.h"
#include "popups_fixture.h"
#include "ui/message_box/check_message_box.h"
#include "ui/message_box/dialog_popup.h"
#include "ui/message_box/message_box.h"
#include "ui/message_box/privacy_consent_popup.h"
#include "ui/widgets/qv_text.h"

namespace {

using UI::BasePopup;
using UI::MessageBox;

// These are plain character pointers, so one side of a + has to be a std::string before a path can
// be joined on.
constexpr const char* kBox = "FullPopupCanvas/MessageBox/";
constexpr const char* kCheckBox = "FullPopupCanvas/CheckMessageBox/";

// A missing node or text component gives a marker with the path, so a failed comparison names the
// place that was not found.
std::string TextAt(const std::string& path) {
    platform::SceneObject* node = platform::FindNodeInScene(path);
    return node && node->GetComponent<QvText>() ? node->GetComponent<QvText>()->GetText() : "<no text at " + path + ">";
}

// False for a hidden node and for one that does not exist.
bool ShownAt(const std::string& path) {
    platform::SceneObject* node = platform::FindNodeInScene(path);
    return node && node->ActiveInHierarchy();
}

// A box whose built-in template the resources lack.
class GhostBox : public UI::DialogPopup {
public:
    // Names a template that does not exist, so Show has to fail while creating the box.
    static constexpr const char* Path = "NoSuchBox";

    static GhostBox* Show() { return CreateBox<GhostBox>("Ghost", true, false); }
    void OnOkButtonDown() override {}
    void OnCancelButtonDown() override {}
};

class MessageBoxes : public PopupsFixture {};

// Failure to create a box comes back as null with an error in the log and nothing on the stack, so
// callers of Show need to be ready for null.
TEST_F(MessageBoxes, ABoxWhoseTemplateIsMissingOpensNothingAndSaysSo) {
    platform::ScopedLogCapture log;
    EXPECT_EQ(GhostBox::Show(), nullptr);
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().level, platform::LogLevel::Error);
}

// The header "Notice" and the label "OK" are texts this call does not give; the box fills them in.
// Opening it also sends the one lobby event, LeaveLobby.
TEST_F(MessageBoxes, TheShortFormIsAnOkOnlyBoxOnTheFullScreenCanvasThatHidesTheLobby) {
    MessageBox* box = MessageBox::Show("", std::string("Saved."));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Owner().Parent(), &GameManager::Instance().FullPopupCanvas->Owner());
    EXPECT_EQ(LobbyEvents(), (std::vector<std::string>{"LeaveLobby"}));
    EXPECT_EQ(TextAt(std::string(kBox) + "Panel/Header/Title"), "Notice");
    EXPECT_EQ(TextAt(std::string(kBox) + "Panel/Message"), "Saved.");
    EXPECT_EQ(TextAt(std::string(kBox) + "Panel/Buttons/Ok/Label"), "OK");
    EXPECT_FALSE(ShownAt(std::string(kBox) + "Panel/Buttons/Cancel"));
    EXPECT_FALSE(ShownAt(std::string(kBox) + "Panel/Close"));
    EXPECT_FALSE(box->NeedUserInteraction());
}

// The close button runs neither action but still completes the result, with IsOk false. Code
// waiting on the result therefore can't tell it from Cancel by IsOk alone.
TEST_F(MessageBoxes, EachWayOutRunsItsOwnActionAndEndsTheResult) {
    struct Case {
        const char* name;
        std::string press;
        std::vector<std::string> run;
        bool isOk;
    };
    for (const Case& c : {Case{"OK", "Panel/Buttons/Ok", {"ok"}, true}, Case{"Cancel", "Panel/Buttons/Cancel", {"cancel"}, false},
                          Case{"the close button", "Panel/Close", {}, false}}) {
        std::vector<std::string> run;
        MessageBox* box = MessageBox::Show("Title", std::string("Body"), UI::MessageBoxButtons::OKCancel, std::string("Yes"),
                                           std::string("No"), [&run] { run.push_back("ok"); }, [&run] { run.push_back("cancel"); },
                                           true, true, false);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextAt(std::string(kBox) + "Panel/Buttons/Ok/Label"), "Yes");
        EXPECT_EQ(TextAt(std::string(kBox) + "Panel/Buttons/Cancel/Label"), "No");
        // Taken before the press and read after it, so the checks see one result turn valid. They
        // come before the frame that ends the pass, since a closed window's object may go in it.
        const auto result = &box->Result();
        EXPECT_FALSE(result->Valid);
        ASSERT_TRUE(driver_->ClickNode(kBox + c.press)) << c.name;
        EXPECT_EQ(run, c.run) << c.name;
        EXPECT_TRUE(result->Valid) << c.name;
        EXPECT_EQ(result->IsOk, c.isOk) << c.name;
        EXPECT_TRUE(BasePopup::IsPopupAllClosed()) << c.name;
        driver_->AdvanceFrames(1);
    }
}

// Calls the close handler directly. With the close button hidden the call is ignored and the box
// stays, so CloseAllPopup has to remove it before the next pass.
TEST_F(MessageBoxes, TheBackdropClosesOnlyWhileTheCloseButtonShows) {
    for (const bool showClose : {false, true}) {
        MessageBox* box = MessageBox::Show("Title", std::nullopt, nullptr, showClose, false, false);
        box->CloseByButton();
        EXPECT_EQ(BasePopup::IsPopupAllClosed(), showClose) << showClose;
        BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(1);
    }
}

// The second box is opened from inside the first one's OK action. After the click it is the only
// popup left, and it keeps order 4, the place it got above the first.
TEST_F(MessageBoxes, AnActionThatOpensAPopupOpensItAboveTheClosingBox) {
    MessageBox::Show("First", std::string("Body"), [] { MessageBox::Show("Second", std::string("Body")); }, false, true, false);
    ASSERT_TRUE(driver_->ClickNode(std::string(kBox) + "Panel/Buttons/Ok"));
    ASSERT_EQ(BasePopup::Popups().size(), 1u);
    auto* second = dynamic_cast<MessageBox*>(BasePopup::LastPopup());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Order(), 4);
}

// Each click flips the tick, so 0 and 2 clicks pass false to OK while 1 and 3 pass true.
TEST_F(MessageBoxes, TheTickStateReachesOkAfterAnyNumberOfTicks) {
    for (const int ticks : {0, 1, 2, 3}) {
        std::vector<bool> passed;
        UI::CheckMessageBox::Show("", std::string("Combine?"), std::string("Include"), [&passed](bool tick) { passed.push_back(tick); },
                                  nullptr, false, true, true);
        EXPECT_FALSE(ShownAt(std::string(kCheckBox) + "Panel/Check/Box/Tick"));
        for (int tick = 0; tick < ticks; ++tick) ASSERT_TRUE(driver_->ClickNode(std::string(kCheckBox) + "Panel/Check"));
        EXPECT_EQ(ShownAt(std::string(kCheckBox) + "Panel/Check/Box/Tick"), ticks % 2 == 1) << ticks;
        ASSERT_TRUE(driver_->ClickNode(std::string(kCheckBox) + "Panel/Buttons/Ok"));
        // The braces build a vector of one element, so this also proves the action ran exactly
        // once.
        EXPECT_EQ(passed, std::vector<bool>{ticks % 2 == 1}) << ticks;
        driver_->AdvanceFrames(1);
    }
}

TEST_F(MessageBoxes, PrivacyConsentOkWorksOnlyWhileTheAgreementIsTicked) {
    int recorded = 0;
    int agreed = 0;
    UI::UiNeighbours::Installed().AgreePrivacyConsent = [&recorded] { ++recorded; };
    UI::PrivacyConsentPopup* window = UI::PrivacyConsentPopup::Show([&agreed] { ++agreed; });
    ASSERT_NE(window, nullptr);
    // The reference turns false once the window is destroyed, which the raw pointer can't show.
    const platform::Ref<UI::PrivacyConsentPopup> ref(window);
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
    driver_->AdvanceFrames(1);
    const std::string root = "PrivacyConsentPopup/Panel/";
    // The click's own result is ignored here: whether or not it lands, the action must not run.
    driver_->ClickNode(root + "Ok");
    EXPECT_EQ(agreed, 0);
    // Two clicks tick the agreement and clear it again, so OK is still refused; the third click
    // below leaves it ticked.
    ASSERT_TRUE(driver_->ClickNode(root + "Agree"));
    ASSERT_TRUE(driver_->ClickNode(root + "Agree"));
    driver_->ClickNode(root + "Ok");
    EXPECT_EQ(agreed, 0);
    ASSERT_TRUE(driver_->ClickNode(root + "Agree"));
    EXPECT_TRUE(ShownAt(root + "Ok/Enable"));
    ASSERT_TRUE(driver_->ClickNode(root + "Ok"));
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(recorded, 1);
    // The window is destroyed by the end of this frame, so it must not be used through the raw
    // pointer any more.
    driver_->AdvanceFrames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
