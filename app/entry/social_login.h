#pragma once

#include <optional>
#include <string>

#include "platform/online/games_service.h"

namespace EntryPoint {

// The sign-in on the platform's games service. The answer arrives later, on the main thread.
class SocialLogin {
public:
    // The platform's user id after a successful sign-in, an empty string after a failed one, none
    // before any answer.
    inline static std::optional<std::string> SocialUserId;
    // The sign-in has answered (or was given up on).
    inline static bool AuthenticateEnd = false;

    // Clears AuthenticateEnd and starts the silent sign-in.
    static void InitializeSocialLogin();
    // The interactive sign-in a settings screen uses to link an account.
    static void TryConnectSocialLogin();
    // A sign-in that never answered: counts as a failed one, and a late answer changes nothing.
    static void GiveUp();

private:
    static void OnAuthenticated(platform::online::SignInStatus status, unsigned attempt);
    inline static unsigned attempt_ = 0;
};

}  // namespace EntryPoint
