#pragma once

namespace QARVO {

// The build's identifiers. Nothing reads them: the version shown to the player is the application's
// own version string.
struct BuildVersion {
    static constexpr const char* Version = "main";
    static constexpr const char* RevClient = "0000000";
    static constexpr const char* RevData = "0000000";
};

}  // namespace QARVO
