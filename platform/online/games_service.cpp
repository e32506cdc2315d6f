/*
 * Answers sign-in requests with a local identity through one shared instance. Silent and
 * interactive requests both end in Reply, which updates the user id at once and posts the callback
 * to the main thread, so UserId is already up to date when the callback runs.
 */
#include "platform/online/games_service.h"

#include <utility>

#include "platform/async/main_thread.h"
#include "platform/core/log.h"
#include "platform/online/device_identity.h"

namespace platform::online {

GamesService& GamesService::Shared() {
    static GamesService service;
    return service;
}

void GamesService::Activate(bool debugLog) {
    activated_ = true;
    debugLog_ = debugLog;
}

void GamesService::Authenticate(Callback callback) { Reply(std::move(callback), "silent"); }

void GamesService::ManuallyAuthenticate(Callback callback) { Reply(std::move(callback), "interactive"); }

void GamesService::Reset() {
    activated_ = false;
    debugLog_ = false;
    answer_ = Answer::SignIn;
    userId_.clear();
}

void GamesService::Reply(Callback callback, const char* kind) {
    if (debugLog_) Log::Info(std::string("Games service: ") + kind + " sign-in asked");
    if (!activated_) {
        MainThread::Post([callback = std::move(callback)] {
            if (callback) callback(SignInStatus::InternalError);
        });
        return;
    }
    // The callback is dropped unanswered here, and the user id stays as it was.
    if (answer_ == Answer::Never) return;
    const bool signIn = answer_ == Answer::SignIn;
    if (signIn) userId_ = "local-" + DeviceUniqueIdentifier();
    else userId_.clear();
    // The outcome is captured by value, so a later SetAnswer or Reset does not alter an answer
    // already posted.
    MainThread::Post([callback = std::move(callback), signIn] {
        if (callback) callback(signIn ? SignInStatus::Success : SignInStatus::Canceled);
    });
}

}  // namespace platform::online
