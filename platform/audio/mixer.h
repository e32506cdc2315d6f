#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"

namespace platform {

// The audio mixer's exposed parameters: named values in decibels that the game sets (the music,
// effect and voice volumes). This stand-in plays nothing; it keeps the values so that what the game set
// can be read back.
//
// A mixer asset (.mixer) is a JSON object {"ExposedParameters": {"BGMVolume": 0, ...}} giving each
// exposed parameter and its starting value. Main thread only.
class AudioMixer final : public Asset {
public:
    AudioMixer(std::string name, std::map<std::string, float, std::less<>> exposedParameters);

    static constexpr std::array<std::string_view, 1> kExtensions{".mixer"};
    // Throws AssetLoadError when the file cannot be read or is not a mixer description.
    static std::shared_ptr<AudioMixer> FromFile(const std::filesystem::path& file, std::string name);

    // Sets an exposed parameter; false, and nothing changes, for a name the mixer does not expose.
    bool SetFloat(std::string_view parameter, float decibels);
    // The parameter's value; none for a name the mixer does not expose.
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace platform
