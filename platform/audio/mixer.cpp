/*
 * Turns a JSON description into a sorted map from parameter name to decibel value, then answers
 * reads and writes from that map. FromFile fills the whole map before the mixer is built, and
 * SetFloat overwrites existing entries without adding new ones, so the set of names is fixed at
 * construction.
 */
#include "platform/audio/mixer.h"

#include <nlohmann/json.hpp>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_load_error.h"

namespace platform {

AudioMixer::AudioMixer(std::string name, std::map<std::string, float, std::less<>> exposedParameters)
    : Asset(std::move(name)), parameters_(std::move(exposedParameters)) {}

std::shared_ptr<AudioMixer> AudioMixer::FromFile(const std::filesystem::path& file, std::string name) {
    const std::string text = ReadAssetFile(file);
    std::map<std::string, float, std::less<>> parameters;
    try {
        const auto document = nlohmann::json::parse(text);
        for (const auto& [parameter, value] : document.at("ExposedParameters").items()) {
            // A value that is not numeric, such as a string, throws here, so one bad entry rejects
            // the whole file.
            parameters.emplace(parameter, value.get<float>());
        }
    } catch (const nlohmann::json::exception& error) {
        throw AssetLoadError("mixer " + file.string() + " is not a mixer description: " + error.what());
    }
    return std::make_shared<AudioMixer>(std::move(name), std::move(parameters));
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // The map's transparent comparator lets the view be looked up without building a std::string.
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return std::nullopt;
    return found->second;
}

}  // namespace platform
