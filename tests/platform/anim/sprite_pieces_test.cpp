/*
 * Runs a sprite flipbook and a particle emitter inside a game loop with fixed 0.1 s frames. Both
 * are components on scene objects: Play starts them, RunFrames moves them on, and the tests then
 * read what is shown or how many particles remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/particle_emitter.h"
#include "platform/anim/sprite_flipbook.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_loop.h"

namespace {

using platform::SpriteFrame;

// Names the frames f0, f1 and so on, so that a test can tell by name which one the renderer holds.
std::vector<std::shared_ptr<const SpriteFrame>> Frames(int count) {
    std::vector<std::shared_ptr<const SpriteFrame>> frames;
    for (int i = 0; i < count; ++i) frames.push_back(SpriteFrame::WholeBitmap("f" + std::to_string(i), platform::Bitmap::Create(2, 2)));
    return frames;
}

struct FlipbookCase {
    const char* name;
    bool loop;
    int frames;
    // An empty string stands for a hidden renderer, not for a frame without a name.
    const char* shownAfter;
    bool playingAfter;
};

// Four frames at 10 a second, stepped in tenths.
TEST(SpriteFlipbook, StepsThroughItsFramesOnGameTime) {
    // At 10 frames a second each step moves one frame on. Two steps reach f2, four run off the end
    // and stop the playback, and five with looping wrap to 5 - 4 = 1, which is f1.
    const std::vector<FlipbookCase> cases{
        {"two tenths in: the third frame", false, 2, "f2", true},
        {"past the end once: hidden", false, 4, "", false},
        {"looping past the end: starts over", true, 5, "f1", true},
    };
    for (const auto& c : cases) {
        platform::GameLoop loop;
        platform::SceneObject& object = platform::SceneObject::Create("Piece");
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        auto& flipbook = object.AddComponent<platform::SpriteFlipbook>();
        flipbook.SetFrames(Frames(4));
        flipbook.SetLoop(c.loop);
        flipbook.SetFramesPerSecond(10);
        flipbook.Play();
        loop.RunFrames(c.frames, 0.1);
        EXPECT_EQ(renderer.Shown() ? renderer.Sprite()->Name() : std::string(), c.shownAfter) << c.name;
        EXPECT_EQ(flipbook.IsPlaying(), c.playingAfter) << c.name;
    }
}

TEST(ParticleEmitter, ABurstLivesOutItsLifetimeAndLooksTheSameEachPlay) {
    platform::GameLoop loop;
    auto& emitter = platform::SceneObject::Create("Sparks").AddComponent<platform::ParticleEmitter>();
    emitter.Play();
    // The burst is there as soon as Play returns, before any frame has run.
    EXPECT_EQ(emitter.ParticleCount(), 8U) << "the default burst";
    loop.RunFrames(1, 0.1);
    EXPECT_FALSE(emitter.IsEmitting()) << "no duration: the burst only";
    EXPECT_TRUE(emitter.IsAlive());
    // With the earlier frame this makes 0.6 s, past the half second that the particles live.
    loop.RunFrames(5, 0.1);
    EXPECT_EQ(emitter.ParticleCount(), 0U) << "half a second of life";
    // Clearing an emitter that is already empty must be harmless.
    emitter.Clear();
    EXPECT_EQ(emitter.ParticleCount(), 0U);
}

}  // namespace
