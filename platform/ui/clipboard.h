#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system clipboard through SDL while SDL video runs (a window is open); without it, a clipboard
// of this process alone, so headless runs and tests behave the same. Main thread only.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string_view text);
};

}  // namespace platform
