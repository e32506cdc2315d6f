/*
 * Builds the whole lobby scene over a small fixed player and checks its screens, partly by passing
 * them by name to ExpectScreen and partly by reading texts and objects directly. The fixture
 * prepares templates, clock and player data, builds the scene, announces that services are ready
 * and enters the lobby. Each test then acts through a click handler, a popup or a message and lets
 * frames pass before looking at anything animated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_manager.h"
#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "assembly/lobby/lobby_shell.h"
#include "data/static_data/test_store.h"
#include "foundation/event_disp/params/reward_params.h"
#include "foundation/extensions/number_text.h"
#include "lobby/screens/mail/mail_panel.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "lobby/shell/nickname/change_nick_name_popup.h"
#include "lobby/shell/setting/setting_panel.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "player/db/account.h"
#include "player/db/character.h"
#include "player/db/money.h"
#include "player/goods/reward_info.h"
#include "shipped_content_root.h"

namespace {

using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::NickName::ChangeNickNamePopup;

// The lobby scene as start-up builds it, over a small signed-in player, drawn headless.
class LobbyScreens : private ShippedContentRoot, public AppUiFixture {
protected:
    // ForceDone is a static flag, so leaving it set would carry over into other tests in the same
    // process.
    ~LobbyScreens() override { QARVO::Lobby::TutorialManager::ForceDone = false; }
    // Both base classes are constructed before this body runs, ShippedContentRoot first because it
    // is listed first.
    LobbyScreens() {
        // An account past its tutorials: every content icon open, nothing held back.
        QARVO::Lobby::TutorialManager::ForceDone = true;
        // Types are registered and templates installed before the scene is built, since the scene
        // and its popups are made from them. The two added here serve the nickname and mailbox
        // tests.
        QARVO::Lobby::RegisterComponentTypes();
        AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui/ChangeNickNamePopup.prefab");
        AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui/MailPanel.prefab");
        InstallTemplates();
        // A fixed server time keeps whatever is drawn from the clock the same on every run.
        GameManager::Instance().SetServerUtcTime(platform::DateTime(2026, 12, 28, 10, 0, 0, platform::DateTimeKind::Utc), 0);
        MyInfo::Account() = std::make_shared<QARVO::Model::DB::Account>();
        MyInfo::Account()->Nickname = "Kestrel";
        MyInfo::Account()->Level = 7;
        MyInfo::Account()->Exp = 30;
        MyInfo::Monies().Set(MoneyType::Gold, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Gold, 1200, 0));
        MyInfo::Monies().Set(MoneyType::Jewel, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Jewel, 2500, 500));
        MyInfo::Monies().Set(MoneyType::Stamina, std::make_shared<QARVO::Model::DB::Money>(MoneyType::Stamina, 24, 0));
        // ASSERT macros cannot be used in a constructor, so a failed build is recorded with EXPECT
        // and the set-up goes on.
        EXPECT_TRUE(QARVO::Lobby::BuildLobbyScene());
        driver_->AdvanceFrames(2);
        lobby = LobbyMain::Instance();
        // Without a lobby the rest of the set-up would use a null pointer. Tests that use the
        // pointer assert on it first.
        if (!lobby) return;
        // Sent once the scene exists, because a message sent earlier would find no lobby to
        // receive it. The half second after entering lets the opening animations move on before a
        // test looks.
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ServiceReady);
        lobby->RefreshIcon();
        lobby->OnEnter(false);
        Advance(0.5);
    }

    // Sixty frames make a second: 0.2 runs 12 frames and 4.0 runs 240.
    void Advance(double seconds) { driver_->AdvanceFrames(static_cast<int>(seconds * 60), platform::UiTestDriver::kFrameSeconds); }

    platform::ScopedLogCapture log;
    LobbyMain* lobby = nullptr;
};

TEST_F(LobbyScreens, TheLobby) {
    ASSERT_NE(lobby, nullptr); ExpectScreen("lobby"); }

TEST_F(LobbyScreens, TheTopBarAfterAReward) {
    // The reward reaches the top bar through this message alone; the balances in the player cache
    // are not changed by the test. Four seconds are then allowed before the screen is compared.
    auto param = std::make_shared<QARVO::EventDisp::OnRewardEndParam>();
    param->RewardInfo = std::make_shared<QARVO::StaticData::RewardInfo>();
    param->RewardInfo->MergeMoney(MoneyType::Gold, 800);
    param->RewardInfo->MergeMoney(MoneyType::Jewel_Paid, 100);
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRewardEnd, param);
    Advance(4.0);
    ExpectScreen("lobby_after_reward");
}

// The lobby's total and a party card's figure round one party's battle power the same way.
TEST_F(LobbyScreens, ThePartysBattlePowerReadsAsOnItsCards) {
    ASSERT_NE(lobby, nullptr);
    using QARVO::Lobby::Common::CharacterStatManager;
    const auto saved = CharacterStatManager::StatBuilder();
    // A power of 209.6 separates rounding from cutting: rounded it reads 210, cut it reads 209.
    CharacterStatManager::StatBuilder() = [](StatusComponent&, const QARVO::Model::DB::Character&) { return 209.6f; };
    auto hero = std::make_shared<QARVO::Model::DB::Character>("4");
    MyInfo::Characters().Set(hero->Id, hero);
    MyInfo::EquippedCharacters().Set(1, hero);
    // The stats are recalculated for the new party before the message makes the lobby write its
    // total again.
    CharacterStatManager::Instance().RefreshAll();
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ServiceReady);
    // Read while the replaced builder is still in place; the saved one goes back before the
    // checks, so it is restored whatever they find.
    const std::string card = Extensions::ToCommaString(CharacterStatManager::Instance().GetDps(hero.get()));
    CharacterStatManager::StatBuilder() = saved;
    EXPECT_EQ(card, "210");
    // A label written from the stored whole number would read 209 and differ from the card, so the
    // lobby must round the uncut figure.
    EXPECT_EQ(lobby->BattlePowerText(), card);
    EXPECT_EQ(MyInfo::BattlePower(), 209u) << "stored cut to a whole number";
}

TEST_F(LobbyScreens, TheMailIconOpensOneMailboxOverTheMainScreen) {
    ASSERT_NE(lobby, nullptr);
    lobby->OnClick_Mail();
    Advance(0.5);
    auto* mailbox = lobby->Mailbox();
    ASSERT_NE(mailbox, nullptr);
    EXPECT_TRUE(mailbox->Owner().ActiveInHierarchy());
    EXPECT_EQ(mailbox->Owner().Parent(), &lobby->Owner());
    ExpectScreen("mailbox");
    // Hides the mailbox without destroying it. The second click must show this same object again
    // rather than create another under the lobby.
    mailbox->Owner().SetActive(false);
    lobby->OnClick_Mail();
    EXPECT_EQ(lobby->Mailbox(), mailbox) << "the same mailbox shows again";
    EXPECT_TRUE(mailbox->Owner().ActiveSelf());
}

TEST_F(LobbyScreens, TheSettings) {
    ASSERT_NE(lobby, nullptr);
    lobby->OnClick_Setting();
    Advance(0.2);
    ExpectScreen("settings");
}

TEST_F(LobbyScreens, TheNicknamePopupWithAValidName) {
    ChangeNickNamePopup::Show();
    ASSERT_NE(WaitForPopup<ChangeNickNamePopup>(), nullptr);
    auto* popup = dynamic_cast<ChangeNickNamePopup*>(UI::BasePopup::LastPopup());
    popup->InputField()->SetText("Merlin7");
    // The name is given half a second to be checked before the valid mark is read.
    Advance(0.5);
    EXPECT_TRUE(popup->IsShownValid());
    ExpectScreen("nickname_popup");
}

// The stage name on the Play button is formatted text, so a language chosen in the settings writes it again.
TEST_F(LobbyScreens, ThePlayButtonsStageNameFollowsTheChosenLanguage) {
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(lobby->PlayMapId(), "Chapter_1");
    // This lobby runs without the design tables: the stage it plays next is given here.
    auto& stages = StaticInfo::Instance().MapDetailInfo;
    if (!stages) StaticInfo::Instance().RegisterTables();
    ASSERT_NE(stages, nullptr);
    // The row is added only when the stage is absent, so tables that already hold Chapter_1 do not
    // get it twice.
    if (!(*stages)["Chapter_1"]) {
        TestStore::AddRows(stages, R"([{"Id": "Chapter_1", "GroupType": "Chapter_1", "WaveId": "Wave_Chapter_1",
            "MapUI": {"MapType": "Normal", "MapNodePosType": "Mid", "MapPathType": "Right", "Column": 1, "Number": 1}}])");
    }
    // The button was written when the lobby was built, before this row was there, so it has to be
    // written again.
    lobby->SetPlayButton();
    EXPECT_EQ(lobby->PlayStageText(), "Emberfield 1");
    // A settings panel on an object of its own is enough: the test never calls SetPlayButton
    // again, so the lobby must rewrite the text in response to the language change.
    auto& settings = platform::SceneObject::Create("Settings").AddComponent<QARVO::Lobby::Setting::SettingPanel>();
    settings.ChangeLanguage(platform::SystemLanguage::Korean);
    EXPECT_EQ(lobby->PlayStageText(), "잿불 들판 1");
    // Switching back checks the other direction too and leaves the language as the test found it.
    settings.ChangeLanguage(platform::SystemLanguage::English);
    EXPECT_EQ(lobby->PlayStageText(), "Emberfield 1");
}

}  // namespace
