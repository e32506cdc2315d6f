#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/commit_pipeline.h"
#include "cloud/server_type.h"
#include "cloud/version_check_type.h"
#include "platform/scene/frame_routine.h"

namespace EntryPoint {

// The start-up sequence from nothing to a signed-in player: the language and texts, the store and
// its version check, the assets and design data, the platform sign-in and the login chain, the
// advert consent and the privacy consent. A failed login shows a message box whose retry asks again
// and whose quit ends the game; design data that cannot be loaded stops start-up (StopReason). Main
// thread only.
class EntryBootstrap {
public:
    // Where the store page opens for an update; a setting of the app.
    inline static std::string StorePageAddress = "https://qarvo.invalid/store";
    // The store's write road, kept by the app across restarts; start-up opens the client over it.
    inline static std::shared_ptr<QARVO::Server::CommitPipeline> Pipeline;
    // Opens an address outside the game; by default it is logged.
    inline static std::function<void(const std::string&)> OpenUrl;
    // Tells the tutorials whether every one counts as done (the review environment says so).
    inline static std::function<void(bool)> SetTutorialForceDone;
    // Set for runs that nobody watches (headless): the privacy notice is accepted on the player's
    // behalf, through the same road as the player's OK.
    inline static bool AcceptPrivacyUnattended = false;
    // Why start-up stopped for good (design data that cannot be loaded), told to the player in a
    // message box whose OK ends the game; nothing while it goes on. The app then exits with a failure.
    inline static std::optional<std::string> StopReason;
    // Set for runs that nobody watches (headless): a stop ends the run at once, without the box.
    inline static bool EndRunOnStop = false;
    // A platform sign-in that has not answered this long (wall-clock seconds) counts as failed; tests
    // shorten it.
    inline static double kSignInAnswerSeconds = 10;

    // False once start-up stopped at the version check.
    bool IsSuccess = true;

    platform::FrameRoutine EnterAsync(ServerType serverType, bool tutorialForceDone);
    platform::FrameRoutine LoginAndPrepareService();

private:
    // False when start-up must stop here.
    bool HandleVersionCheck(QARVO::VersionCheckType result, ServerType& serverType);
    void ShowLoginFailed();
    // True when the design data store loaded; else start-up stops with the store's error, and false.
    static bool StopUnlessDesignDataLoaded();
    // Keeps the reason in StopReason and tells it (EndRunOnStop: ends the run at once).
    static void Stop(const std::string& reason);

    // Shared with the login callbacks, which may outlive the routine.
    struct LoginState {
        bool done = false;
        bool failed = false;
    };
    std::shared_ptr<LoginState> login_;
};

}  // namespace EntryPoint
