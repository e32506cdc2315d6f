/*
 * Exercises the character info popup: the group views its tabs fade between, the strip of small
 * character slots, and the passive view. All tests but the last own some characters, open the
 * popup through OpenInfo and then drive it by clicks or by calling its handlers directly. The
 * state of a group view is read from the scene by node path, so the helpers depend on the names of
 * the nodes. The last test puts a passive view on a bare node and needs no popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character_screens_fixture.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/character_params.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/info/character_passive_view.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_node.h"

namespace {

using QARVO::Lobby::CharacterPanel::Info::CharacterInfoGroupView;
using QARVO::Lobby::CharacterPanel::Info::CharacterInfoMIniSlot;
using QARVO::Lobby::CharacterPanel::Info::CharacterInfoPopup;
using QARVO::Lobby::CharacterPanel::Info::CharacterPassiveView;
using QARVO::Lobby::CharacterPanel::Info::GroupViewType;

// Both prefixes end in a slash so that a group or tab name can be appended. If a group's node is
// renamed, GroupAlpha answers -1 for the old name.
constexpr const char* kGroupsPath = "PopupCanvas/CharacterInfoPopup/Panel/Groups/";
constexpr const char* kTabsPath = "PopupCanvas/CharacterInfoPopup/Panel/GroupTabs/";

class InfoGroupsTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        MakeBackdrop();
        LoadDesign();
    }

    // With an empty id the popup shows the character in slot 1, which is why the tests put one
    // there first. The result is null when the popup does not appear, so callers assert on it
    // before use. The half second lets the opening settle.
    CharacterInfoPopup* OpenInfo(const std::string& id = "") {
        CharacterInfoPopup::Show(CharacterSlotType::Slot1, id);
        CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
        if (popup) driver_->AdvanceSeconds(0.5);
        return popup;
    }

    // A missing node gives -1, which is outside the range of an alpha, so a check for a hidden
    // view at 0 fails instead of passing by accident.
    static float GroupAlpha(const char* group) {
        platform::SceneObject* node = platform::FindNodeInScene(std::string(kGroupsPath) + group);
        return node ? node->GetComponent<CharacterInfoGroupView>()->GetCanvasGroup()->Alpha() : -1;
    }
    // A missing node reads as not touchable, just as a hidden view does. GroupAlpha for the same
    // name tells the two apart.
    static bool GroupTouchable(const char* group) {
        platform::SceneObject* node = platform::FindNodeInScene(std::string(kGroupsPath) + group);
        return node && node->GetComponent<CharacterInfoGroupView>()->GetCanvasGroup()->BlocksRaycasts();
    }
    // Lists the ids from the first slot to the last and leaves out inactive elements, so the
    // result is what the strip shows rather than what it holds.
    static std::vector<std::string> StripIds(const CharacterInfoPopup& popup) {
        std::vector<std::string> ids;
        for (const CharacterInfoMIniSlot* slot : popup.GetMIniSlotView()->Elements()) {
            if (slot->Owner().ActiveSelf()) ids.push_back(slot->CharacterId());
        }
        return ids;
    }
    // Unlike StripIds this also looks at inactive elements. It returns the first slot with the id,
    // or null when there is none.
    static const CharacterInfoMIniSlot* StripSlot(const CharacterInfoPopup& popup, const std::string& id) {
        for (const CharacterInfoMIniSlot* slot : popup.GetMIniSlotView()->Elements()) {
            if (slot->CharacterId() == id) return slot;
        }
        return nullptr;
    }

    platform::ScopedLogCapture log;
};

TEST_F(InfoGroupsTest, OpensOnTheInformationViewAndATabCrossFadesToItsView) {
    Own("4", 0, 3, 1);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurGroupView(), nullptr);
    EXPECT_EQ(popup->CurGroupView()->GetGroupViewType(), GroupViewType::Info);
    EXPECT_FLOAT_EQ(GroupAlpha("Info"), 1);
    for (const char* hidden : {"Equipment", "Collection", "Option"}) {
        EXPECT_FLOAT_EQ(GroupAlpha(hidden), 0) << hidden;
        EXPECT_FALSE(GroupTouchable(hidden)) << hidden;
    }

    ASSERT_TRUE(driver_->ClickNode(std::string(kTabsPath) + "Equipment"));
    EXPECT_EQ(popup->CurGroupView()->GetGroupViewType(), GroupViewType::Equipment);
    // Touch passes to the new view with the click itself, before the test advances the clock. The
    // alphas are checked only after the half second in which the fade ends.
    EXPECT_FALSE(GroupTouchable("Info"));
    EXPECT_TRUE(GroupTouchable("Equipment"));
    driver_->AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(GroupAlpha("Info"), 0);
    EXPECT_FLOAT_EQ(GroupAlpha("Equipment"), 1);
    // The gear tabs of the equipment view now take taps.
    ASSERT_TRUE(driver_->ClickNode(std::string(kGroupsPath) + "Equipment/RuneTab"));
    EXPECT_EQ(popup->SelectedTab(), QARVO::Lobby::CharacterPanel::Info::EquipmentTabType::Rune);
}

TEST_F(InfoGroupsTest, TheShownTabReplaysNoFadeAndAPartyChangeGoesBackToInformation) {
    Own("4", 0, 3, 1);
    Own("5", 0, 2);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->ClickNode(std::string(kTabsPath) + "Info"));
    // Three frames are too few for a fade to finish, so a replayed one would be caught with its
    // alpha still below 1.
    driver_->AdvanceFrames(3);
    EXPECT_FLOAT_EQ(GroupAlpha("Info"), 1);

    // The group view and the gear tab are both moved away from their defaults first; otherwise the
    // return to parts and information could not be seen.
    popup->OnClick_GroupViewType(GroupViewType::Option);
    driver_->AdvanceSeconds(0.5);
    popup->SetTab(QARVO::Lobby::CharacterPanel::Info::EquipmentTabType::Relic);
    auto param = std::make_shared<QARVO::EventDisp::OnEquipCharacterParam>();
    param->IsEquip = false;
    param->SelectedSlot = 2;
    popup->OnEquipCharacter(param);
    driver_->AdvanceSeconds(0.5);
    // Slot 2 is empty: the shown character stays, the tabs go back to parts and information.
    EXPECT_EQ(popup->CurrentCharacter()->Id, "4");
    EXPECT_EQ(popup->SelectedTab(), QARVO::Lobby::CharacterPanel::Info::EquipmentTabType::Parts);
    EXPECT_EQ(popup->CurGroupView()->GetGroupViewType(), GroupViewType::Info);
    EXPECT_FLOAT_EQ(GroupAlpha("Option"), 0);
    EXPECT_FLOAT_EQ(GroupAlpha("Info"), 1);
}

// The characters are owned in the order 5, 4, 6, 3, which differs from the order expected, so
// plain insertion order cannot pass. Slot 1 puts 4 before 5, then come 3 and 6, which are owned
// but have no slot, and last 2 and 1, which are not owned.
TEST_F(InfoGroupsTest, TheStripListsThePartyBySlotThenOwnedThenTheRestAndMarksWhoCanRankUp) {
    Own("5", 0, 4, 2);
    Own("4", 0, 3, 1);
    Own("6", 0, 1);
    Own("3", 0, 1);
    GiveSouls("5", 10);
    GiveSouls("6", 10);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    // Owned outside the party: ids that are no number share one key, so load order decides.
    EXPECT_EQ(StripIds(*popup), (std::vector<std::string>{"4", "5", "3", "6", "2", "1"}));

    struct Case {
        const char* id;
        bool selected;
        bool rankUpMark;
    };
    // Both 5 and 6 have ten souls, yet only 5 is marked, so souls alone do not earn the mark. 4 is
    // selected because it stands in slot 1, and 2 covers a character that is not owned.
    for (const Case& c : {Case{"4", true, false}, Case{"5", false, true}, Case{"6", false, false},
                          Case{"2", false, false}}) {
        const CharacterInfoMIniSlot* slot = StripSlot(*popup, c.id);
        ASSERT_NE(slot, nullptr) << c.id;
        EXPECT_EQ(slot->IsSelected(), c.selected) << c.id;
        EXPECT_EQ(slot->IsRankUpMarked(), c.rankUpMark) << c.id;
    }

}

TEST_F(InfoGroupsTest, AStripTapShowsThatCharacterAndARankUpRefillsTheStrip) {
    Own("4", 0, 3, 1);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    // Only 4 is owned, so the strip ends with a character the player does not have. A tap must
    // still show it.
    popup->GetMIniSlotView()->Elements().back()->OnClick();
    const std::string last = popup->GetMIniSlotView()->Elements().back()->CharacterId();
    EXPECT_EQ(popup->CurrentCharacter()->Id, last);
    EXPECT_FALSE(popup->CurrentCharacter()->HasCharacter());
    EXPECT_TRUE(StripSlot(*popup, last)->IsSelected());
    EXPECT_FALSE(StripSlot(*popup, "4")->IsSelected());

    // The player's data changes while the popup is open, and the strip was filled before that. 5
    // can reach index 1, behind 4 in slot 1, only if the handler fills the strip again.
    auto ranked = Own("5", 1, 1, 2);
    auto param = std::make_shared<QARVO::EventDisp::OnEnhanceCharacterParam>();
    param->NewCharacter = ranked;
    param->isRankUp = true;
    popup->OnEnhanceCharacter(param);
    // The popup moves to the character that ranked up, away from the one tapped before.
    EXPECT_EQ(popup->CurrentCharacter()->Id, "5");
    EXPECT_EQ(StripIds(*popup).at(1), "5");
    EXPECT_TRUE(StripSlot(*popup, "5")->IsSelected());
}

TEST_F(InfoGroupsTest, GoldenGroupViews) {
    Own("4", 1, 4, 1);
    Own("5", 1, 4, 2);
    Own("6", 0, 1);
    GiveGold(5000);
    GiveSouls("5", 20);
    CharacterInfoPopup* popup = OpenInfo();
    ASSERT_NE(popup, nullptr);
    driver_->AdvanceFrames(30);
    ExpectScreen("character_info_groups_info");
    popup->OnClick_GroupViewType(GroupViewType::Collection);
    // This is longer than the half second after which the other tests find a fade finished, so the
    // picture shows no view halfway.
    driver_->AdvanceSeconds(0.6);
    ExpectScreen("character_info_groups_collection");
}

TEST_F(InfoGroupsTest, ThePassiveViewShowsTheStageOfARankGreyWhenNotOwned) {
    auto& view = platform::CreateUiNode("PassiveHost", nullptr).Owner().AddComponent<CharacterPassiveView>();
    auto owned = Own("4", 2, 5);
    view.SetData(*owned, 2);
    EXPECT_TRUE(view.Owner().ActiveSelf());
    // The design has three passive stages: rank 8 reaches none.
    view.SetData(*owned, 8);
    EXPECT_FALSE(view.Owner().ActiveSelf());
    // This character is built on the spot and is not in the player's stock, so it counts as not
    // owned. Rank 8 has just hidden the view, so the call must also switch it on again.
    view.SetData(QARVO::Model::DB::Character("3"), 0);
    EXPECT_TRUE(view.Owner().ActiveSelf());
}

}  // namespace
