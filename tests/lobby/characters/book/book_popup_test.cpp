/*
 * Tests the collection book popup as a whole: which grid is shown, how the character rows are
 * filled, how tabs switch, and how a character or monster page opens over its grid and closes
 * again. Each test loads a design of a chosen size, opens the popup and drives it through its
 * click handlers, with frames advanced wherever a fade or fly-in has to finish. The two grids
 * exist side by side, and the alpha of their canvas groups tells which one is visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_fixture.h"
#include "platform/ui/canvas_group.h"

namespace {

using QARVO::Lobby::Book::BookPopup;
using QARVO::Lobby::Book::CharacterBookSlotRowElement;

class BookPopupTest : public BookFixture {};

// A view without a canvas group gives -1, which matches neither the 0 nor the 1 the tests expect,
// so a missing group fails the check instead of passing as hidden.
float AlphaOf(const QARVO::Lobby::Book::AbstractBookListView& view) {
    const auto* group = view.Owner().GetComponent<platform::CanvasGroup>();
    return group ? group->Alpha() : -1;
}

TEST_F(BookPopupTest, OpensOnTheCharacterGridWithBothGridsBuilt) {
    LoadBook(6);
    BookPopup* popup = OpenBook();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TabType(), BookCategoryType::Character);
    ASSERT_NE(CharacterGrid(*popup), nullptr);
    ASSERT_NE(MonsterGrid(*popup), nullptr);
    EXPECT_EQ(CharacterGrid(*popup)->Entries().size(), 6u);
    // The expected number comes from the loaded store, so a change in the shipped monsters does
    // not break the test.
    EXPECT_EQ(MonsterGrid(*popup)->Entries().size(), StaticInfo::Instance().Monsters().Values().size());
    EXPECT_FLOAT_EQ(AlphaOf(*CharacterGrid(*popup)), 1);
    EXPECT_FLOAT_EQ(AlphaOf(*MonsterGrid(*popup)), 0);
}

// Rows hold five slots, so 12 characters need three rows of 5, 5 and 2. The last row, at data
// index 2, keeps its full width and fills the three spare slots with locks.
TEST_F(BookPopupTest, TwelveCharactersFillThreeRowsAndTheLastShowsTwoAndThreeLocks) {
    LoadBook(12);
    BookPopup* popup = OpenBook();
    ASSERT_NE(popup, nullptr);
    auto* grid = CharacterGrid(*popup);
    platform::VirtualList* scroller = grid->Scroller();
    ASSERT_EQ(scroller->NumberOfCells(), 3);
    // The rows pop in one after another: 15 slots of 0.2 s each.
    driver_->AdvanceFrames(200);
    auto* last = dynamic_cast<CharacterBookSlotRowElement*>(scroller->GetCellViewAtDataIndex(2));
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->Width(), 5u);
    for (size_t i = 0; i < last->Width(); ++i) {
        SCOPED_TRACE(i);
        const auto* slot = last->GetElement(i);
        // Slots 0 and 1 hold the eleventh and twelfth character; 2 to 4 have no character and must
        // show the lock.
        const bool filled = i < 2;
        EXPECT_EQ(slot->CharacterInfo() != nullptr, filled);
        EXPECT_EQ(slot->ShowsLock(), !filled);
        EXPECT_FLOAT_EQ(slot->CanvasGroup()->Alpha(), 1) << "every slot ends up visible after the pop-in";
    }
}

TEST_F(BookPopupTest, TheTabsSwitchTheGridsAndTheShownTabDoesNothing) {
    LoadBook(6);
    BookPopup* popup = OpenBook();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_BookCategoryTab(BookCategoryType::Monster);
    EXPECT_EQ(popup->TabType(), BookCategoryType::Monster);
    EXPECT_FLOAT_EQ(AlphaOf(*MonsterGrid(*popup)), 1);
    EXPECT_FLOAT_EQ(AlphaOf(*CharacterGrid(*popup)), 0);
    // A second click on the shown tab must leave the monster grid selected, not toggle back or
    // clear the selection.
    popup->OnClick_BookCategoryTab(BookCategoryType::Monster);
    EXPECT_EQ(popup->SelectedView(), MonsterGrid(*popup));
    // Index 0 is the character tab and index 1 the monster tab. The enabled button marks the tab
    // being shown.
    EXPECT_TRUE(popup->TabButtons()[1]->TabButton()->Enabled());
    EXPECT_FALSE(popup->TabButtons()[0]->TabButton()->Enabled());
}

// The back key and the close button both go through the popup's close.
TEST_F(BookPopupTest, ClosingWithADetailPageOpenClosesThePageFirst) {
    struct Case {
        const char* name;
        BookCategoryType category;
    };
    for (const Case& c : std::vector<Case>{{"character", BookCategoryType::Character}, {"monster", BookCategoryType::Monster}}) {
        SCOPED_TRACE(c.name);
        // The popup is closed at the end of each round, so the second round loads the design and
        // opens a new one.
        LoadBook(6);
        BookPopup* popup = OpenBook();
        ASSERT_NE(popup, nullptr);
        popup->OnClick_BookCategoryTab(c.category);
        // The two grids have no common type here that offers the page, so each category is handled
        // in its own branch.
        if (c.category == BookCategoryType::Character) {
            auto* grid = CharacterGrid(*popup);
            grid->OnSelectSlot(*grid->Entries().front());
            EXPECT_TRUE(grid->IsInfoOpen());
        } else {
            auto* grid = MonsterGrid(*popup);
            grid->OnSelectSlot(*grid->Entries().front());
            EXPECT_TRUE(grid->IsInfoOpen());
        }
        driver_->AdvanceFrames(60);
        // The same call is made twice with different results: the first takes away only the page
        // and leaves the popup on top, the second closes the popup and leaves none open.
        UI::BasePopup::ClosePopup();
        driver_->AdvanceFrames(2);
        ASSERT_EQ(UI::BasePopup::LastPopup(), popup) << "the first back only closes the page";
        const bool open = c.category == BookCategoryType::Character ? CharacterGrid(*popup)->IsInfoOpen() : MonsterGrid(*popup)->IsInfoOpen();
        EXPECT_FALSE(open);
        UI::BasePopup::ClosePopup();
        driver_->AdvanceFrames(2);
        EXPECT_EQ(UI::BasePopup::LastPopup(), nullptr);
    }
}

TEST_F(BookPopupTest, ATapOnAGridSlotFliesTheCharacterIntoItsPage) {
    LoadBook(6);
    // Character "4" is owned at rank 2 and level 7.
    Own("4", 2, 7);
    BookPopup* popup = OpenBook();
    ASSERT_NE(popup, nullptr);
    auto* grid = CharacterGrid(*popup);
    auto* slot = grid->SlotOf("4");
    ASSERT_NE(slot, nullptr);
    slot->OnClick_Slot();
    auto* panel = grid->InfoPanel();
    ASSERT_TRUE(grid->IsInfoOpen());
    // The grid is hidden at once on the tap, while the page stays at alpha 0 until the flying
    // portrait arrives. Both are read before any frame runs, or the waiting state would be missed.
    EXPECT_FALSE(grid->Scroller()->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(panel->CharacterGroup()->Alpha(), 0) << "the page waits for the fly-in";
    driver_->AdvanceFrames(60);
    EXPECT_FLOAT_EQ(panel->CharacterGroup()->Alpha(), 1);
    EXPECT_EQ(panel->ShownCharacter()->Id, "4");
    EXPECT_EQ(panel->TabType(), BookInfoType::Info);
}

// The page's back arrow is not covered by the portrait that flew in, so a tap on it reaches it.
TEST_F(BookPopupTest, ATapOnThePagesBackArrowShowsTheGridAgain) {
    LoadBook(6);
    BookPopup* popup = OpenBook();
    ASSERT_NE(popup, nullptr);
    auto* grid = CharacterGrid(*popup);
    grid->OnSelectSlot(*grid->Entries().front());
    // Waits for the alpha itself rather than a fixed number of frames, so the arrow is tapped only
    // once the page is fully visible.
    ASSERT_TRUE(WaitUntil([grid] { return grid->InfoPanel()->CharacterGroup()->Alpha() >= 1; }, "the page fading in"));
    // Clicks through the scene by node path instead of calling a handler, since the point is
    // whether the tap gets to the arrow. The path must follow the prefab's node names.
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/BookPopup/Panel/Views/Character/Info/Page/Back"));
    EXPECT_FALSE(grid->IsInfoOpen());
    EXPECT_TRUE(grid->Scroller()->Owner().ActiveSelf());
    EXPECT_EQ(UI::BasePopup::LastPopup(), popup);
}

TEST_F(BookPopupTest, TheGridAndACharacterPageAsTheyLook) {
    MakeBackdrop();
    LoadBook(6);
    // One character at a higher rank, one at rank 1 with a higher level and four not owned put the
    // different slot looks into one picture.
    Own("2", 4, 12);
    Own("6", 1, 20);
    BookPopup* popup = OpenBook();
    ASSERT_NE(popup, nullptr);
    // Six characters make two rows of five slots; at 0.2 s a slot the pop-in lasts 2 s, longer
    // than the opening frames alone need to cover.
    driver_->AdvanceFrames(120);
    ExpectScreen("book_characters");
    auto* grid = CharacterGrid(*popup);
    grid->OnSelectSlot(*grid->Entries().front());
    driver_->AdvanceFrames(60);
    ExpectScreen("book_character_page");
    grid->InfoPanel()->OnClick_BookCategoryTab(BookInfoType::Option);
    driver_->AdvanceFrames(30);
    ExpectScreen("book_character_options");
    grid->InfoPanel()->OnClick_BookCategoryTab(BookInfoType::Achievement);
    driver_->AdvanceFrames(30);
    ExpectScreen("book_character_feats");
    // The character page is still open here, so this screen also covers leaving for the other tab
    // without closing the page first.
    popup->OnClick_BookCategoryTab(BookCategoryType::Monster);
    driver_->AdvanceFrames(30);
    ExpectScreen("book_monsters");
}

}  // namespace
