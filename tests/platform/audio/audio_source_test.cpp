/*
 * Checks the state and position of an audio source that is driven by game-loop frames alone. A
 * helper builds a silent wave file in memory, a scene object carries the source, and frames of a
 * tenth of a second move it on before the test reads whether it plays and where it stands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/game_loop.h"

namespace {

// A silent mono 16-bit clip, `tenths` of a second long.
std::shared_ptr<platform::AudioClip> Clip(uint32_t tenths) {
    const uint32_t rate = 1000;
    // Two bytes a sample: 5 tenths give 1000 * 2 * 5 / 10 = 1000 bytes, or 500 samples.
    const uint32_t bytes = rate * 2 * tenths / 10;
    std::vector<uint8_t> wave;
    auto text = [&](const char* four) { wave.insert(wave.end(), four, four + 4); };
    // Wave files store numbers with the lowest byte first: 1000 in four bytes becomes E8 03 00 00.
    auto le = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i) wave.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    };
    text("RIFF");
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36.
    le(36 + bytes, 4);
    text("WAVE");
    text("fmt ");
    // In order: chunk size, PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample.
    for (auto [value, width] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {rate, 4}, {rate * 2, 4}, {2u, 2}, {16u, 2}}) le(value, width);
    text("data");
    le(bytes, 4);
    wave.resize(wave.size() + bytes);
    return platform::AudioClip::FromWave("clip", wave);
}

struct SourceCase {
    const char* name;
    float delay;
    bool loop;
    int frames;
    bool playing;
};

// A half-second clip, stepped in tenths of unscaled time, without a sound device.
TEST(AudioSource, PlaysItsClipOnUnscaledTimeWithoutADevice) {
    // Without a delay the clip ends at 0.5 s, between frames 4 and 6. A delay of 0.3 s moves the
    // end to 0.8 s, so 7 frames still play and 9 do not.
    const std::vector<SourceCase> cases{
        {"within the clip", 0, false, 4, true},
        {"past its end", 0, false, 6, false},
        {"a delay counts as playing", 0.3F, false, 7, true},
        {"and the clip runs after it", 0.3F, false, 9, false},
        {"a loop goes on", 0, true, 12, true},
    };
    for (const auto& c : cases) {
        platform::GameLoop loop;
        // Scaled time now stands still, so progress can come from unscaled time only.
        loop.GetClock().SetTimeScale(0);
        auto& source = platform::SceneObject::Create("Sound").AddComponent<platform::AudioSource>();
        source.SetClip(Clip(5));
        source.SetLoop(c.loop);
        source.PlayDelayed(c.delay);
        loop.RunFrames(c.frames, 0.1);
        EXPECT_EQ(source.IsPlaying(), c.playing) << c.name;
    }
}

TEST(AudioSource, StopRewindsAndAStartPositionPastTheClipStartsAtZero) {
    platform::GameLoop loop;
    auto& source = platform::SceneObject::Create("Sound").AddComponent<platform::AudioSource>();
    source.SetClip(Clip(5));
    source.SetTime(0.3F);
    source.Play();
    loop.RunFrames(1, 0.1);
    EXPECT_NEAR(source.Time(), 0.4F, 1e-5);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    source.SetTime(9);
    EXPECT_FLOAT_EQ(source.Time(), 0.5F) << "clamped to the clip";
    source.Play();
    EXPECT_EQ(source.Time(), 0) << "a start at the end starts over";
    source.SetVolume(3);
    EXPECT_EQ(source.Volume(), 1);
}

}  // namespace
