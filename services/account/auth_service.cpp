/*
 * Runs a sign-in in two stages. A coroutine first finds or creates the record, by one of two
 * routes depending on whether the store enforces its own sign-in, and then stamps it through
 * UpdateAuth with a listener attached. The second stage runs when that listener delivers a
 * snapshot: it fills MyInfo, opens the user paths, sets the clock and sends the event. The
 * new-user flag passes from the first stage to the second through the service object.
 */
#include "services/account/auth_service.h"

#include <memory>
#include <utility>

#include "cloud/model_from_document.h"
#include "cloud/tabulon_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/account_params.h"
#include "foundation/locale/system_language_extension.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/async/fire_and_forget.h"
#include "player/db/auth.h"
#include "player/db/document_fields.h"
#include "player/my_info/my_info.h"

namespace QARVO::Server::Service {

using Model::DB::Auth;

AuthService::AuthService(ServerClockHook clock) : clock_(std::move(clock)) {}

void AuthService::CheckAuth(Model::Service::AuthReq authReq) {
    if (authReq.AuthId.empty()) return;
    // The task gets a weak handle beside the raw pointer because it may resume after the service
    // is gone. The request is moved into the coroutine's own parameter, so it outlasts the caller.
    platform::FireAndForget(SignIn(this, alive_, std::move(authReq)), "the sign-in");
}

platform::Task<void> AuthService::SignIn(AuthService* self, std::weak_ptr<bool> alive, Model::Service::AuthReq authReq) {
    auto& tabulon = TabulonManager::Instance();
    const ServerSignIn* signIn = tabulon.AccountSignIn();
    std::shared_ptr<Auth> auth;
    bool isNewUser = false;
    if (signIn != nullptr && signIn->IsEnforced()) {
        auto signing = SignInToSharedStore(authReq);
        const SharedStoreSignIn signedIn = co_await signing;
        auth = signedIn.auth;
        isNewUser = signedIn.created;
    } else {
        auth = co_await tabulon.GetAuth(authReq);
        if (!auth) {
            auth = NewRecord(authReq);
            // False when another first launch of this id created the record meanwhile: that one is used.
            isNewUser = co_await tabulon.CreateAuth(auth);
        }
    }
    // Tested before self is first used: everything above works on locals, static methods and the
    // store singleton.
    if (alive.expired() || !auth) co_return;
    // Set before the stamp is requested, since the listener copies it into the event.
    self->_isNewUser = isNewUser;
    // Started apart from the await: a temporary inside an awaited expression is destroyed twice by GCC 12.
    auto stamping = TabulonManager::Instance().UpdateAuth(auth, [self, alive](const std::optional<platform::Document>& snapshot) {
        if (!alive.expired()) self->OnUpdateAuth(snapshot);
    });
    co_await stamping;
}

std::shared_ptr<Auth> AuthService::NewRecord(const Model::Service::AuthReq& authReq) {
    auto auth = std::make_shared<Auth>(authReq);
    auth->TimeOffset = 0;
    auth->PrivacyConsentTime = platform::DateTime::MinValue;
    return auth;
}

// The request is taken by reference, which holds across the awaits because SignIn keeps it in its
// own frame and awaits this task.
platform::Task<AuthService::SharedStoreSignIn> AuthService::SignInToSharedStore(const Model::Service::AuthReq& authReq) {
    auto& tabulon = TabulonManager::Instance();
    const ServerSignIn& signIn = *tabulon.AccountSignIn();
    const ServerType serverType = tabulon.GetServerType();
    auto signing = signIn.SignIn(serverType, authReq.AuthId);
    std::optional<IssuedAccount> issued = co_await signing;
    bool created = false;
    // The created flag follows the account, not the record: an account found here whose record is
    // missing gets one written below, yet is still reported as not new.
    if (!issued) {
        auto creating = signIn.CreateAccount(serverType, authReq.AuthId);
        issued = co_await creating;
        created = true;
    }
    std::shared_ptr<Auth> auth = co_await TabulonManager::Instance().GetAuth(authReq);
    if (!auth) {
        // Also an account whose record was never written (the first launch stopped in between).
        auth = NewRecord(authReq);
        auth->AuthOidAccount = issued->AuthOidAccount;
        auto writing = TabulonManager::Instance().CreateIssuedAuth(auth);
        co_await writing;
    }
    co_return SharedStoreSignIn{auth, created};
}

void AuthService::OnUpdateAuth(const std::optional<platform::Document>& snapshot) {
    auto& tabulon = TabulonManager::Instance();
    // Stopped before the snapshot is looked at, so an empty one also uses up the listener and ends
    // without the event.
    tabulon.StopUpdateAuthListner();
    if (!snapshot) return;
    const auto stored = ModelFromDocument<Auth>(*snapshot);
    auto auth = std::make_shared<Auth>(*stored);
    MyInfo::SetAuth(auth);
    MyInfo::SetAuthOidAccount(auth->AuthOidAccount);
    const int64_t oidAccount = auth->OidAccount();
    tabulon.InitUserRef(SystemLanguageExtension::GetCountryServer(auth->Country), oidAccount);
    PlayerPrefsManager::Set(PlayerPrefsKey::User::OidAccount, oidAccount);
    // An unset hook counts as false. The device's time is then used only for a record that has no
    // log-on stamp.
    const bool useLocalTime = clock_.UseLocalTime && clock_.UseLocalTime();
    const platform::DateTime utc = useLocalTime || !auth->LatestLogonTime
                                       ? platform::DateTime::UtcNow()
                                       : Model::DB::document_detail::ToDateTime(*auth->LatestLogonTime);
    if (clock_.SetServerUtcTime) clock_.SetServerUtcTime(utc, auth->TimeOffset);
    auto param = std::make_shared<EventDisp::OnUpdateAuthCompleted>();
    param->IsNewUser = _isNewUser;
    // Sent last, so that handlers find the cached record, the user paths and the clock already
    // set.
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::OnUpdateAuthCompleted, param);
}

// Does nothing until a record is cached. The cache takes the new time without waiting for the
// write, which runs on its own.
void AuthService::AgreePrivacyConsent() {
    if (!MyInfo::Auth()) return;
    MyInfo::Auth()->PrivacyConsentTime = clock_.ServerUtcNow ? clock_.ServerUtcNow() : platform::DateTime::UtcNow();
    auto copy = std::make_shared<Auth>(*MyInfo::Auth());
    MyInfo::SetAuth(copy);
    platform::FireAndForget(TabulonManager::Instance().UpdateAuth(copy), "the privacy consent");
}

}  // namespace QARVO::Server::Service
