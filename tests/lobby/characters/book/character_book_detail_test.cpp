/*
 * Tests what the book shows for single characters: the grid slot of an owned and an unowned one,
 * and the option and achievement tabs of the character page. SetUp loads six characters, each test
 * sets the player's characters and progress, and the page is reached through the grid. The page
 * reads the player's state when it is opened or refreshed, so changes made while it is open are
 * followed by a new selection or RefreshData.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_fixture.h"
#include "player/db/progress_helper.h"
#include "ui/visual/color_constant.h"

namespace {

using QARVO::Lobby::Book::BookPopup;
using QARVO::Lobby::Book::CharacterBookAchievementCellView;
using QARVO::Lobby::Book::CharacterBookInfoPanel;
using QARVO::Model::DB::Progress;
using QARVO::Model::DB::ProgressHelper;

class CharacterBookDetailTest : public BookFixture {
protected:
    // Runs before each test body, so characters are given to the player only after the design is
    // loaded.
    void SetUp() override { LoadBook(6); }

    // The character's page, opened from its grid slot with every fly-in run.
    CharacterBookInfoPanel* OpenPage(const std::string& id) {
        // Gives null when the popup or the slot is missing, so the calling test stops at its own
        // assert.
        popup = OpenBook();
        if (!popup) return nullptr;
        auto* grid = CharacterGrid(*popup);
        auto* slot = grid->SlotOf(id);
        if (!slot) return nullptr;
        slot->OnClick_Slot();
        driver_->AdvanceFrames(60);
        return grid->InfoPanel();
    }

    // Set by OpenPage only; tests that need just the grid keep the popup in a local variable.
    BookPopup* popup = nullptr;
};

TEST_F(CharacterBookDetailTest, AnUnownedCharacterIsGreyWithoutStarsLevelOrBadgeAndAnOwnedOneShowsThem) {
    Own("2", 4, 12);
    BookPopup* book = OpenBook();
    ASSERT_NE(book, nullptr);
    auto* grid = CharacterGrid(*book);
    const auto* owned = grid->SlotOf("2");
    const auto* stranger = grid->SlotOf("3");
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(stranger, nullptr);

    // An unowned character keeps its slot and picture, but the picture is tinted grey and the glow
    // is made invisible through its alpha, while stars and level text are switched off as objects.
    EXPECT_EQ(stranger->CharacterImage()->GetColor(), UI::ColorConstant::Gray);
    EXPECT_FALSE(stranger->Stars()->Owner().ActiveSelf());
    EXPECT_FALSE(stranger->LevelText()->Owner().ActiveSelf());
    EXPECT_EQ(stranger->BackGlow()->GetColor().a, 0);
    EXPECT_TRUE(stranger->Badge()->RedDotTypeName().empty());

    EXPECT_EQ(owned->CharacterImage()->GetColor(), platform::Color::White());
    EXPECT_TRUE(owned->Stars()->Owner().ActiveSelf());
    EXPECT_EQ(owned->LevelText()->GetText(), "Lv.12");
    EXPECT_EQ(owned->BackGlow()->GetColor().a, 1);
    // The badge is tied to one character by a name ending in its id. The unowned slot has an empty
    // name instead, so no mark can light it.
    EXPECT_EQ(owned->Badge()->RedDotTypeName(), "Book_Char_2");
}

// Rows: rank 1 at the rank-1 cap (20), rank 3 and rank 6 at the rank-0 cap (10, the cap of a rank
// without a row). Only the last row reached is open.
TEST_F(CharacterBookDetailTest, OnlyTheLastCollectionRowReachedIsOpen) {
    // openIndex is the position of the single open row among the three, or -1 for none.
    struct Case {
        const char* name;
        bool owned;
        uint8_t rank;
        int32_t level;
        int openIndex;
    };
    // Level 19 misses the cap of 20 by one, so no row opens; level 20 opens row 0. Rank 4 at level
    // 10 has passed the rank 3 row but not the rank 6 one, so row 1 is open and row 0 is closed
    // again.
    const std::vector<Case> cases = {{"not owned: rank 0, level 1", false, 0, 1, -1},
                                     {"rank 1 below its cap", true, 1, 19, -1},
                                     {"rank 1 at its cap", true, 1, 20, 0},
                                     {"rank 4 at level 10", true, 4, 10, 1},
                                     {"rank 6", true, 6, 20, 2}};
    BookPopup* book = OpenBook();
    ASSERT_NE(book, nullptr);
    auto* grid = CharacterGrid(*book);
    const CharacterData* gale = StaticInfo::Instance().Characters().Get("6");
    ASSERT_NE(gale, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so the first case really has no character and later ones do not inherit
        // the rank and level of the case before.
        MyInfo::Characters().Remove("6");
        if (c.owned) Own("6", c.rank, c.level);
        grid->OnSelectSlot(*gale);
        CharacterBookInfoPanel* page = grid->InfoPanel();
        // For an unowned character the page still has a character to show, with rank 0 and level
        // 1.
        EXPECT_EQ(page->ShownCharacter()->Rank, c.rank);
        EXPECT_EQ(page->ShownCharacter()->Level, c.level);
        const auto& elements = page->OptionView()->OptionElements();
        ASSERT_EQ(elements.size(), 3u);
        // The index is cast to a signed number because openIndex can be -1, which then equals no
        // index and expects every row closed.
        for (size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i]->IsOpen(), static_cast<int>(i) == c.openIndex) << i;
        // Back to the grid, so the next case opens the page anew with the changed character.
        grid->Close();
    }
    // The portraits of the higher ranks finish loading before the content goes.
    EXPECT_TRUE(WaitUntil(test_support::NothingInFlight, "the portraits of the higher ranks"));
}

TEST_F(CharacterBookDetailTest, OpeningTheOptionTabClearsTheNewOptionMarkForGood) {
    Own("5", 1, 20);
    // The mark is set before the page opens, so the badge is already lit while the Info tab is
    // shown.
    ProgressHelper::AddNewOptionCharacter("5");
    CharacterBookInfoPanel* page = OpenPage("5");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->OptionBadge()->IsLit());
    page->OnClick_BookCategoryTab(BookInfoType::Option);
    EXPECT_EQ(page->TabType(), BookInfoType::Option);
    EXPECT_FALSE(page->OptionBadge()->IsLit());
    // The mark is gone from the stored progress and not just from the badge. That is why the
    // refresh below does not light it again.
    EXPECT_FALSE(ProgressHelper::HasNewOptionCharacter("5"));
    EXPECT_TRUE(page->OptionView()->Owner().ActiveSelf());
    EXPECT_FALSE(page->InfoView()->Owner().ActiveSelf());
    page->RefreshData();
    EXPECT_FALSE(page->OptionBadge()->IsLit());
}

// The target is the rewarded value plus 5, but at most 20 * 5 = 100. With 95 rewarded the target
// is 100, so 99 shows "99/100"; with 100 rewarded it stays at 100 and the cell counts as received.
TEST_F(CharacterBookDetailTest, AchievementTargetsStepByTheCountUpToTwentySteps) {
    struct Case {
        const char* name;
        uint64_t value;
        uint64_t rewarded;
        std::string count;
        bool claimable;
        bool received;
    };
    // Count 5: at most 20 steps, a target of 100.
    const std::vector<Case> cases = {{"nothing yet", 0, 0, "0/5", false, false},
                                     {"one step ready", 7, 0, "5/5", true, false},
                                     {"the last step", 99, 95, "99/100", false, false},
                                     {"every step rewarded", 130, 100, "130/100", false, true}};
    CharacterBookInfoPanel* page = OpenPage("4");
    ASSERT_NE(page, nullptr);
    const auto& cells = page->AchievementView()->Cells();
    ASSERT_FALSE(cells.empty());
    const auto* row = StaticInfo::Instance().CharacterAchievementInfo->Item("CharAch_LevelUp_Char", false);
    ASSERT_NE(row, nullptr);
    CharacterBookAchievementCellView& cell = *cells.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The progress is handed straight to the cell and never stored in MyInfo, so one cell can
        // run through all cases without a page refresh.
        Progress progress("LevelUp_Char", c.value);
        progress.RewardedValue = c.rewarded;
        // SetData reports whether a reward can be claimed, which must agree with the button's
        // state below.
        EXPECT_EQ(cell.SetData(*page->ShownCharacter(), *row, progress), c.claimable);
        EXPECT_EQ(cell.ProgressCount()->GetText(), c.count);
        EXPECT_EQ(cell.RewardButton()->Enabled(), c.claimable);
        EXPECT_EQ(cell.RewardButton()->Interactable(), c.claimable);
        EXPECT_EQ(cell.Reward()->IsReceived(), c.received);
    }
    // A search from the back limited to position 0 is a test for the prefix alone.
    EXPECT_EQ(cell.MissionName()->GetText().rfind("Ember - ", 0), 0u);
}

TEST_F(CharacterBookDetailTest, AClaimableAchievementMovesToTheTopOfTheListAndLightsTheTab) {
    CharacterBookInfoPanel* page = OpenPage("1");
    ASSERT_NE(page, nullptr);
    const auto& cells = page->AchievementView()->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Owner().SiblingIndex(), 0u);
    EXPECT_FALSE(page->AchievementBadge()->IsLit());

    const auto* second = StaticInfo::Instance().CharacterAchievementInfo->Item("CharAch_RankUp_Char", false);
    ASSERT_NE(second, nullptr);
    // The key joins the achievement row with character "1", so the progress counts for this
    // character only. The rank-up row has a count of 1, so a value of 1 is enough to claim.
    const std::string key = CharacterBookAchievementCellView::ProgressKey(*second, "1");
    MyInfo::Progresses().Set(key, std::make_shared<Progress>(key, 1));
    page->RefreshData();
    // Cells() keeps its order; only the place among the siblings changes. The second cell
    // therefore moves to sibling 0 and pushes the first to 1.
    EXPECT_EQ(cells[1]->Owner().SiblingIndex(), 0u);
    EXPECT_EQ(cells[0]->Owner().SiblingIndex(), 1u);
    EXPECT_TRUE(page->AchievementView()->HasCompletable());
    EXPECT_TRUE(page->AchievementBadge()->IsLit());
}

}  // namespace
