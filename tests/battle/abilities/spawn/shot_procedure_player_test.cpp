/*
 * Checks when a shot procedure fires and when it is finished. Play drives a player in
 * quarter-second steps and writes each shot down with its step, its attribute and its number, so a
 * whole run compares as a list of strings. The player gets the procedure anew with each call and
 * keeps only its own progress, which Restart sets back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/abilities/spawn/shot_procedure_player.h"

namespace {

using QARVO::Play::Action::Utility::ShotProcedurePlayer;
using ShotAttribute = QARVO::Play::Action::Property::ProjectileAttribute;
using ShotProcedure = QARVO::Play::Action::Property::ProjectileProcedure;

// Two passes over an event firing "a" twice at once and a timed event firing "b" after half a second,
// each waiting a second after it fired.
ShotProcedure TwoPassProcedure() {
    ShotAttribute a;
    a.OneShotCount = 2;
    ShotAttribute b;
    b.Timing = 0.5f;
    b.OneShotCount = 1;
    ShotProcedure procedure;
    procedure.ShotEvents = {{false, {a}, 1.0f}, {true, {b}, 1.0f}};
    // Counts the repeats after the first pass, so 1 gives two passes.
    procedure.MultiShotCount = 1;
    return procedure;
}

struct PlayedRun {
    std::vector<std::string> shots;
    int lastStep = 0;
};

// Steps by a quarter second until the player is done, noting each shot as "step:attribute#number".
PlayedRun Play(const ShotProcedure& procedure, ShotProcedurePlayer::Interval interval) {
    ShotProcedurePlayer player;
    PlayedRun run;
    // The bound ends the test even if the player never reports that it is done.
    for (int step = 1; step <= 100; ++step) {
        const auto fire = [&](const ShotAttribute& attribute, int32_t shotNumber) {
            // Tells the attributes apart by address, so the player must hand over the procedure's
            // own attribute and not a copy. It also needs "a" to be in the first event.
            const bool isA = &attribute == &procedure.ShotEvents[0].ProjectileAttributes[0];
            run.shots.push_back(std::to_string(step) + ":" + (isA ? "a" : "b") + "#" + std::to_string(shotNumber));
        };
        run.lastStep = step;
        if (!player.Step(procedure, interval, 0.25f, fire)) break;
    }
    return run;
}

TEST(ShotProcedurePlayer, WaitsEachEventsWholeIntervalOrItsShareAmongThePasses) {
    struct Case {
        ShotProcedurePlayer::Interval interval;
        std::vector<std::string> shots;
        int lastStep;
    };
    // Whole: after step 1 four steps wait out the second and two more reach b's timing, hence step
    // 7. Shared: 1 s over two passes is 0.5 s, or two steps, hence step 5. The number of "a"
    // counts within its burst, while that of "b" goes on from pass to pass.
    const std::vector<Case> cases = {
        {ShotProcedurePlayer::Interval::Whole, {"1:a#0", "1:a#1", "7:b#0", "13:a#0", "13:a#1", "19:b#1"}, 24},
        {ShotProcedurePlayer::Interval::SharedAmongPasses, {"1:a#0", "1:a#1", "5:b#0", "9:a#0", "9:a#1", "13:b#1"}, 16},
    };
    const ShotProcedure procedure = TwoPassProcedure();
    for (const Case& c : cases) {
        const PlayedRun run = Play(procedure, c.interval);
        EXPECT_EQ(run.shots, c.shots);
        EXPECT_EQ(run.lastStep, c.lastStep);
    }
}

TEST(ShotProcedurePlayer, IsAtTheFirstShotUntilTheFirstAttributeIsDoneAndAgainAfterARestart) {
    ShotProcedure procedure = TwoPassProcedure();
    // Puts the timed event first, so that its 0.5 s takes two steps. With "a" in front the first
    // step would already fire, and the state before the first shot could not be seen after a step.
    std::swap(procedure.ShotEvents[0], procedure.ShotEvents[1]);
    ShotProcedurePlayer player;
    const auto ignore = [](const ShotAttribute&, int32_t) {};
    EXPECT_TRUE(player.AtFirstShot(procedure));
    player.Step(procedure, ShotProcedurePlayer::Interval::Whole, 0.25f, ignore);
    EXPECT_TRUE(player.AtFirstShot(procedure));
    player.Step(procedure, ShotProcedurePlayer::Interval::Whole, 0.25f, ignore);
    EXPECT_FALSE(player.AtFirstShot(procedure));
    player.Restart();
    EXPECT_TRUE(player.AtFirstShot(procedure));
    EXPECT_FALSE(player.AtFirstShot(ShotProcedure{}));
}

}  // namespace
