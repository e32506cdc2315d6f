#pragma once

#include <string>
#include <string_view>

namespace platform {

// Tells the player why the game stops before its own UI can: one line "program: message" on the
// standard error and, when `inWindow`, a system message box that waits for the player's OK (where no
// desktop can show one, the line alone is left).
void TellFatalError(std::string_view program, const std::string& message, bool inWindow);

}  // namespace platform
