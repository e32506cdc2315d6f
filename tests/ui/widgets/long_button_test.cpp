/*
 * Drives a LongButton with simulated presses on a clock the tests advance themselves. The fixture
 * builds the button on the popup canvas and wires its three events to counters and to a list of
 * repeat times, and each test presses, advances time and compares the list with the expected
 * waits. Repeat times are relative to the press, so Press must run before any of them is read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/support/app_ui_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/long_button.h"

namespace {

class HoldToRepeat : public AppUiFixture {
protected:
    HoldToRepeat() {
        platform::RectTransform& rect = platform::CreateUiNode("Hold", &GameManager::Instance().PopupCanvas->Owner());
        rect.SetSizeDelta({300, 120});
        rect.Owner().AddComponent<platform::Image>();
        button_ = &rect.Owner().AddComponent<UI::LongButton>();
        // Each repeat is stored as seconds since the press, so the tests can compare waits without
        // knowing the absolute clock time.
        button_->_onLongClick.AddListener([this] { repeats_.push_back(loop_.GetClock().Time() - pressedAt_); });
        button_->_onClickEnd.AddListener([this] { ++ends_; });
        button_->onClick.AddListener([this] { ++clicks_; });
        driver_->AdvanceFrames(1);
    }

    void Press() {
        driver_->PointerDown(*driver_->CenterOf("PopupCanvas/Hold"));
        pressedAt_ = loop_.GetClock().Time();
    }
    void Release() { driver_->PointerUp(*driver_->CenterOf("PopupCanvas/Hold")); }

    UI::LongButton* button_ = nullptr;
    std::vector<double> repeats_;
    double pressedAt_ = 0;
    int ends_ = 0;
    int clicks_ = 0;
};

TEST_F(HoldToRepeat, AHoldRepeatsAfterShorterAndShorterWaitsAndTheReleaseEndsIt) {
    Press();
    driver_->AdvanceSeconds(1.2);
    // The first wait is 0.5 s and the second 0.45 s, giving repeats at 0.5 and 0.95 s; a third
    // within 1.2 s would fail here.
    ASSERT_EQ(repeats_.size(), 2u);
    EXPECT_NEAR(repeats_[0], 0.5, 0.034);
    EXPECT_NEAR(repeats_[1], 0.95, 0.034);
    Release();
    EXPECT_EQ(ends_, 1);
    // A release after a long hold still counts as one ordinary click.
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(button_->PointerDown());
    driver_->AdvanceSeconds(1);
    EXPECT_EQ(repeats_.size(), 2u);
}

TEST_F(HoldToRepeat, TheWaitShrinksToTheShortestOne) {
    Press();
    driver_->AdvanceSeconds(5);
    ASSERT_GT(repeats_.size(), 12u);
    // The size check above must stop the test on failure, because this line reads the last two
    // entries.
    const double lastGap = repeats_.back() - repeats_[repeats_.size() - 2];
    EXPECT_NEAR(lastGap, 0.05, 0.02);
}

TEST_F(HoldToRepeat, NothingRepeatsWhilePlayTimeIsStoppedOrTheButtonTakesNoClicks) {
    UI::UiNeighbours::Installed().PlayTimeDeltaTime = [] { return 0.0f; };
    Press();
    driver_->AdvanceSeconds(1);
    EXPECT_TRUE(repeats_.empty());
    UI::UiNeighbours::Installed().PlayTimeDeltaTime = {};
    button_->SetInteractable(false);
    driver_->AdvanceSeconds(1);
    EXPECT_TRUE(repeats_.empty());
    button_->SetInteractable(true);
    // 0.55 s lies between the first repeat at 0.5 s and the second at 0.95 s, so exactly one
    // repeat shows that the blocked time was not counted towards the wait.
    driver_->AdvanceSeconds(0.55);
    EXPECT_EQ(repeats_.size(), 1u);
}

}  // namespace
