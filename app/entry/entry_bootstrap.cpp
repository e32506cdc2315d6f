/*
 * Drives start-up as one frame routine: texts and fonts, the store's version check and settings,
 * the loading page, assets and design data, then the login and the consents. The stages run in
 * order because later ones use what earlier ones set up. A blocking version check or unusable
 * design data sets IsSuccess to false and ends the routine, while failed settings or a failed
 * login wait on a message box and can be tried again. Button and login callbacks write to shared
 * flags, which the routine polls.
 */
#include "app/entry/entry_bootstrap.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/application_manager.h"
#include "app/current_loading_context.h"
#include "app/entry/social_login.h"
#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "data/store/static_info.h"
#include "data/tables/design_data_error.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/locale/font_manager.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/async/task.h"
#include "platform/core/application_version.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"
#include "platform/datetime/date_time.h"
#include "platform/locale/device_language.h"
#include "platform/scene/game_loop.h"
#include "player/my_info/my_info.h"
#include "services/ads/ads_manager.h"
#include "ui/logged_locale.h"
#include "ui/message_box/message_box.h"
#include "ui/message_box/privacy_consent_popup.h"
#include "ui/network_lock.h"
#include "ui/sprites/constant.h"

namespace EntryPoint {
namespace {

// Counts checks one second apart, so a login that neither succeeds nor fails gets about 30 seconds
// before the network lock is shown.
constexpr int kLoginChecks = 30;

void ShowStopMessage(CodeLocale text, UI::MessageBox::Action onOk) {
    UI::MessageBox::Show("", CodeLocaleManager::GetValue(text), std::move(onOk), false, true, false);
}

// The returned function shares ownership of the flag, so a button pressed after the waiting
// routine has gone still writes to a live bool.
std::function<void()> MarkWhenRun(std::shared_ptr<bool> flag) {
    return [flag = std::move(flag)] { *flag = true; };
}

// The login failure's box: its retry reads again, its quit ends the game.
void ShowSettingsFailed(std::function<void()> onRetry) {
    UI::MessageBox::Show(GetLoggedLocale("UI_Login_Failed_Title"), GetLoggedLocale("UI_Login_Failed_Message"), UI::MessageBoxButtons::OKCancel,
                         GetLoggedLocale("UI_Login_Failed_Retry"), GetLoggedLocale("UI_Login_Failed_Quit"), std::move(onRetry),
                         [] { ApplicationManager::Quit(); }, false, true, false);
}

void OpenStorePage() {
    if (EntryBootstrap::OpenUrl) EntryBootstrap::OpenUrl(EntryBootstrap::StorePageAddress);
    else platform::Log::Info("Opening the store page " + EntryBootstrap::StorePageAddress);
}

}  // namespace

platform::FrameRoutine EntryBootstrap::EnterAsync(ServerType serverType, bool /*tutorialForceDone*/) {
    // Step A: the language, the texts and the fonts, then the store and its version check.
    const platform::SystemLanguage language =
        PlayerPrefsManager::Contains(PlayerPrefsKey::Editor::Language)
            ? PlayerPrefsManager::Get<platform::SystemLanguage>(PlayerPrefsKey::Editor::Language, platform::SystemLanguage::Afrikaans)
            : platform::DeviceLanguage();
    LocaleManager& locale = LocaleManager::Instance();
    locale.Init("Locale/Supported.json", language);
    // Saves the language the manager reports after Init, so the next start finds the key and no
    // longer asks the device.
    PlayerPrefsManager::Set(PlayerPrefsKey::Editor::Language, locale.CurrentLanguage);
    locale.LoadFile("Locale", LocaleManager::Type::Runtix_Resource);
    FontManager::Instance().InitFont();
    const std::string version = "v" + std::string(platform::ApplicationVersion());

    auto& tabulon = QARVO::Server::TabulonManager::Instance();
    tabulon.InitTabulonInstance(Pipeline);
    platform::Task<QARVO::VersionCheckType> check = tabulon.CheckVersion(serverType);
    co_yield check;
    // Step B: a check that failed counts as passed.
    const QARVO::VersionCheckType result = check.IsCompletedSuccessfully() ? check.Result() : QARVO::VersionCheckType::Success;
    // serverType goes in by reference: a ConnectReviewServer result turns it into Review, and the
    // settings read below then uses the review environment.
    if (!HandleVersionCheck(result, serverType)) {
        IsSuccess = false;
        co_return;
    }
    // The settings document holds the cipher every sign-in needs: start-up goes on once it is read,
    // and a failed read is offered again.
    for (;;) {
        // Each round starts a fresh read, and only a task that did not fault leaves the loop.
        platform::Task<void> settings = tabulon.Init(serverType);
        co_yield settings;
        if (!settings.IsFaulted()) break;
        platform::Log::Warning("The environment's settings could not be read: " + platform::ExceptionMessage(settings.Exception()));
        // A new flag for each failure, so a press on an earlier box cannot count as the answer to
        // this one. Quit leaves it false: the routine stays in the wait below until the game loop
        // stops.
        auto retry = std::make_shared<bool>(false);
        ShowSettingsFailed(MarkWhenRun(retry));
        while (!*retry) co_yield platform::WaitNextFrame{};
    }
    co_yield platform::WaitNextFrame{};

    // Step C: the loading page.
    if (ServiceManager::IsInit()) co_yield platform::WaitNextFrame{};
    // The page gets its loading context before the first step is reported, since a step reported
    // while there is no current context is dropped.
    GameManager::Instance().ShowLoading(LoadingContext::CreateEntryToLobby());
    GameManager::Instance().ShowVersion(version);
    ReportEntryToLobbyStep(EntryToLobbyStep::Undefined);

    // Step D: the silent sign-in and the assets.
    SocialLogin::InitializeSocialLogin();
    auto assetService = std::make_shared<QARVO::Asset::AddressableAssetService>();
    // The silent sign-in started above can answer while the assets load; LoginAndPrepareService
    // later waits only for what is left of it.
    platform::FrameRoutine assets = QARVO::Asset::AssetManager::InitService(assetService);
    co_yield std::move(assets);

    // Step E: the design data and the sprite catalogue.
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_18_UpdateData);
    try {
        StaticInfo::Instance().InitInfo();
        UI::Constant::Init();
        co_yield StaticInfo::Instance().InitExcelData();
    } catch (const DesignDataError&) {
        // Kept by the store as its load failure.
    }
    // The catch above lets a design data error pass, so this look at the store's kept failure is
    // what ends start-up.
    if (!StopUnlessDesignDataLoaded()) {
        IsSuccess = false;
        co_return;
    }

