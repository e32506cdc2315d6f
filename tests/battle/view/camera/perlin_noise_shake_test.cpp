/*
 * Checks the noise function, the fade states of a noise shake and a controller that runs such
 * shakes on the engine clock. The first tests build instances directly from seeded generators, so
 * the random start points can be repeated. The fixture steps the game loop and passes its delta to
 * the controller, and its tests follow a shake from fade-in to removal and compare two controllers
 * of equal seed. Times lie on multiples of 1/64 s, the frame length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "battle/view/camera/perlin_noise.h"
#include "battle/view/camera/perlin_noise_shake_instance.h"
#include "battle/view/camera/shake_controller.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::View::PerlinNoise;
using QARVO::Play::View::PerlinNoiseShakeInstance;
using QARVO::Play::View::ShakeController;
using QARVO::Play::View::ShakeState;
using QARVO::Utill::RandomLib::FixedSeedRandom;

TEST(PerlinNoiseTest, ItIsHalfAtWholePointsStaysInRangeAndRepeatsItself) {
    std::set<float> seen;
    for (int i = -40; i <= 40; ++i) {
        // Steps of 0.37 and -0.61 land between whole points, and the range from -40 to 40 also
        // covers negative coordinates.
        const float x = static_cast<float>(i) * 0.37f;
        const float y = static_cast<float>(i) * -0.61f + 3;
        EXPECT_FLOAT_EQ(PerlinNoise(static_cast<float>(i), 7), 0.5f);
        const float value = PerlinNoise(x, y);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        EXPECT_EQ(value, PerlinNoise(x, y));
        // Adding 256 costs a float some precision in its fraction, so the repeat is compared with
        // a tolerance while the identical call above must match exactly.
        EXPECT_NEAR(value, PerlinNoise(x + 256, y), 1e-4f) << "the lattice repeats every 256 units";
        seen.insert(value);
    }
    // A function stuck at 0.5 would leave one value in the set; more than 40 different ones out of
    // 81 samples show that it varies.
    EXPECT_GT(seen.size(), 40u) << "between whole points it moves";
    EXPECT_NEAR(PerlinNoise(2.5f, 1.5f), PerlinNoise(2.5001f, 1.5f), 1e-3f) << "smooth";
}

TEST(PerlinNoiseShakeTest, ItsStartPointIsAWholeNumberFromTheGivenGenerator) {
    // Two generators of one seed give the same sequence, so instances built in step from them must
    // start at the same point.
    FixedSeedRandom first(11);
    FixedSeedRandom second(11);
    for (int i = 0; i < 50; ++i) {
        const PerlinNoiseShakeInstance one(first, 0, 0);
        const PerlinNoiseShakeInstance same(second, 0, 0);
        EXPECT_EQ(one.Tick(), same.Tick());
        // Equal to its own floor means whole. Together with the limits below, the start is a whole
        // number from -100 to 99, both included.
        EXPECT_EQ(one.Tick(), std::floor(one.Tick()));
        EXPECT_GE(one.Tick(), -100);
        EXPECT_LE(one.Tick(), 99);
    }
}

TEST(PerlinNoiseShakeTest, FadeStatesFollowTheFadeTimes) {
    FixedSeedRandom random(3);
    struct Case {
        float fadeIn;
        float fadeOut;
        ShakeState state;
        float fade;
    };
    // The arguments are fade-in and fade-out time. With a fade-in the strength starts at 0 and
    // climbs; without one it starts at 1.
    const Case cases[] = {
        {0.5f, 1, ShakeState::FadingIn, 0},
        {0, 1, ShakeState::FadingOut, 1},  // without a fade-in it starts at full strength and fades out
        {0, 0, ShakeState::FadingOut, 1},
    };
    for (const Case& c : cases) {
        const PerlinNoiseShakeInstance shake(random, c.fadeIn, c.fadeOut);
        EXPECT_EQ(shake.CurrentState(), c.state) << c.fadeIn << " " << c.fadeOut;
        EXPECT_FLOAT_EQ(shake.NormalizedFadeTime(), c.fade);
    }
    PerlinNoiseShakeInstance held(random, 0.5f, 1);
    // A fade-in of no length skips the climb and goes straight to sustained, and the fade-out of
    // no length below goes straight to inactive, both without an update.
    held.StartFadeIn(0);
    EXPECT_EQ(held.CurrentState(), ShakeState::Sustained);
    EXPECT_TRUE(held.IsShaking());
    held.StartFadeOut(0);
    EXPECT_EQ(held.CurrentState(), ShakeState::Inactive);
    EXPECT_FALSE(held.IsShaking());
}

TEST(PerlinNoiseShakeTest, AShakeWithoutFadeOutTimeStopsAtOnceInsteadOfDividingByZero) {
    FixedSeedRandom random(4);
    // Both fade times at the end are zero, so the shake begins in its fade-out with no time to
    // spread it over.
    PerlinNoiseShakeInstance shake(random, 2, 1, 0, 0);
    const auto [position, rotation] = shake.UpdateShake(1.0f / 60);
    EXPECT_EQ(shake.CurrentState(), ShakeState::Inactive);
    // Dividing the frame time by a fade-out of 0 would give infinity and carry it into the camera
    // position.
    EXPECT_TRUE(std::isfinite(position.x));
    EXPECT_FLOAT_EQ(rotation.z, 0);
}

// An empty component that gives ShakeController something to be built on.
class NoiseClockHost : public platform::Component {};

// A camera whose controller runs a noise shake on a virtual clock of 64 frames a second.
class NoiseShakeClockTest : public ::testing::Test {
protected:
    NoiseShakeClockTest() : camera(platform::SceneObject::Create("camera")) {
        // The seed 21 is used again for the twin controller below; the two must stay equal for
        // that test to hold.
        controller = std::make_unique<ShakeController>(camera.AddComponent<NoiseClockHost>(), FixedSeedRandom(21));
        controller->SetTarget(&camera.GetTransform(), {}, {});
    }
    // Rounding to the nearest frame keeps a call of 1/64 s at one whole frame. The controller is
    // updated right after each frame with that frame's delta.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 64)); ++i) {
            loop.RunFrames(1, 1.0 / 64);
            controller->Update(loop.GetClock().DeltaTime());
        }
    }

    platform::GameLoop loop;
    platform::SceneObject& camera;
    std::unique_ptr<ShakeController> controller;
};

TEST_F(NoiseShakeClockTest, FadesInSustainsAndFadesOutOnTheEngineClock) {
    // A quarter second passes before the start, so the sample times hold only if the shake counts
    // from its start and not from the clock's zero.
    Seconds(0.25);
    // Sustain 1 s, fade-in 0.5 s, fade-out 1 s, strength 2 and no delay, so the fade-out begins at
    // 0.5 + 1 = 1.5 s. The position influence is 1 on x and y and 0 on z.
    auto started = controller->StartShake(1, 0.5f, 1, 2, 0, 3, {1, 1, 0}, {0, 0, 10});
    // The cast throws if the controller made another kind of shake. The returned handle stays in
    // scope because the last sample reads the state after the controller has dropped the instance.
    auto& shake = dynamic_cast<PerlinNoiseShakeInstance&>(*started);
    struct Sample {
        double at;  // seconds since the start
        ShakeState state;
        float fadeLow;
        float fadeHigh;
        size_t running;
    };
    // The fade limits leave about 0.1 for frame steps. At 0.25 s the fade is 0.25 / 0.5 = 0.5; at
    // 1.75 s a quarter of the fade-out is gone, leaving 0.75; at 2.375 s 0.125 is left.
    const Sample samples[] = {
        {0.25, ShakeState::FadingIn, 0.4f, 0.6f, 1},
        {0.75, ShakeState::Sustained, 1, 1.1f, 1},  // full strength after half a second
        {1.375, ShakeState::Sustained, 1, 1.1f, 1},
        {1.75, ShakeState::FadingOut, 0.65f, 0.85f, 1},  // fading from 1.5 s on
        {2.375, ShakeState::FadingOut, 0.05f, 0.25f, 1},
        {2.75, ShakeState::Inactive, -1, 0, 0},  // about a second later it is gone
    };
    double now = 0;
    float biggest = 0;
    for (const Sample& sample : samples) {
        // Multiples of 1/64 add up without rounding error, so the loop stops on the sample's exact
        // frame.
        for (; now < sample.at; now += 1.0 / 64) {
            Seconds(1.0 / 64);
            const platform::Vector3 position = camera.GetTransform().LocalPosition();
            // Noise is at most half a unit from its middle, times the strength and the fade.
            EXPECT_LE(std::abs(position.x), 0.5f * 2 * 1.1f);
            EXPECT_FLOAT_EQ(position.z, 0) << "no influence on z";
            // Keeps the largest movement of the whole run, so the check at the end proves that the
            // camera did not simply stay at rest.
            biggest = std::max(biggest, std::abs(position.x) + std::abs(position.y));
        }
        EXPECT_EQ(shake.CurrentState(), sample.state) << sample.at << " s";
        EXPECT_GE(shake.NormalizedFadeTime(), sample.fadeLow) << sample.at << " s";
        EXPECT_LE(shake.NormalizedFadeTime(), sample.fadeHigh) << sample.at << " s";
        EXPECT_EQ(controller->RunningCount(), sample.running) << sample.at << " s";
    }
    EXPECT_GT(biggest, 0.05f) << "it did wobble";
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalPosition().x, 0) << "back at rest";
    EXPECT_FLOAT_EQ(camera.GetTransform().LocalRotation(), 0);
}

TEST_F(NoiseShakeClockTest, TwoControllersOfOneSeedShakeAlike) {
    platform::SceneObject& twin = platform::SceneObject::Create("twin");
    ShakeController other(twin.AddComponent<NoiseClockHost>(), FixedSeedRandom(21));
    other.SetTarget(&twin.GetTransform(), {}, {});
    controller->StartShake(0, 0, 0, 1, 0, 5, {1, 1, 0}, {});
    other.StartShake(0, 0, 0, 1, 0, 5, {1, 1, 0}, {});
    for (int i = 0; i < 30; ++i) {
        Seconds(1.0 / 64);
        // The loop has already moved on inside Seconds, so the twin just takes the same delta;
        // stepping the loop again would give the two different times.
        other.Update(loop.GetClock().DeltaTime());
        // Exact equality is right here: same seed, same arguments and same steps leave no room for
        // rounding differences.
        EXPECT_EQ(camera.GetTransform().LocalPosition(), twin.GetTransform().LocalPosition());
    }
}

}  // namespace
