/*
 * Opens the drop-rate popup of a random box and reads back its list: the order of the sets, the
 * texts of each row, and what happens when a box has no sets. The boxes and their item sets come
 * from the design rows of the shared fixture, so the expected texts follow from the numbers there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/static_info.h"
#include "rewards_fixture.h"
#include "ui/reward_popups/random_reward_probability_popup.h"

namespace {

using UI::RandomRewardProbabilityPopup;

class ProbabilityPopupTest : public RewardsFixture {
protected:
    // The id must name a row of RandomRewardInfo, since the result of the lookup is dereferenced.
    // Returns null when the popup has already closed itself.
    RandomRewardProbabilityPopup* Open(const std::string& id) {
        RandomRewardProbabilityPopup::Show(*(*StaticInfo::Instance().RandomRewardInfo)[id]);
        // A box without sets closes its popup as soon as it is made, so this waits for the creation only.
        EXPECT_TRUE(WaitUntil([] { return !UI::BasePopup::CreatingPopup; }, "the creation of the drop-rate popup to end"));
        driver_->AdvanceFrames(2);
        return RandomRewardProbabilityPopup::Instance;
    }
};

TEST_F(ProbabilityPopupTest, SetsAreListedByGradeThenSubKey) {
    RandomRewardProbabilityPopup* popup = Open("gacha_random_parts");
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> order;
    for (const auto* set : popup->ItemDatas()) order.push_back(platform::EnumToString(set->Grade) + " " + std::to_string(set->SubKey));
    // The fixture adds the sets in the order 3, 1, 2, 4, so this order can only come from sorting:
    // higher grade first, then the smaller SubKey.
    EXPECT_EQ(order, (std::vector<std::string>{"Unique 2", "Unique 3", "Common 1", "Common 4"}));
}

TEST_F(ProbabilityPopupTest, RowsShowTheGoodItsNameAndAFourDecimalPercent) {
    RandomRewardProbabilityPopup* popup = Open("gacha_random_parts");
    ASSERT_NE(popup, nullptr);
    struct Row {
        std::string name;
        std::string chance;
        std::string count;
    };
    std::vector<Row> rows;
    platform::SceneObject* content = platform::FindNode(popup->Owner(), "Panel/List/Viewport/Content");
    ASSERT_NE(content, nullptr);
    for (platform::SceneObject* child : content->Children()) {
        auto* row = child->GetComponent<UI::RandomRewardProbabilityElement>();
        // Skips children that are no rows, are hidden, or are bound to no data.
        if (!row || !child->ActiveSelf() || row->DataIndex() < 0) continue;
        const auto* count = row->Reward()->CountText();
        // Rows are filed under their data index, so the order of the child nodes does not matter.
        rows.resize(std::max(rows.size(), static_cast<size_t>(row->DataIndex() + 1)));
        rows[static_cast<size_t>(row->DataIndex())] = {platform::FindNode(*child, "Name")->GetComponent<QvText>()->GetText(),
                                                       platform::FindNode(*child, "Chance")->GetComponent<QvText>()->GetText(),
                                                       count && count->Owner().ActiveSelf() ? count->GetText() : ""};
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "Scale Mail");
    EXPECT_EQ(rows[0].chance, "3.7500 %");
    EXPECT_EQ(rows[1].name, "Dawn Blade");
    EXPECT_EQ(rows[1].chance, "1.2500 %");
    // MaxCount is exclusive: 4 in the design row shows as ~3, and 501 as ~500.
    EXPECT_EQ(rows[2].count, "~3");
    EXPECT_EQ(rows[2].chance, "61.0000 %");
    EXPECT_EQ(rows[3].name, "Gold");
    EXPECT_EQ(rows[3].count, "~500");
}

TEST_F(ProbabilityPopupTest, ABoxWithoutSetsClosesAtOnce) {
    // This box has a row of its own but no item sets.
    EXPECT_EQ(Open("gacha_random_empty"), nullptr);
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
}

TEST(ProbabilityText, FourDecimals) {
    // The input is a fraction, so 0.123456 becomes 12.3456 percent.
    EXPECT_EQ(UI::RandomRewardProbabilityElement::ProbabilityText(0.123456), "12.3456 %");
    EXPECT_EQ(UI::RandomRewardProbabilityElement::ProbabilityText(1), "100.0000 %");
}

}  // namespace
