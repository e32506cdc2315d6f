/*
 * Tests two parts of the pass screens: the index at which the growth fund track starts, and the
 * package carousel with its arrows, dots and cross-fade. The fund test builds its rows and page
 * record in memory and calls the view's static function directly. The carousel tests share a
 * fixture that adds a season, puts the panel's template under a canvas, and reads nodes back by
 * path while the driver moves time on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/static_data/growth_fund_tables.h"
#include "lobby/screens/pass/growth_found_reward_view.h"
#include "lobby/screens/pass/pass_package_panel.h"
#include "lobby/screens/pass/season_pass_popup.h"
#include "lobby/screens/shop/shop_screen_fixture.h"
#include "platform/ui/ui_node.h"
#include "player/db/growth_found.h"

namespace {

using QARVO::Lobby::MainView::PassPackagePanel;
using QARVO::Lobby::Pass::GrowthFoundRewardView;
using QARVO::Model::DB::GrowthFound;
using QARVO::StaticData::GrowthFoundRewardInfo;

// A page of levels 1 to 30, claimed on every row up to `claimedUpTo`, with the gaps given.
struct FundCase {
    const char* name;
    int32_t accountLevel;
    int32_t claimedUpTo;
    std::vector<int32_t> epicGaps;
    int jump;
};

TEST(GrowthFundTrack, JumpsToTheFirstLevelWithSomethingToClaim) {
    // The rows vector holds plain pointers, so the owning one must live as long; the pointer is
    // taken before the move, which leaves row null.
    std::vector<std::unique_ptr<GrowthFoundRewardInfo>> owned;
    std::vector<const GrowthFoundRewardInfo*> rows;
    for (int32_t level = 1; level <= 30; ++level) {
        auto row = std::make_unique<GrowthFoundRewardInfo>();
        row->Page = 1;
        row->Level = level;
        rows.push_back(row.get());
        owned.push_back(std::move(row));
    }
    // The jump is an index into rows, one below the level: level 4 with its epic reward open gives
    // 3. With nothing left to claim the track goes to the last reached row, level 12 giving 11,
    // and -1 means that no row is reached.
    const std::vector<FundCase> cases = {
        {"level 12, all claimed up to 12", 12, 12, {}, 11},
        {"level 12, epic row of level 4 open", 12, 12, {4}, 3},
        {"level 12, nothing claimed", 12, 0, {}, 0},
        {"level 0, no row reached", 0, 0, {}, -1},
    };
    for (const FundCase& c : cases) {
        GrowthFound page(1);
        for (int32_t level = 1; level <= c.claimedUpTo; ++level) {
            page.RewardedCommon.push_back(level);
            page.RewardedUnique.push_back(level);
            // A gap level is missing from the epic list alone, so one open reward out of three is
            // enough to make its row the target.
            if (std::find(c.epicGaps.begin(), c.epicGaps.end(), level) == c.epicGaps.end()) page.RewardedEpic.push_back(level);
        }
        EXPECT_EQ(GrowthFoundRewardView::FirstJumpIndex(page, rows, c.accountLevel), c.jump) << c.name;
    }
}

class PassCarousel : public ShopScreenFixture {
protected:
    PassCarousel() { AddSeason(); }

    PassPackagePanel& Panel() {
        platform::SceneObject* canvas = &MakeRootCanvas("Lobby", 10).Owner();
        auto* panel = platform::UiTemplates::Find("Lobby/PassPackagePanel")->Instantiate<PassPackagePanel>(canvas);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static bool Shown(PassPackagePanel& panel, const char* path) { return platform::FindNode(panel.Owner(), path)->ActiveSelf(); }
    static float Alpha(PassPackagePanel& panel, int page) {
        return panel.Elements()[static_cast<size_t>(page)]->Owner().GetComponent<platform::CanvasGroup>()->Alpha();
    }
    static platform::Color Dot(PassPackagePanel& panel, int i) {
        return platform::FindNode(panel.Owner(), ("Dots/Dot" + std::to_string(i)).c_str())->GetComponent<platform::Image>()->GetColor();
    }
};

TEST_F(PassCarousel, StartsOnTheSeasonPassAndPagesWithACrossFade) {
    PassPackagePanel& panel = Panel();
    panel.InitPackages();
    driver_->AdvanceFrames(2);
    EXPECT_EQ(panel.CurrentIndex(), 0);
    EXPECT_TRUE(Shown(panel, "Pages/SeasonPass"));
    EXPECT_FALSE(Shown(panel, "Pages/MonthlyPass"));
    EXPECT_FALSE(Shown(panel, "Left"));
    EXPECT_TRUE(Shown(panel, "Right"));
    EXPECT_EQ(Dot(panel, 0), (platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(Dot(panel, 1), (platform::Color{0.5f, 0.5f, 0.5f, 1}));

    ASSERT_TRUE(driver_->ClickNode("Lobby/PassPackagePanel/Right"));
    EXPECT_EQ(panel.CurrentIndex(), 1);
    EXPECT_EQ(Dot(panel, 1), (platform::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Shown(panel, "Left"));
    EXPECT_TRUE(Shown(panel, "Pages/MonthlyPass"));
    // After 0.25 s the old page is already off while the new one is still partly transparent; at
    // 0.5 s the new page has full alpha.
    driver_->AdvanceSeconds(0.25);
    EXPECT_FALSE(Shown(panel, "Pages/SeasonPass"));
    EXPECT_LT(Alpha(panel, 1), 1.0f);
    driver_->AdvanceSeconds(0.25);
    EXPECT_FLOAT_EQ(Alpha(panel, 1), 1.0f);

    // This call leaves the index on 1, so the click below starts from page 1 and turns to the page
    // where Right goes away.
    panel.ChangePage(1, 3);
    EXPECT_EQ(panel.CurrentIndex(), 1);
    ASSERT_TRUE(driver_->ClickNode("Lobby/PassPackagePanel/Right"));
    EXPECT_FALSE(Shown(panel, "Right"));
}

TEST_F(PassCarousel, TheSeasonPassBannerOpensItsPopup) {
    PassPackagePanel& panel = Panel();
    panel.InitPackages();
    driver_->AdvanceFrames(2);
    ASSERT_TRUE(driver_->ClickNode("Lobby/PassPackagePanel/Pages/SeasonPass"));
    EXPECT_TRUE(WaitUntil([] { return UI::BasePopup::LastPopup() != nullptr; }, "a popup on top"));
}

}  // namespace
