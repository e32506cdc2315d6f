/*
 * Checks a WAVE file held in memory, works out its length, and makes a mixer chunk from it on
 * demand. FromFile reads the bytes and passes them to FromWave, which accepts or rejects the
 * format. The clip keeps the whole file in wave_, so Chunk can build the device's copy again after
 * the device has been reopened.
 */
#include "platform/audio/audio_clip.h"

#include <cstring>
#include <optional>

#include "platform/assets/asset_file.h"
#include "platform/assets/asset_load_error.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_library.h"
#include "platform/render/sdl_library.h"

namespace platform {
namespace {

struct WaveFormat {
    int32_t channels = 0;
    int32_t frequency = 0;
    int32_t bitsPerSample = 0;
    size_t dataBytes = 0;
};

// Reads a little-endian number of up to four bytes: 0x44 then 0xAC gives 0xAC44, which is 44100.
// The caller must make sure that the bytes exist.
uint32_t ReadLe(const std::vector<uint8_t>& bytes, size_t at, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// The format and data size of a RIFF/WAVE file; none when the bytes are not one.
std::optional<WaveFormat> ReadFormat(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WaveFormat format;
    bool sawFormat = false;
    // Walks the chunks after the 12-byte file header. Each has a four-byte id and a four-byte size
    // before its body, so at least 8 bytes must remain.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = ReadLe(bytes, at + 4, 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) return std::nullopt;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            // Format tag 1 is uncompressed PCM; other encodings are turned down.
            if (ReadLe(bytes, body, 2) != 1) return std::nullopt;
            format.channels = static_cast<int32_t>(ReadLe(bytes, body + 2, 2));
            format.frequency = static_cast<int32_t>(ReadLe(bytes, body + 4, 4));
            format.bitsPerSample = static_cast<int32_t>(ReadLe(bytes, body + 14, 2));
            sawFormat = true;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The format must come before the samples, since the walk ends at the first data
            // chunk.
            if (!sawFormat) return std::nullopt;
            format.dataBytes = size;
            return format;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string name, int32_t frequency, int32_t channels, std::vector<uint8_t> wave)
    : Asset(std::move(name)), frequency_(frequency), channels_(channels), wave_(std::move(wave)) {}

AudioClip::~AudioClip() {
    if (chunk_) MixerLibrary::Get().Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::FromWave(std::string name, std::vector<uint8_t> wave) {
    const auto format = ReadFormat(wave);
    if (!format || format->bitsPerSample != 16 || format->channels < 1 || format->channels > 2 || format->frequency <= 0) {
        throw AssetLoadError("sound " + name + " is not 16-bit PCM WAVE with one or two channels");
    }
    auto clip = std::make_shared<AudioClip>(std::move(name), format->frequency, format->channels, std::move(wave));
    // A frame is one 2-byte sample per channel: 176400 bytes of stereo are 44100 frames, or one
    // second at 44100 Hz.
    const double frames = static_cast<double>(format->dataBytes) / (2.0 * format->channels);
    clip->length_ = static_cast<float>(frames / format->frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
    const std::string text = ReadAssetFile(file);
    return FromWave(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
}

Mix_Chunk* AudioClip::Chunk() {
    if (!AudioDevice::IsOpen()) return nullptr;
    // The mixer converts samples to the format of the open device, so a chunk is reused only
    // within the generation it was made for.
    if (chunk_ && chunkDevice_ == AudioDevice::Generation()) return chunk_;
    const MixerLibrary& mixer = MixerLibrary::Get();
    if (chunk_) mixer.Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
    // SDL reads straight from wave_ without copying it, so the buffer must stay in place during
    // the load.
    SDL_RWops* source = Sdl().SDL_RWFromConstMem(wave_.data(), static_cast<int>(wave_.size()));
    // The 1 makes the mixer close the source, even when loading fails. After a failure chunk_
    // stays null and the next call tries again.
    if (source) chunk_ = mixer.Mix_LoadWAV_RW(source, 1);
    chunkDevice_ = AudioDevice::Generation();
    return chunk_;
}

}  // namespace platform
