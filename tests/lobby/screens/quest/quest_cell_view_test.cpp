/*
 * Checks the single-reward quest cell alone, without a list or popup around it. The constructor
 * builds the cell from an inline template, each test hands it a row through SetData, and the looks
 * are read back from its nodes. The row's condition is passed in ready-made, so these tests cover
 * how the cell shows a condition and not how one is worked out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/screens/quest/quest_cell_view.h"
#include "platform/ui/templates/ui_template.h"
#include "quest_screens_fixture.h"

namespace {

using QARVO::Lobby::Quest::QuestCellView;
using QARVO::Lobby::Quest::QuestCondition;
using QARVO::Lobby::Quest::QuestData;

// The component finds its parts by the node paths given here, so renaming a child means changing
// its path too. Count sits under Bar, yet its text can still be read while Bar is hidden.
constexpr const char* kSingleRewardCell = R"({
  "name": "Cell", "rect": {"sizeDelta": [900, 200]},
  "components": [{"type": "QuestCellView", "_missionName": "Name", "_slider": "Bar", "_progressCount": "Bar/Count",
                  "_shortCutButton": "Go", "_rewardButton": "Claim", "_rewardElement": "Reward", "_lockObject": "Lock"}],
  "children": [
    {"name": "Name", "components": [{"type": "QvText"}]},
    {"name": "Bar", "components": [{"type": "Slider", "fillRect": "Bar/Fill"}],
     "children": [{"name": "Fill", "components": [{"type": "Image", "sprite": "UiAtlas/white"}]}, {"name": "Count", "components": [{"type": "QvText"}]}]},
    {"name": "Go", "components": [{"type": "Image", "sprite": "UiAtlas/white"}, {"type": "Button"}]},
    {"name": "Claim", "template": "Common/QvButton"},
    {"name": "Reward", "template": "Common/RewardElement"},
    {"name": "Lock", "active": false, "components": [{"type": "Image", "sprite": "UiAtlas/padlock"}]}]})";

// The single-reward cell over Daily_Patrol (target 10, with a shortcut).
class QuestCellViewTest : public QuestScreensFixture {
protected:
    QuestCellViewTest() {
        auto parsed = platform::UiTemplate::Parse("QuestCellViewTest", kSingleRewardCell);
        cell_ = parsed->Instantiate<QuestCellView>(&MakeRootCanvas("Cells", 10).Owner());
        driver_->AdvanceFrames(1);
    }
    // Refers to the table's own row, so the pointer kept in a QuestData stays valid after SetData
    // returns.
    static const ::QuestInfo& Patrol() { return *(*StaticInfo::Instance().DailyQuestInfo)["Daily_Patrol"]; }
    // "bar text go claim(+ on) lock received" of the cell.
    std::string Looks() const {
        // Asks for a node's own active flag, so a parent that is switched off does not count.
        auto shown = [this](const char* path) { return platform::FindNode(cell_->Owner(), path)->ActiveSelf(); };
        std::string looks = std::string(shown("Bar") ? "bar " : "") + platform::FindNode(cell_->Owner(), "Bar/Count")->GetComponent<QvText>()->GetText();
        if (shown("Go")) looks += " go";
        // A visible button that is not enabled reads "claim" without the plus.
        if (shown("Claim")) looks += cell_->RewardButton()->Enabled() ? " claim+" : " claim";
        if (shown("Lock")) looks += " lock";
        if (shown("Reward/Layout/Received")) looks += " received";
        return looks;
    }

    QuestCellView* cell_ = nullptr;
};

TEST_F(QuestCellViewTest, TheButtonsFollowTheRowsCondition) {
    struct Case {
        QuestCondition condition;
        uint64_t progress;
        std::string looks;
    };
    // Progress is capped at the target, so 12 reads "10/10". A closed row shows 0 whatever its
    // progress, here 3, and a completed one shows 0 as well and hides its bar.
    const std::vector<Case> cases = {
        {QuestCondition::Open, 7, "bar 7/10 go"},
        {QuestCondition::Completable, 12, "bar 10/10 claim+"},
        {QuestCondition::Close, 3, "bar 0/10 claim lock"},
        {QuestCondition::Completed, 10, "0/10 claim received"},
    };
    ASSERT_NE(cell_, nullptr);
    // The same cell takes all the rows in turn, as a recycled list cell would, so each SetData has
    // to clear the marks of the row before it.
    for (const Case& c : cases) {
        QuestData<::QuestInfo> data{&Patrol(), c.progress, c.condition, 1};
        cell_->SetData(data, false, 0);
        EXPECT_EQ(Looks(), c.looks) << static_cast<int>(c.condition);
    }
}

// Only a claimable row is claimed; the shortcut of this cell kind leads nowhere.
TEST_F(QuestCellViewTest, OnlyAClaimableRowIsClaimed) {
    ASSERT_NE(cell_, nullptr);
    cell_->SetData(QuestData<::QuestInfo>{&Patrol(), 7, QuestCondition::Open, 1}, false, 0);
    cell_->OnClick_CompleteMission();
    cell_->OnClick_Shortcut();
    // Gives a request sent on a later frame the time to show up before the record is checked as
    // empty.
    driver_->AdvanceFrames(2);
    EXPECT_TRUE(TakeRequests().empty());
    // Only the condition makes the row claimable: the same click that did nothing above now sends
    // the claim.
    cell_->SetData(QuestData<::QuestInfo>{&Patrol(), 12, QuestCondition::Completable, 1}, false, 0);
    cell_->OnClick_CompleteMission();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Complete Daily_Patrol"}));
}

}  // namespace
