#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform::online {

// How a sign-in on the platform's games service ended.
enum class SignInStatus { Success, Canceled, InternalError };

// The platform's games service as this machine offers it: the player is signed in with a local
// identity ("local-" followed by the device's unique identifier). The answer comes on the main
// thread after the call returns, as a real service answers, never inside it. Tests choose another
// answer: a refusal, or none at all. Main thread only.
class GamesService {
public:
    using Callback = std::function<void(SignInStatus)>;
    enum class Answer { SignIn, Refuse, Never };

    static GamesService& Shared();

    // Makes the service usable; `debugLog` logs each request.
    void Activate(bool debugLog);
    bool IsActivated() const { return activated_; }
    // The silent sign-in at start-up, and the interactive one a settings screen asks for.
    void Authenticate(Callback callback);
    void ManuallyAuthenticate(Callback callback);
    // The signed-in player's id; empty when nobody is signed in.
    const std::string& UserId() const { return userId_; }

    // For tests: what the next sign-ins answer, and back to the machine's own behaviour.
    void SetAnswer(Answer answer) { answer_ = answer; }
    void Reset();

private:
    void Reply(Callback callback, const char* kind);

    bool activated_ = false;
    bool debugLog_ = false;
    Answer answer_ = Answer::SignIn;
    std::string userId_;
};

}  // namespace platform::online
