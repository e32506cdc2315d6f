/*
 * Runs the settings panel and the account link inside it. Awake wires the buttons once, and Show
 * refills every widget from the current preferences and account data, so it has to run whenever
 * the panel opens. Clicks then act directly: they open a page, copy the id code, switch the
 * language or send a coupon. The link and the coupon are asynchronous and are started without
 * waiting; the link blocks input through NetworkLock and reports by toast.
 */
#include "lobby/shell/setting/setting_panel.h"

#include <memory>
#include <utility>

#include "app/entry/entry_bootstrap.h"
#include "app/entry/social_login.h"
#include "app/services/service_manager.h"
#include "cloud/tabulon_manager.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/core/application_version.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/clipboard.h"
#include "player/db/account.h"
#include "player/db/auth.h"
#include "player/my_info/my_info.h"
#include "services/neighbours/service_neighbours.h"
#include "services/social/friend_service.h"
#include "ui/network_lock.h"

namespace QARVO::Lobby::Setting {
namespace {

using Server::Service::FriendService;
using Server::Service::ServiceNeighbours;

// The key ends in the enum name, so Korean gives "Lobby_Setting_Language_Korean"; a new language
// needs a locale entry under that pattern.
std::string LanguageKey(platform::SystemLanguage language) { return "Lobby_Setting_Language_" + platform::EnumToString(language); }

// An unset reference is passed over, so a template without the button still works.
void Bind(const platform::Ref<platform::Button>& button, std::function<void()> action) {
    if (platform::Button* live = button.Get()) live->onClick.AddListener(std::move(action));
}

void Unbind(const platform::Ref<platform::Button>& button) {
    if (platform::Button* live = button.Get()) live->onClick.RemoveAllListeners();
}

void OpenAddress(const std::string& address) {
    // OpenUrl is a replaceable hook; where none is set the address is only logged.
    if (EntryPoint::EntryBootstrap::OpenUrl) EntryPoint::EntryBootstrap::OpenUrl(address);
    else platform::Log::Info("Open " + address);
}

}  // namespace

void LoginElement::Start() { Bind(_loginBt, [this] { OnClick_Login(); }); }

// Puts the marks back to their starting state; nothing here moves them on after a successful link.
void LoginElement::SetData() {
    if (platform::SceneObject* mark = _firstMark.Get()) mark->SetActive(true);
    if (platform::SceneObject* mark = _secondMark.Get()) mark->SetActive(false);
}

void LoginElement::OnClick_Login() {
    // No social sign-in yet reads as an empty id, which the checks below rely on.
    const std::string userId = EntryPoint::SocialLogin::SocialUserId.value_or(std::string());
    // Already linked to this very id, so there is nothing to send.
    if (MyInfo::Auth() && userId == MyInfo::Auth()->AuthId) return;
    if (userId.empty()) {
        // This click only starts the sign-in. Linking needs an id, so it takes another click once
        // one is present.
        EntryPoint::SocialLogin::TryConnectSocialLogin();
        return;
    }
    platform::FireAndForget(Link(userId), "the account link");
}

// The session key begins with the sign-in id, so the linked id starts a new one; otherwise this
// device would later take its own session for a second log-in.
void LoginElement::StartSessionUnderLinkedId() {
    PlayerServices* player = ServiceManager::Instance().Player.get();
    if (!player || !MyInfo::Account() || !MyInfo::Auth()) return;
    // Works on a copy, so the cached account is not altered here; the new id reaches it only
    // through UpdateSession.
    auto account = std::make_shared<Model::DB::Account>(*MyInfo::Account());
    account->AuthId = MyInfo::Auth()->AuthId;
    player->Account.UpdateSession(account);
}

// The id is taken by value because the coroutine can outlive OnClick_Login, whose local string
// would be gone by then.
platform::Task<void> LoginElement::Link(std::string userId) {
    NetworkLock::Show();
    auto linking = Server::TabulonManager::Instance().ConnectAuth(std::move(userId), MyInfo::Auth());
    // Waits for the end of the call, good or bad, without letting a failure escape here. That way
    // the lock is closed on both paths.
    co_await platform::Settled(linking);
    NetworkLock::Close();
    // The fault is tested first, so Result() is read only from a call that completed. A completed
    // call that returns false counts as a failure too.
    const bool linked = !linking.IsFaulted() && linking.Result();
    if (!linked) {
        ServiceNeighbours::Toast(CodeLocale::Service_UI_Social_Connected_Fail);
        co_return;
    }
    // Stores the id held by MyInfo after the call, not the argument, and does so before the
    // session is renewed from the same record.
    if (MyInfo::Auth()) PlayerPrefsManager::Set(PlayerPrefsKey::User::AuthId, MyInfo::Auth()->AuthId);
    StartSessionUnderLinkedId();
    ServiceNeighbours::Toast(CodeLocale::Service_UI_Social_Connected_Success);
}

void SettingPanel::Awake() {
    Bind(_privatePolicyBt, [this] { OnClick_PrivatePolicy(); });
    Bind(_termsOfServiceBt, [this] { OnClick_TermsOfService(); });
    Bind(_oidCopyBt, [this] { OnClick_CopyOid(); });
    Bind(_selectLanguageBt, [this] { OnClick_SelectLanguage(); });
    if (::UI::QvButton* button = _koreanBt.Get()) button->onClick.AddListener([this] { OnClick_Korean(); });
    if (::UI::QvButton* button = _englishBt.Get()) button->onClick.AddListener([this] { OnClick_English(); });
    if (::UI::QvButton* button = _japaneseBt.Get()) button->onClick.AddListener([this] { OnClick_Japanese(); });
    Bind(_couponBt, [this] { OnClick_Coupon(); });
    // Closing only hides the panel, so the listeners added here stay in place for the next time it
    // opens.
    Bind(_closeBt, [this] { Owner().SetActive(false); });
}

void SettingPanel::OnDestroy() {
    // The listeners on these buttons capture this and must not be called once the panel is gone.
    for (const auto* button : {&_privatePolicyBt, &_termsOfServiceBt, &_oidCopyBt, &_selectLanguageBt, &_couponBt, &_closeBt}) Unbind(*button);
}

void SettingPanel::Show() {
    if (QvText* label = _selectedLanguage.Get()) label->SetLocale(LanguageKey(LocaleManager::Instance().CurrentLanguage));
    // The language picker starts folded, even if the panel was closed with it open.
    if (platform::SceneObject* group = _grSelectLanguage.Get()) group->SetActive(false);
    for (const auto* slider : {&_bgm, &_sfx, &_vcfx}) {
        if (SettingSliderElement* live = slider->Get()) live->SetData();
    }
    for (const auto* pair : {&_fx, &_autoRankUp, &_saveMode}) {
        if (SettingButtonElement* live = pair->Get()) live->SetData();
    }
    if (PerformanceSettingElement* performance = _performance.Get()) performance->SetData();
    if (QvText* oid = _oidAccount.Get()) oid->SetPlayerText(MyInfo::GetSimpleAuthOidAccount(MyInfo::AuthOidAccount()));
    if (QvText* version = _version.Get()) version->SetText("v" + std::string(platform::ApplicationVersion()));
    if (LoginElement* login = _loginElement.Get()) {
        login->SetData();
        const std::string userId = EntryPoint::SocialLogin::SocialUserId.value_or(std::string());
        // The link row is hidden only when the account already carries the current social id. With
        // no account data, or with an AuthId but no social sign-in, it is shown.
        login->Owner().SetActive(!MyInfo::Auth() || MyInfo::Auth()->AuthId != userId);
    }
}

void SettingPanel::OnClick_PrivatePolicy() { OpenAddress(PrivacyPolicyAddress); }
void SettingPanel::OnClick_TermsOfService() { OpenTermsOfService(); }
void SettingPanel::OpenTermsOfService() { OpenAddress(TermsOfServiceAddress); }

std::string SettingPanel::CopiedOid(const std::string& authOidAccount) {
    // This store's keys end in their padding; anything else is no key to hand out.
    return authOidAccount.ends_with('=') ? FriendService::IdCodeOf(authOidAccount) : std::string();
}

void SettingPanel::OnClick_CopyOid() {
    const std::string code = CopiedOid(MyInfo::AuthOidAccount());
    // With no code the clipboard keeps its old content and no success toast appears.
    if (code.empty()) {
        platform::Log::Warning("The account key has no id code to copy");
        return;
    }
    platform::Clipboard::SetText(code);
    ServiceNeighbours::Toast(CodeLocale::Service_UI_CopyOid_Complete);
}

void SettingPanel::SetLanguageButtons() {
    const platform::SystemLanguage current = LocaleManager::Instance().CurrentLanguage;
    if (::UI::QvButton* button = _koreanBt.Get()) button->SetEnable(current == platform::SystemLanguage::Korean, true);
    if (::UI::QvButton* button = _englishBt.Get()) button->SetEnable(current == platform::SystemLanguage::English, true);
    if (::UI::QvButton* button = _japaneseBt.Get()) button->SetEnable(current == platform::SystemLanguage::Japanese, true);
}

void SettingPanel::OnClick_SelectLanguage() {
    if (platform::SceneObject* group = _grSelectLanguage.Get()) group->SetActive(true);
    // Marks the current language each time the picker opens, since ChangeLanguage does not touch
    // these buttons.
    SetLanguageButtons();
}

void SettingPanel::ChangeLanguage(platform::SystemLanguage systemLanguage) {
    if (QvText* label = _selectedLanguage.Get()) label->SetLocale(LanguageKey(systemLanguage));
    if (platform::SceneObject* group = _grSelectLanguage.Get()) group->SetActive(false);
    LocaleManager& locale = LocaleManager::Instance();
    // The order matters: Init settles CurrentLanguage, that settled value is saved, the texts are
    // loaded, and only then are listeners told, so they redraw with the new texts.
    locale.Init("Locale/Supported.json", systemLanguage);
    PlayerPrefsManager::Set(PlayerPrefsKey::Editor::Language, locale.CurrentLanguage);
    locale.LoadFile("Locale", LocaleManager::Type::Runtix_Resource);
    locale.InvokeLanguageChanged();
}

void SettingPanel::OnClick_Coupon() {
    PlayerServices* player = ServiceManager::Instance().Player.get();
    const platform::InputField* input = _couponInputField.Get();
    // The text is sent as typed, even when empty; no result is handled here.
    if (player && input) platform::FireAndForget(player->TimeRewards.RegistCoupon(input->GetText()), "the coupon");
}

}  // namespace QARVO::Lobby::Setting
