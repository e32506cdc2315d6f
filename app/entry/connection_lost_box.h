#pragma once

#include <functional>

#include "cloud/connection_lost_prompt.h"

namespace EntryPoint {

// The "connection lost" message box the store's write road shows when it holds a failed commit:
// retry sends the held writes again, restart reloads the game from the entry scene.
class ConnectionLostBox : public QARVO::Server::IConnectionLostPrompt {
public:
    void Show(std::function<void()> retry, std::function<void()> restart) override;
};

}  // namespace EntryPoint
