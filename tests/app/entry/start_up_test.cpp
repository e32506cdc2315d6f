/*
 * Runs the whole start-up, from the entry scene to the lobby, and checks each way it can turn:
 * sign-in, identity, consent, maintenance, update, failed login and failed settings read. Tests
 * provision an environment, call Start, set the answers they want from the statics, and only then
 * run frames, since the game moves on in WaitUntil and RunFrames. Message boxes are answered by
 * calling their button handlers directly. Time limits are statics as well, so a test that shortens
 * one puts it back before an assertion can end it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/entry/connection_lost_box.h"
#include "app/entry/entry_bootstrap.h"
#include "app/entry/social_login.h"
#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/core/application_version.h"
#include "platform/online/device_identity.h"
#include "platform/online/games_service.h"
#include "player/my_info/my_info.h"
#include "start_up_fixture.h"

namespace entry_test {
namespace {

using platform::online::GamesService;

// Whether `expected` appears in `steps` in this order (other steps may come between).
bool InOrder(const std::vector<EntryToLobbyStep>& steps, const std::vector<EntryToLobbyStep>& expected) {
    // Each search starts after the previous match. Steps 18, 30, 19 against the expected 18, 19,
    // 30 match 18 and 19, then find no 30 after them, so the result is false.
    auto at = steps.begin();
    for (EntryToLobbyStep step : expected) {
        at = std::find(at, steps.end(), step);
        if (at == steps.end()) return false;
        // Steps past the match, so a step expected twice has to occur twice.
        ++at;
    }
    return true;
}

// A key that was never stored reads as the default given here, so absent and empty look the same
// to the tests.
std::string StoredAuthId() { return PlayerPrefsManager::Get<std::string>(PlayerPrefsKey::User::AuthId, ""); }

TEST_F(StartUpTest, AFirstLaunchSignsInAsksForConsentOnceAndEntersTheLobbyWithTheStepsInOrder) {
    Provision();
    Start();
    ASSERT_TRUE(WaitUntil([] { return PrivacyPopup() != nullptr; }, "the privacy consent popup"));
    // Start-up must wait at the popup: nobody has agreed yet.
    EXPECT_FALSE(LobbyEntered());
    PrivacyPopup()->OnClick_Agree();
    PrivacyPopup()->OnClick_Ok();
    ASSERT_TRUE(WaitForLobby());

    EXPECT_TRUE(InOrder(page_->steps, {EntryToLobbyStep::Undefined, EntryToLobbyStep::Entry_18_UpdateData, EntryToLobbyStep::Entry_19_LoadData,
                                       EntryToLobbyStep::Entry_20_Login, EntryToLobbyStep::Entry_21_Login_Auth,
                                       EntryToLobbyStep::Entry_30_LobbySceneEntered, EntryToLobbyStep::Entry_31_ServiceReady}));
    EXPECT_EQ(page_->version, "v" + std::string(platform::ApplicationVersion()));
    // Compares addresses: the lobby has to work on the fixture's own context, not on an equal one.
    EXPECT_EQ(GameManager::Existing()->CurrentSceneContext()->Game(), &*game_) << "the lobby's scene is handed the run";
    EXPECT_EQ(&game_->Player(), &MyInfo::Cache());
    // With the games service answering, the platform's id is the player's identity, here the
    // device id with a prefix.
    EXPECT_EQ(MyInfo::DeviceId(), "local-" + platform::online::DeviceUniqueIdentifier());
    EXPECT_EQ(StoredAuthId(), "") << "the platform's id is never stored";
    ASSERT_NE(MyInfo::Auth(), nullptr);
    EXPECT_NE(MyInfo::Auth()->PrivacyConsentTime, platform::DateTime::MinValue);

    // The next launch finds the consent in the sign-in record.
    Restart();
    // Noted on every frame, because a popup that came and went before the lobby would be missed by
    // a single look at the end.
    bool asked = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            asked = asked || PrivacyPopup() != nullptr;
            return LobbyEntered();
        },
        "the lobby"));
    EXPECT_FALSE(asked);
}

TEST_F(StartUpTest, AFailedPlatformSignInMakesTheDeviceIdentityWhichLaterSignInsKeep) {
    Provision();
    Start();
    // Set after Start but before the first frame is run, so the sign-in meets this answer.
    GamesService::Shared().SetAnswer(GamesService::Answer::Refuse);
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    ASSERT_TRUE(WaitForLobby());
    const std::string device = platform::online::DeviceUniqueIdentifier();
    // An empty id means the platform answered without one; nullopt would mean that it has not
    // answered yet.
    EXPECT_EQ(EntryPoint::SocialLogin::SocialUserId, "");
    EXPECT_EQ(MyInfo::DeviceId(), device);
    EXPECT_EQ(StoredAuthId(), device);

    // The store and preferences survive, so the device id kept by the first run is found again.
    Restart();
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    ASSERT_TRUE(WaitForLobby());
    // This time the platform does give an id, yet the stored device id stays the identity, so the
    // player keeps the same account.
    EXPECT_EQ(EntryPoint::SocialLogin::SocialUserId, "local-" + device);
    EXPECT_EQ(MyInfo::DeviceId(), device);
}

TEST_F(StartUpTest, APlatformSignInThatNeverAnswersFallsBackToTheDeviceIdentity) {
    Provision();
    const double kept = EntryPoint::EntryBootstrap::kSignInAnswerSeconds;
    // A short limit lets the fallback come quickly; the sign-in itself is told never to answer.
    EntryPoint::EntryBootstrap::kSignInAnswerSeconds = 0.05;
    Start();
    GamesService::Shared().SetAnswer(GamesService::Answer::Never);
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    // The result is held and asserted only after the limit is restored: a failing ASSERT returns
    // at once and would leave the short limit to the tests that follow.
    const testing::AssertionResult entered = WaitForLobby();
    EntryPoint::EntryBootstrap::kSignInAnswerSeconds = kept;
    ASSERT_TRUE(entered);
    EXPECT_EQ(MyInfo::DeviceId(), platform::online::DeviceUniqueIdentifier());
}

// A stored id wins over everything, a platform id comes next and is not stored, and the device id
// is the last resort and is stored. So P-1 with D-1 stored gives D-1, while P-1 alone gives P-1
// and leaves nothing behind. No shell is started, as GetDeviceId needs only the two inputs.
TEST_F(StartUpTest, TheDeviceIdentityRule) {
    // `social` is the platform's answer, with nullopt for none yet; `stored` is the preference
    // beforehand, with nullopt for an absent key.
    struct Case {
        const char* name;
        std::optional<std::string> social;
        std::optional<std::string> stored;
        std::string identity;
        std::string storedAfter;
    };
    const std::string device = platform::online::DeviceUniqueIdentifier();
    const std::vector<Case> cases{
        {"no platform id, nothing stored", std::string(), std::nullopt, device, device},
        {"no platform id yet, nothing stored", std::nullopt, std::nullopt, device, device},
        {"no platform id, an earlier device id", std::string(), "D-1", "D-1", "D-1"},
        {"a platform id, nothing stored", "P-1", std::nullopt, "P-1", ""},
        {"a platform id, an earlier device id", "P-1", "D-1", "D-1", "D-1"},
        {"a platform id, the same one stored", "P-1", "P-1", "P-1", "P-1"},
    };
    for (const Case& c : cases) {
        // Cases that end with a stored id would otherwise pass it on to the next one.
        PlayerPrefsManager::Del(PlayerPrefsKey::User::AuthId);
        if (c.stored) PlayerPrefsManager::Set(PlayerPrefsKey::User::AuthId, *c.stored);
        EntryPoint::SocialLogin::SocialUserId = c.social;
        // Has to run before the stored id is checked, because this call is what stores it.
        EXPECT_EQ(ServiceManager::GetDeviceId(), c.identity) << c.name;
        EXPECT_EQ(StoredAuthId(), c.storedAfter) << c.name;
    }
}

TEST_F(StartUpTest, AMaintenanceNoticeStopsStartUpAtItsMessageBoxBeforeTheLoadingPage) {
    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    version.IsMaintenance = true;
    // Live, because the version document is not checked on Dev.
    Provision(version, ServerType::Live);
    Start(ServerType::Live);
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "a message box"));
    // Two seconds of game time at 60 frames a second, enough for a start-up that ignored the box
    // to show itself.
    RunFrames(120);
    ASSERT_NE(Bootstrap(), nullptr);
    EXPECT_FALSE(Bootstrap()->IsSuccess);
    EXPECT_EQ(page_->shows, 0);
    TopMessageBox()->OnOkButtonDown();
    // Pressing OK on a maintenance notice must lead nowhere: neither to the store page nor on into
    // the game.
    RunFrames(60);
    EXPECT_TRUE(openedUrls_.empty());
    EXPECT_FALSE(LobbyEntered());
}

TEST_F(StartUpTest, AnUpdateNeedOpensTheStorePageOnOk) {
    QARVO::Model::DB::ServerVersion version;
    // Far above the build's own version, which is what calls for an update.
    version.Version = "99.0.0";
    Provision(version, ServerType::Live);
    Start(ServerType::Live);
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "a message box"));
    EXPECT_EQ(page_->shows, 0);
    TopMessageBox()->OnOkButtonDown();
    // Checked with no frame in between, so the page must open within the click itself, and exactly
    // once.
    EXPECT_EQ(openedUrls_, std::vector<std::string>{EntryPoint::EntryBootstrap::StorePageAddress});
    RunFrames(60);
    EXPECT_FALSE(Bootstrap()->IsSuccess);
    EXPECT_FALSE(LobbyEntered());
}

// The account step fails as often as asked, then loads an empty player.
void FailingAccountLogIn(int failures) {
    // Shared because the handler outlives this function and may be copied; each copy then counts
    // down the same number.
    auto left = std::make_shared<int>(failures);
    ServiceManager::SetAccountLogIn([left](bool, std::function<void(EntryToLobbyStep)>) {
        // With 1 failure the first call sees 1 and fails, and the second sees 0 and goes on to the
        // success below.
        if ((*left)-- > 0) {
            ServiceManager::Instance().ReportLoginFailure("the account could not be read");
            return;
        }
        // Stands in for the account load: the login is completed by this event, sent with a
        // default parameter.
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnLogInCompleted,
                                                                  std::make_shared<QARVO::EventDisp::OnLogInCompletedParam>());
    });
}

TEST_F(StartUpTest, AFailedLoginAsksToRetryAndTheRetrySignsIn) {
    Provision();
    Start();
    // Installed before any frame runs, so the first login attempt already meets it; the retry is
    // the second call.
    FailingAccountLogIn(1);
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "a message box"));
    EXPECT_FALSE(LobbyEntered());
    EXPECT_TRUE(ServiceManager::Instance().IsLoginFailed());
    TopMessageBox()->OnOkButtonDown();
    ASSERT_TRUE(WaitForLobby());
    // Makes sure OK was taken as the retry and not as the quit that the cancel button stands for.
    EXPECT_FALSE(loop_->QuitRequested());
}

TEST_F(StartUpTest, AFailedLoginCanQuitTheGame) {
    Provision();
    Start();
    FailingAccountLogIn(1);
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "a message box"));
    TopMessageBox()->OnCancelButtonDown();
    EXPECT_TRUE(WaitUntil([this] { return loop_->QuitRequested(); }, "the quit"));
}

TEST_F(StartUpTest, ALoginThatNeverCompletesIsReportedAsFailed) {
    Provision();
    const double kept = ServiceManager::kLoginAnswerSeconds;
    ServiceManager::kLoginAnswerSeconds = 0.05;
    Start();
    // Reports neither success nor failure, so only the time limit can bring up the box.
    ServiceManager::SetAccountLogIn([](bool, std::function<void(EntryToLobbyStep)>) {});
    const testing::AssertionResult asked = WaitUntil([] { return TopMessageBox() != nullptr; }, "a message box");
    // Restored before the assertion for the same reason as the sign-in limit above.
    ServiceManager::kLoginAnswerSeconds = kept;
    ASSERT_TRUE(asked);
    EXPECT_TRUE(ServiceManager::Instance().IsLoginFailed());
}

}  // namespace
}  // namespace entry_test

namespace entry_test {
namespace {

TEST_F(StartUpTest, TheConnectionLostBoxAnswersOnceWithTheButtonPressed) {
    Provision();
    Start();
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    ASSERT_TRUE(WaitForLobby());
    struct Case {
        bool ok;
        int retries;
        int restarts;
    };
    // OK must call the first function once and the second not at all, and cancel the reverse.
    for (const Case& c : std::vector<Case>{{true, 1, 0}, {false, 0, 1}}) {
        int retries = 0;
        int restarts = 0;
        // The ConnectionLostBox is a temporary, gone after this statement, while its message box
        // stays up. The counters are captured by reference, so the box has to be answered within
        // this pass of the loop.
        EntryPoint::ConnectionLostBox().Show([&retries] { ++retries; }, [&restarts] { ++restarts; });
        UI::MessageBox* box = TopMessageBox();
        ASSERT_NE(box, nullptr);
        if (c.ok) box->OnOkButtonDown();
        else box->OnCancelButtonDown();
        // A few more frames, so that a second or late answer would show in the counts.
        RunFrames(5);
        EXPECT_EQ(retries, c.retries);
        EXPECT_EQ(restarts, c.restarts);
    }
}

}  // namespace
}  // namespace entry_test

namespace entry_test {
namespace {

TEST_F(StartUpTest, ABuildNewerThanItsEnvironmentSignsInOnTheReviewEnvironment) {
    QARVO::Model::DB::ServerVersion older;
    // Live stands below the build, while Review gets the build's own version, so only Review
    // matches it.
    older.Version = "0.0.0";
    Provision(older, ServerType::Live);
    QARVO::Model::DB::ServerVersion review;
    review.Version = std::string(platform::ApplicationVersion());
    Provision(review, ServerType::Review);
    Start(ServerType::Live);
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    ASSERT_TRUE(WaitForLobby());
    // The auth collection's path names the environment, which shows where the sign-in really went.
    const auto& auths = QARVO::Server::TabulonManager::Instance().AuthColRef;
    ASSERT_TRUE(auths.has_value());
    EXPECT_NE(auths->ToString().find("Review"), std::string::npos) << auths->ToString();
}

}  // namespace
}  // namespace entry_test

namespace entry_test {
namespace {

TEST_F(StartUpTest, AFailedSettingsReadStopsBeforeSignInAndItsRetryGoesOnOnceTheSettingsCanBeRead) {
    // The Alpha environment is not provisioned yet: it has no settings document to read.
    Provision();
    // Provision filled Dev only, so the store exists but the environment started here has nothing
    // in it.
    Start(ServerType::Alpha);
    EntryPoint::EntryBootstrap::AcceptPrivacyUnattended = true;
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "the retry box of the failed settings read"));
    EXPECT_EQ(page_->shows, 0) << "start-up went on without the settings";
    EXPECT_TRUE(MyInfo::AuthOidAccount().empty()) << "signed in without the cipher";

    QARVO::Model::DB::ServerVersion version;
    version.Version = std::string(platform::ApplicationVersion());
    // Fills the missing environment while the game waits at its box; the retry then reads the same
    // store and finds the settings.
    Provision(version, ServerType::Alpha);
    TopMessageBox()->OnOkButtonDown();
    ASSERT_TRUE(WaitForLobby());
    // The counterpart of the check before the retry: the account id appears only after the
    // settings could be read.
    EXPECT_FALSE(MyInfo::AuthOidAccount().empty());
}

TEST_F(StartUpTest, AFailedSettingsReadCanQuitTheGame) {
    Provision();
    Start(ServerType::Alpha);
    ASSERT_TRUE(WaitUntil([] { return TopMessageBox() != nullptr; }, "the retry box of the failed settings read"));
    // Cancel on this box ends the run, and the lobby must not have been reached on the way.
    TopMessageBox()->OnCancelButtonDown();
    EXPECT_TRUE(WaitUntil([this] { return loop_->QuitRequested(); }, "the quit"));
    EXPECT_FALSE(LobbyEntered());
}

}  // namespace
}  // namespace entry_test
