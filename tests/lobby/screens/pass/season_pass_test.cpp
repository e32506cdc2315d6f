/*
 * Tests the season pass: the header's level arithmetic on its own, then the popup with its reward
 * track, claims and point purchase. The fixture adds a five-level season and installs claim and
 * purchase hooks that only note the call, so a claim changes no record by itself. A test sets the
 * player's record first and opens the popup over it; after a claim it must write the new record
 * and send the receive event to see the cells redrawn.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/season_pass_tables.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "lobby/screens/pass/season_pass_header.h"
#include "lobby/screens/pass/season_pass_popup.h"
#include "lobby/screens/shop/shop_screen_fixture.h"
#include "platform/ui/ui_node.h"
#include "player/db/season_pass.h"
#include "ui/message_box/message_box.h"

namespace {

using QARVO::Lobby::Pass::SeasonPassHeader;
using QARVO::Lobby::Pass::SeasonPassRewardElement;
using QARVO::Lobby::Shop::SeasonPassPopup;
using QARVO::Model::DB::SeasonPass;

// A season of five levels at 100, 250, 450, 700 and 1000 points.
class SeasonPassTest : public ShopScreenFixture {
protected:
    SeasonPassTest() {
        AddSeason();
        auto& hooks = QARVO::Lobby::Shop::ShopScreenNeighbours::Installed();
        hooks.RewardSeasonPassReward = [this](const QARVO::StaticData::SeasonPassRewardInfo* row, bool premium) {
            claims_.push_back(std::string(premium ? "premium " : "free ") + std::to_string(row->Level()));
        };
        hooks.PurchaseSeasonPassPoint = [this](std::shared_ptr<SeasonPass> pass, const QARVO::StaticData::SeasonPassInfo*) {
            // A purchase asked for without a record is noted as -1, which can't be mistaken for a
            // total of 0 or more points.
            pointBuys_.push_back(pass ? pass->PassPoint : -1);
        };
    }

    static const QARVO::StaticData::SeasonPassInfo& Season() { return *(*StaticInfo::Instance().SeasonPassInfo)[1]; }

    // Builds a fresh record for season 1 and puts it in the player's data; the lists hold the
    // levels already claimed on the free and premium sides.
    static std::shared_ptr<SeasonPass> Record(int64_t points, std::vector<int32_t> common = {}, std::vector<int32_t> premium = {}) {
        auto pass = std::make_shared<SeasonPass>(1);
        pass->PassPoint = points;
        pass->RewardedCommon = std::move(common);
        pass->RewardedPremium = std::move(premium);
        MyInfo::SeasonPasses().Set(1, pass);
        return pass;
    }

    SeasonPassPopup* Open() {
        SeasonPassPopup::Show();
        EXPECT_TRUE(WaitUntil([] { return SeasonPassPopup::Instance != nullptr; }, "the season pass popup"));
        driver_->AdvanceSeconds(1);
        return SeasonPassPopup::Instance;
    }
    static SeasonPassRewardElement* CellAt(SeasonPassPopup& popup, int index) {
        auto* cell = popup.RewardView()->Scroller()->GetCellViewAtDataIndex(index);
        return dynamic_cast<SeasonPassRewardElement*>(cell);
    }
    static platform::SceneObject& In(SeasonPassRewardElement& cell, const char* path) { return *platform::FindNode(cell.Owner(), path); }
    static std::string HeaderText(const char* node) {
        return platform::FindNodeInScene(std::string("PopupCanvas/SeasonPassPopup/Panel/Top/") + node)->GetComponent<::QvText>()->GetText();
    }

    std::vector<std::string> claims_;
    std::vector<int64_t> pointBuys_;
};

// The level shown is the one the points reach, 0 before the first row.
TEST_F(SeasonPassTest, TheHeaderCountsFromLevelZeroTowardsTheNextLevel) {
    struct Case {
        int64_t points;
        int32_t level;
        int32_t inLevel;
        int32_t target;
        bool canBuy;
    };
    // InLevel counts from the level's own threshold and Target is the gap to the next one: 300
    // points lie 50 past level 2 at 250, and 450 - 250 gives 200. At 1000 points the last
    // threshold is met, yet the header stays on level 4 with a full 300 of 300 and no more points
    // to buy.
    const std::vector<Case> cases = {
        {0, 0, 0, 100, true}, {99, 0, 99, 100, true}, {100, 1, 0, 150, true}, {300, 2, 50, 200, true},
        {699, 3, 249, 250, true}, {1000, 4, 300, 300, false},
    };
    for (const Case& c : cases) {
        const SeasonPassHeader header = SeasonPassHeader::Of(*Record(c.points), Season());
        EXPECT_EQ(header.LevelText, c.level) << c.points;
        EXPECT_EQ(header.InLevel, c.inLevel) << c.points;
        EXPECT_EQ(header.Target, c.target) << c.points;
        EXPECT_EQ(header.CanBuyPoints(), c.canBuy) << c.points;
    }
}

TEST_F(SeasonPassTest, ANewPlayerSeesLevelZeroAndNothingClaimable) {
    // No record at all, rather than one with 0 points, still has to read as level 0 with 0 of 100.
    MyInfo::SeasonPasses().Clear();
    SeasonPassPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(HeaderText("LevelBadge/Level"), "0");
    EXPECT_EQ(HeaderText("Points"), "0/100");
    SeasonPassRewardElement* first = CellAt(*popup, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(In(*first, "Plate/Lock").ActiveSelf());
    EXPECT_FALSE(In(*first, "Free/Glow").ActiveSelf());
    EXPECT_EQ(popup->RewardView()->JumpedTo(), 0);
    EXPECT_FLOAT_EQ(popup->RewardView()->Bar()->Owner().GetComponent<platform::RectTransform>()->SizeDelta().x, 1200);
}

// Reached rows breathe and are claimed by a tap on their reward; the receive buttons never take taps.
TEST_F(SeasonPassTest, AReachedLevelIsClaimedByATapOnItsReward) {
    // 300 points reach levels 1 and 2. On level 1 the free reward is open and the premium one
    // already taken, so one cell shows both states.
    Record(300, {}, {1});
    SeasonPassPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    SeasonPassRewardElement* first = CellAt(*popup, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(In(*first, "Free/Glow").ActiveSelf());
    EXPECT_FALSE(In(*first, "Premium/Glow").ActiveSelf());
    EXPECT_FALSE(In(*first, "Free/Receive").GetComponent<UI::QvButton>()->Interactable());
    EXPECT_TRUE(In(*first, "Free/Receive").GetComponent<UI::QvButton>()->Enabled());
    EXPECT_TRUE(In(*first, "Premium/Reward/Layout/Received").ActiveSelf());
    first->FreeReward()->Owner().GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(claims_, (std::vector<std::string>{"free 1"}));

    // The hook only noted the claim, so the test plays the answer: it stores the record with level
    // 1 claimed and then sends the event. In the other order the cells would redraw from the old
    // record.
    Record(300, {1}, {1});
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnSeasonPassReceive);
    first = CellAt(*popup, 0);
    EXPECT_TRUE(In(*first, "Free/Reward/Layout/Received").ActiveSelf());
    EXPECT_FALSE(In(*first, "Free/Glow").ActiveSelf());
}

// With level 5 reached and everything up to level 3 claimed but the free row of level 2, the track
// jumps to data index 2.
TEST_F(SeasonPassTest, TheTrackJumpsToTheFirstUnclaimedLevel) {
    Record(1000, {1, 3}, {1, 2, 3});
    SeasonPassPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->RewardView()->JumpedTo(), 2);
    // 1000 points are the header's top case: level 4 and nothing left to buy, so the buy button is
    // hidden.
    EXPECT_EQ(HeaderText("LevelBadge/Level"), "4");
    EXPECT_FALSE(platform::FindNodeInScene("PopupCanvas/SeasonPassPopup/Panel/Top/BuyPoints")->ActiveSelf());
}

TEST_F(SeasonPassTest, BuyingPointsAsksFirstForTheJewelPrice) {
    Record(120);
    SeasonPassPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/SeasonPassPopup/Panel/Top/BuyPoints"));
    auto* box = dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(platform::FindNode(box->Owner(), "Panel/Message")->GetComponent<::QvText>()->GetText().find("3,000"), std::string::npos);
    box->OnOkButtonDown();
    // The hook gets the player's own record, known by its 120 points, and gets it once.
    EXPECT_EQ(pointBuys_, (std::vector<int64_t>{120}));
}

TEST_F(SeasonPassTest, ClosesAtOnceOutsideEverySeason) {
    GameManager::Instance().SetServerUtcTime(platform::DateTime{2026, 7, 2, 0, 0, 0, platform::DateTimeKind::Utc}, 0);
    // Show is called directly, because Open expects an Instance to appear; here no popup may be
    // left after ten frames.
    SeasonPassPopup::Show();
    driver_->AdvanceFrames(10);
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
}

TEST_F(SeasonPassTest, GoldenTrack) {
    // The record gives the picture three states: premium level 1 taken, the other rewards up to
    // level 2 open, and levels 3 to 5 not reached.
    Record(300, {}, {1});
    MakeBackdrop();
    ASSERT_NE(Open(), nullptr);
    ExpectScreen("season_pass_popup");
}

}  // namespace
