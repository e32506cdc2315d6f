/*
 * Checks the skill list in the character info popup: its entries, which of them are locked, where
 * it scrolls to, and which taps open its panel. The entries are rank numbers that start at -2,
 * while cells are looked up by index, so the index is the rank number plus 2. A lookup goes
 * through the scroller and depends on its position, so the tests let frames pass before they read
 * a cell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character_screens_fixture.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/info/character_skill_info_view.h"

namespace {

using QARVO::Lobby::CharacterPanel::Info::CharacterInfoPopup;
using QARVO::Lobby::CharacterPanel::Info::CharacterSkillInfoSlot;
using QARVO::Lobby::CharacterPanel::Info::CharacterSkillInfoView;
using QARVO::Lobby::CharacterPanel::Info::CharacterSkillSlot;

// The skill list of the character info popup over the shipped characters (three stages of each
// ability: entries for the rank numbers -2 to 6).
class SkillListTest : public CharacterScreensFixture {
protected:
    void SetUp() override { LoadDesign(); }

    CharacterInfoPopup* OpenInfo() {
        CharacterInfoPopup::Show(CharacterSlotType::Slot1, "");
        CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
        if (popup) driver_->AdvanceFrames(10);
        return popup;
    }

    // Gives null when the scroller has no view for the index or the view is of another type, so
    // callers assert on the result before they use it.
    static const CharacterSkillInfoSlot* EntryOf(CharacterSkillInfoView& list, int index) {
        return dynamic_cast<const CharacterSkillInfoSlot*>(list.Scroller()->GetCellViewAtDataIndex(index));
    }
};

TEST_F(SkillListTest, ARankZeroCharacterHasItsThreeBaseStagesOpenAndEveryRankStageLocked) {
    Own("4", 0, 3, 1);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    popup->OnClick_SkillSlot();
    ASSERT_TRUE(popup->IsSkillPanelShown());
    driver_->AdvanceFrames(30);
    CharacterSkillInfoView& list = *popup->GetCharacterSkillInfoView();
    EXPECT_EQ(list.Entries(), (std::vector<int32_t>{-2, -1, 0, 1, 2, 3, 4, 5, 6}));
    EXPECT_NE(EntryOf(list, 2), nullptr) << "the list opens on the entry of rank 0";
    // The entry of rank 0 has index 2, behind -2 and -1, so opening on it means the list is no
    // longer at its top.
    EXPECT_GT(list.Scroller()->ScrollPosition(), 0);
    struct Look {
        float normalizedPosition;
        std::vector<int> unlocked;
        std::vector<int> locked;
    };
    // The list is read at its two ends in turn. At position 0 the indices 0 to 2 are the entries
    // -2 to 0, open to a rank-0 character; at position 1 the indices 6 to 8 are the entries 4 to
    // 6, which are locked.
    for (const Look& look : std::vector<Look>{{0, {0, 1, 2}, {}}, {1, {}, {6, 7, 8}}}) {
        list.Scroller()->SetNormalizedScrollPosition(look.normalizedPosition);
        // A frame passes so that the scroller can place its cells for the new position before they
        // are looked up.
        driver_->AdvanceFrames(1);
        for (const int index : look.unlocked) {
            ASSERT_NE(EntryOf(list, index), nullptr) << index;
            EXPECT_FALSE(EntryOf(list, index)->IsLocked()) << index;
        }
        for (const int index : look.locked) {
            ASSERT_NE(EntryOf(list, index), nullptr) << index;
            EXPECT_TRUE(EntryOf(list, index)->IsLocked()) << index;
        }
    }
}

TEST_F(SkillListTest, TheRankUpPreviewScrollsToTheNextRanksStage) {
    Own("4", 2, 3, 1);
    GiveSouls("4", 100);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    CharacterSkillInfoView& list = *popup->GetCharacterSkillInfoView();
    // This tap only opens the preview, and the cancel at the end closes it again.
    popup->OnClick_RankUp();
    ASSERT_TRUE(popup->IsSkillPanelShown());
    driver_->AdvanceFrames(30);
    const float scrolled = list.Scroller()->ScrollPosition();
    EXPECT_GT(scrolled, 0) << "the rank-3 entry sits at 60 % of the view";
    // The character has rank 2, so the next stage is rank 3, at index 3 + 2 = 5.
    const auto* next = EntryOf(list, 5);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->FixedRank(), 3);
    popup->OnClick_CancelEnhance();
    EXPECT_FALSE(popup->IsSkillPanelShown());
}

TEST_F(SkillListTest, TheHeaderSkillSlotsTapOpenTheSkillPanelAndATooltipActionWinsOverTheTap) {
    Own("4", 4, 3, 1);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    CharacterSkillSlot* slot = popup->GetCharacterInfoView()->SkillSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->ShowsUltMark());
    slot->OnClick_Skill();
    EXPECT_TRUE(popup->IsSkillPanelShown());
    int tooltips = 0;
    // Once an action is set, the slot's tap goes to it instead of to the popup. The panel is still
    // open from the first tap, so the last check shows that the second one did not close it.
    slot->SetToolTipAction([&](platform::Image&, const std::string&, const std::string&) { ++tooltips; });
    slot->OnClick_Skill();
    EXPECT_EQ(tooltips, 1);
    EXPECT_TRUE(popup->IsSkillPanelShown()) << "only the tooltip action ran";
}

}  // namespace
