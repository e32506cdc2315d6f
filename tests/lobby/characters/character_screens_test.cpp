/*
 * Drives the party setup and character info popups through their click handlers and checks the
 * listed order, texts, button states and outgoing requests. Each test sets up the player's data
 * before it calls Show, then waits for the popup. Expected levels, caps and refunds follow from
 * the rows in LoadDesign and have to change with them. Requests end in handlers that a test
 * installs itself, so it can check them without a service.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_screens_fixture.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/select/character_setup_popup.h"
#include "platform/core/log.h"
#include "ui/message_box/message_box.h"

namespace {

using QARVO::Lobby::CharacterPanel::CharacterRequests;
using QARVO::Lobby::CharacterPanel::Info::CharacterInfoPopup;
using QARVO::Lobby::CharacterPanel::Select::CharacterSetupPopup;

class CharacterScreensTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        MakeBackdrop();
        LoadDesign();
    }

    platform::ScopedLogCapture log;
};

// Characters 4 and 5 are added in reverse, so neither insertion order nor the higher rank and
// level of 5 explains the result: slot 1 precedes slot 2. Then comes 6, owned without a slot, and
// last the three not owned, whose order 2, 3, 1 is not plain id order.
TEST_F(CharacterScreensTest, PartySetupListsThePartyBySlotThenOwnedThenTheRest) {
    Own("5", 1, 4, 2);
    Own("4", 0, 3, 1);
    Own("6", 0, 1);
    CharacterSetupPopup::Show();
    CharacterSetupPopup* popup = WaitForPopup<CharacterSetupPopup>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> listed;
    for (auto* element : popup->Elements()) listed.push_back(element->Character()->Id);
    EXPECT_EQ(listed, (std::vector<std::string>{"4", "5", "6", "2", "3", "1"}));
    ASSERT_TRUE(WaitUntil([&] { return !popup->Sequence().IsActive(); }, "the end of the setup popup's entrance"));
    ExpectScreen("character_setup");
}

TEST_F(CharacterScreensTest, LevelUpConfirmShowsTheNextLevelAndTheAffordableTarget) {
    Own("4", 0, 3, 1);
    GiveGold(1000);
    std::vector<std::string> levelUps;
    // The handler keeps a reference to a local vector, so it must not run after the test body; the
    // fixture's destructor resets the handlers.
    CharacterRequests::Installed().LevelUp = [&](const CharacterRequests::CharacterRef& character) { levelUps.push_back(character->Id); };
    CharacterInfoPopup::Show(CharacterSlotType::Slot1, "");
    CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
    ASSERT_NE(popup, nullptr);
    auto* header = popup->GetCharacterInfoView();
    popup->OnClick_LevelUp();
    EXPECT_TRUE(header->IsConfirming());
    EXPECT_NE(header->LevelText()->GetText().find("Lv.4"), std::string::npos);
    // 1000 gold pays for levels 3 and 4 (300 + 400), not for 5 as well.
    EXPECT_EQ(header->ConfirmMaxLevel()->GetText(), "Lv.5");
    driver_->AdvanceFrames(30);
    ExpectScreen("character_info_level_up_confirm");
    header->OnClick_ConfirmLevelUp();
    EXPECT_EQ(levelUps, (std::vector<std::string>{"4"}));
}

// Level 10 is the cap of rank 0, so there is no next level to confirm. The 10 soul stones equal
// the price of rank 1, and the confirm button is on at equality. The 20 in the text is the cap of
// rank 1.
TEST_F(CharacterScreensTest, AtTheCapLevelUpOpensNoConfirmButRankUpShowsTheHigherCap) {
    Own("4", 0, 10, 1);
    GiveSouls("4", 10);
    CharacterInfoPopup::Show(CharacterSlotType::Slot1, "");
    CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
    ASSERT_NE(popup, nullptr);
    auto* header = popup->GetCharacterInfoView();
    popup->OnClick_LevelUp();
    EXPECT_FALSE(header->IsConfirming());
    popup->OnClick_RankUp();
    EXPECT_TRUE(header->IsConfirming());
    EXPECT_NE(header->LevelText()->GetText().find("20"), std::string::npos);
    EXPECT_TRUE(header->ConfirmRankUpBt()->Enabled());
    popup->OnClick_CancelEnhance();
    EXPECT_FALSE(header->IsConfirming());
}

// With nobody owned, the arrows step through the design: from 3 right to 4, left twice over 3 to
// 2, and left again to 1.
TEST_F(CharacterScreensTest, ACharacterNotOwnedHasNoGrowthButtonsAndNextWalksTheDesign) {
    CharacterInfoPopup::Show(CharacterSlotType::Slot1, "3");
    CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetCharacterInfoView()->LevelUpButton()->Owner().ActiveSelf());
    EXPECT_FALSE(popup->GetCharacterInfoView()->RankUpButton()->Owner().ActiveSelf());
    popup->OnClick_Right();
    EXPECT_EQ(popup->CurrentCharacter()->Id, "4");
    popup->OnClick_Left();
    popup->OnClick_Left();
    EXPECT_EQ(popup->CurrentCharacter()->Id, "2");
    popup->OnClick_Left();
    EXPECT_EQ(popup->CurrentCharacter()->Id, "1");
}

// The request waits for the answer: resets is still empty while the box is open and holds the id
// after OK.
TEST_F(CharacterScreensTest, ResetAsksWithTheRefundOfTheLevelsBelowAndOkSendsTheReset) {
    Own("4", 0, 3, 1);
    std::vector<std::string> resets;
    CharacterRequests::Installed().ResetLevel = [&](const CharacterRequests::CharacterRef& character) { resets.push_back(character->Id); };
    CharacterInfoPopup::Show(CharacterSlotType::Slot1, "");
    CharacterInfoPopup* popup = WaitForPopup<CharacterInfoPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetCharacterInfoView()->ResetButton()->Owner().ActiveSelf());
    popup->GetCharacterInfoView()->OnClick_Reset();
    auto* box = dynamic_cast<UI::MessageBox*>(UI::BasePopup::LastPopup());
    ASSERT_NE(box, nullptr);
    // Levels 1 and 2 cost 100 + 200.
    platform::SceneObject* message = platform::FindNodeInScene("FullPopupCanvas/MessageBox/Panel/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<QvText>()->GetText(), "Reset this hero to level 1 and get 300 gold back?");
    EXPECT_TRUE(resets.empty());
    box->OnOkButtonDown();
    EXPECT_EQ(resets, (std::vector<std::string>{"4"}));
}

}  // namespace
