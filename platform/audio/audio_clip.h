#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

struct Mix_Chunk;

namespace platform {

// A sound: 16-bit PCM samples read from a RIFF/WAVE file (.wav), with its length in seconds. The
// samples are handed to the audio device only when one is open (AudioDevice), on first play; a game
// without a device keeps the length and plays silently. Main thread only.
class AudioClip final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".wav"};

    AudioClip(std::string name, int32_t frequency, int32_t channels, std::vector<uint8_t> wave);
    ~AudioClip() override;

    // Throws AssetLoadError when the file cannot be read or is not 16-bit PCM WAVE.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);
    // The same from the file's bytes; `name` is the clip's name.
    static std::shared_ptr<AudioClip> FromWave(std::string name, std::vector<uint8_t> wave);

    float Length() const { return length_; }
    int32_t Frequency() const { return frequency_; }
    int32_t Channels() const { return channels_; }

    // The device's copy of the sound; nullptr while no device is open or when it cannot take it.
    Mix_Chunk* Chunk();

private:
    int32_t frequency_;
    int32_t channels_;
    float length_ = 0;
    std::vector<uint8_t> wave_;
    Mix_Chunk* chunk_ = nullptr;
    uint64_t chunkDevice_ = 0;
};

}  // namespace platform
