/*
 * Starts sign-ins on the games service and keeps the latest outcome in static fields that start-up
 * polls. Each start, and giving up, raises a counter; an answer carries the number of its own
 * attempt and counts only while that is the newest.
 */
#include "app/entry/social_login.h"

namespace EntryPoint {

void SocialLogin::InitializeSocialLogin() {
    AuthenticateEnd = false;
    const unsigned attempt = ++attempt_;
    auto& service = platform::online::GamesService::Shared();
    service.Activate(true);
    service.Authenticate([attempt](platform::online::SignInStatus status) { OnAuthenticated(status, attempt); });
}

void SocialLogin::TryConnectSocialLogin() {
    const unsigned attempt = ++attempt_;
    platform::online::GamesService::Shared().ManuallyAuthenticate(
        [attempt](platform::online::SignInStatus status) { OnAuthenticated(status, attempt); });
}

void SocialLogin::GiveUp() {
    ++attempt_;
    SocialUserId = std::string();
    AuthenticateEnd = true;
}

void SocialLogin::OnAuthenticated(platform::online::SignInStatus status, unsigned attempt) {
    // With attempt 1 given up, attempt_ is 2, so a late answer carrying 1 ends here.
    if (attempt != attempt_) return;
    AuthenticateEnd = true;
    SocialUserId = status == platform::online::SignInStatus::Success ? platform::online::GamesService::Shared().UserId() : std::string();
}

}  // namespace EntryPoint