    // Step F: the platform's online services need nothing more here.
    co_yield platform::WaitNextFrame{};

    // Step G.
    ReportEntryToLobbyStep(EntryToLobbyStep::Entry_19_LoadData);
    co_yield LoginAndPrepareService();
}

bool EntryBootstrap::HandleVersionCheck(QARVO::VersionCheckType result, ServerType& serverType) {
    switch (result) {
        case QARVO::VersionCheckType::NeedUpdate:
            ShowStopMessage(CodeLocale::Service_UI_Version_Update, OpenStorePage);
            return false;
        case QARVO::VersionCheckType::ServerMaintenance:
            // OK has no action here, unlike the update case, where it opens the store page. Both
            // cases return false, which ends start-up.
            ShowStopMessage(CodeLocale::Service_UI_Version_ServerMaintenance, nullptr);
            return false;
        case QARVO::VersionCheckType::ConnectReviewServer:
            serverType = ServerType::Review;
            if (SetTutorialForceDone) SetTutorialForceDone(QARVO::Server::TabulonManager::Instance().IsReviewServerTutorialDone());
            return true;
        // Success lands here, and with it a check whose task did not complete, because EnterAsync
        // turns that into Success.
        default:
            return true;
    }
}

// Goes in a fixed order: the sign-in's answer, the login, the advert consent, the privacy notice.
// The notice comes last because it depends on the consent time in the player's data.
// NetworkLock::Close ends both roads, whether or not the login took long enough to show the lock.
platform::FrameRoutine EntryBootstrap::LoginAndPrepareService() {
    // A platform sign-in that never answers counts as a failed one: the device identity is used.
    const auto signInDeadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSignInAnswerSeconds);
    while (!SocialLogin::AuthenticateEnd && std::chrono::steady_clock::now() < signInDeadline) co_yield platform::WaitNextFrame{};
    // The wait ends on an answer or at the deadline, and the flag tells which. GiveUp sets it as
    // well, so the code after this point always sees an answered sign-in.
    if (!SocialLogin::AuthenticateEnd) {
        platform::Log::Warning("The platform sign-in did not answer: the device identity is used");
        SocialLogin::GiveUp();
    }
    login_ = std::make_shared<LoginState>();
    // The callbacks capture this shared state and not the bootstrap, so an answer that arrives
    // late still has somewhere to write. Each call makes a new state, which keeps callbacks of an
    // earlier login from touching this one.
    std::shared_ptr<LoginState> login = login_;
    ServiceManager::Instance().PrepareService([login] { login->done = true; }, [login](const std::string&) { login->failed = true; });
    for (int check = 0; check < kLoginChecks && !login->done && !login->failed; ++check) co_yield platform::WaitSeconds{1};
    // Reached with the login failed or still pending; a login that finished within the checks
    // skips the lock and the box.
    if (!login->done) {
        NetworkLock::Show();
        // Only done ends this loop. A failure shows one box, and the inner wait holds until its
        // retry clears failed; the loop then waits for the new attempt, and a second failure shows
        // a second box.
        while (!login->done) {
            if (login->failed) {
                ShowLoginFailed();
                while (!login->done && login->failed) co_yield platform::WaitNextFrame{};
            } else {
                co_yield platform::WaitNextFrame{};
            }
        }
    }
    co_yield QARVO::VendraAds::AdsManager::Instance().InitConsent();
    // A consent time of MinValue counts as consent not yet given; any other time skips the notice.
    if (MyInfo::Auth() && MyInfo::Auth()->PrivacyConsentTime == platform::DateTime::MinValue) {
        auto agreed = std::make_shared<bool>(false);
        UI::PrivacyConsentPopup* popup = UI::PrivacyConsentPopup::Show(MarkWhenRun(agreed));
        // Agree is pressed before OK, in the order a player would use. The wait below still
        // applies and ends when the popup calls back.
        if (popup && AcceptPrivacyUnattended) {
            platform::Log::Info("Nobody can answer the privacy notice in this run: it is accepted for the unattended player");
            popup->OnClick_Agree();
            popup->OnClick_Ok();
        }
        while (popup && !*agreed) co_yield platform::WaitNextFrame{};
    }
    NetworkLock::Close();
}

