#pragma once

#include <functional>

namespace QARVO::Server {

// Asks the player what to do about writes the store refused: the "connection lost" message box,
// with a retry and a restart button. The popup framework provides the real one; tests record.
class IConnectionLostPrompt {
public:
    virtual ~IConnectionLostPrompt() = default;

    // Shows the box. The player's answer runs one of the two actions, once, on the main thread.
    virtual void Show(std::function<void()> retry, std::function<void()> restart) = 0;
};

}  // namespace QARVO::Server