bool EntryBootstrap::StopUnlessDesignDataLoaded() {
    const auto& failure = StaticInfo::Instance().LoadFailure();
    if (!failure) return true;
    Stop(failure->Message);
    return false;
}

void EntryBootstrap::Stop(const std::string& reason) {
    // Kept before the two roads part, so the reason can be read after the run has ended, with or
    // without a box.
    StopReason = reason;
    platform::Log::Error("Start-up stopped: " + reason);
    if (EndRunOnStop) {
        ApplicationManager::Quit();
        return;
    }
    UI::MessageBox::Show("", reason, [] { ApplicationManager::Quit(); }, false, true, false);
}

void EntryBootstrap::ShowLoginFailed() {
    UI::MessageBox::Show(GetLoggedLocale("UI_Login_Failed_Title"), GetLoggedLocale("UI_Login_Failed_Message"), UI::MessageBoxButtons::OKCancel,
                     GetLoggedLocale("UI_Login_Failed_Retry"), GetLoggedLocale("UI_Login_Failed_Quit"),
                     [login = login_] {
                         // Cleared before the retry starts, so a retry that fails at once can set
                         // it again without that failure being wiped. Clearing it also frees the
                         // routine from its wait on this box.
                         login->failed = false;
                         ServiceManager::Instance().RetryLogin();
                     },
                     [] { ApplicationManager::Quit(); }, false, true, false);
}

}  // namespace EntryPoint
