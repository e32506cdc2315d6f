/*
 * Pins the order in which a system group calls the hooks of its systems, and how a system is found
 * by its type. Small systems write the hooks they receive into one journal owned by the fixture,
 * and the tests compare it with the full expected list, so an extra call fails as surely as a
 * missing one. Create and ready come from their own calls on the group; start, update and stop
 * come from ticking it with Update or FixedUpdate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/world/manual_system_group.h"
#include "battle/core/world/system_cache.h"

namespace {

using QARVO::Play::GSystem::BaseSystem;
using QARVO::Play::GSystem::ManualSystemGroup;
using QARVO::Play::GSystem::SystemCache;

// Writes every hook it receives into a shared journal, with the world's turn and the delta.
class JournalSystem : public BaseSystem {
public:
    JournalSystem(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnReady() override { Note("ready"); }
    void OnStartRunning() override { Note("start"); }
    void OnStopRunning() override { Note("stop"); }
    // The delta is cut to four characters, so 0.5 is written as "0.50" and 0.02 as "0.02". The
    // turn is read while the update runs, which shows whether it was raised before or after.
    void OnUpdate(float dt) override { Note("update t" + std::to_string(Group().TurnCount()) + " dt" + std::to_string(dt).substr(0, 4)); }

    void Note(const std::string& what) { journal_.push_back(name_ + " " + what); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

// Leaves FixedUpdate as the base has it, which puts it on the frame tick. It is a type apart from
// StepSystem also because lookup goes by type.
class FrameSystem : public JournalSystem {
public:
    using JournalSystem::JournalSystem;
};

class StepSystem : public JournalSystem {
public:
    using JournalSystem::JournalSystem;
    // Moves the system from the frame tick to the fixed step.
    bool FixedUpdate() const override { return true; }
};

class FailingSystem : public BaseSystem {
protected:
    void OnUpdate(float /*dt*/) override { throw std::runtime_error("broken"); }
};

class WorldTest : public testing::Test {
protected:
    // Declared ahead of the world and so destroyed after it: the systems in the world hold a
    // reference to this journal.
    std::vector<std::string> journal;
    ManualSystemGroup world;
};

TEST_F(WorldTest, EveryCreateRunsBeforeAnyReadyInTheOrderAdded) {
    world.Add(std::make_unique<FrameSystem>("a", journal));
    world.Add(std::make_unique<StepSystem>("b", journal));
    world.OnSystemsCreated();
    world.OnSystemsReady();
    EXPECT_EQ(journal, (std::vector<std::string>{"a create", "b create", "a ready", "b ready"}));
    EXPECT_TRUE(world.Systems()[0]->Enabled) << "joining a world enables a system";
}

TEST_F(WorldTest, FramesTickFrameSystemsAndFixedStepsRaiseTheTurnFirst) {
    world.Add(std::make_unique<FrameSystem>("frame", journal));
    world.Add(std::make_unique<StepSystem>("step", journal));
    world.Update(0.5F);
    world.FixedUpdate(0.02F, 1);
    // A step with a delta of zero still counts as a turn, hence t2. The system is already running,
    // so no second start is noted.
    world.FixedUpdate(0.0F, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame start", "frame update t0 dt0.50", "step start", "step update t1 dt0.02",
                                                 "step update t2 dt0.00"}));
    EXPECT_EQ(world.TurnCount(), 2);
    EXPECT_EQ(world.DeltaTime(), 0.5F);
    EXPECT_EQ(world.FixedDeltaTime(), 0.0F);
}

// The first tick notes start and update, each of the two disabled ticks notes a stop, and the two
// ticks after enabling note one start and two updates: seven entries in all.
TEST_F(WorldTest, ADisabledSystemStopsEveryTickAndStartsAgainOnce) {
    world.Add(std::make_unique<FrameSystem>("s", journal));
    BaseSystem& system = *world.Systems()[0];
    world.Update(0);
    system.Enabled = false;
    world.Update(0);
    world.Update(0);
    system.Enabled = true;
    world.Update(0);
    world.Update(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"s start", "s update t0 dt0.00", "s stop", "s stop", "s start",
                                                 "s update t0 dt0.00", "s update t0 dt0.00"}));
}

TEST_F(WorldTest, ASecondSystemOfOneTypeTicksButIsNeverFound) {
    world.Add(std::make_unique<FrameSystem>("first", journal));
    world.Add(std::make_unique<FrameSystem>("second", journal));
    world.Update(0);
    // Two systems with a start and an update each. Both tick, though lookup by type returns the
    // one added first.
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(&world.GetSystem<FrameSystem>(), world.Systems()[0].get());
    EXPECT_EQ(world.SystemsByType().size(), 1u);
}

TEST_F(WorldTest, AMissingTypeIsAFailureInsideAWorldAndNoneOutsideOne) {
    EXPECT_THROW(world.GetSystem<StepSystem>(), std::out_of_range);
    EXPECT_EQ(world.FindSystem<StepSystem>(), nullptr);
    world.Add(std::make_unique<StepSystem>("step", journal));

    // With no instance set, the cache answers nullptr even for a type that the world holds. Once
    // an instance is set, a type it lacks throws instead.
    EXPECT_EQ(SystemCache::Get<StepSystem>(), nullptr);
    SystemCache::SetInstance(&world);
    EXPECT_TRUE(SystemCache::Available());
    EXPECT_EQ(SystemCache::Get<StepSystem>(), world.Systems()[0].get());
    EXPECT_THROW(SystemCache::Get<FrameSystem>(), std::out_of_range);
    // The instance is shared by the whole program and this world ends with the test, so it must
    // not stay registered.
    SystemCache::SetInstance(nullptr);
    EXPECT_FALSE(SystemCache::Available());
}

TEST_F(WorldTest, AFailingSystemEndsItsTickAndTheNextTickRunsAgain) {
    world.Add(std::make_unique<FrameSystem>("before", journal));
    world.Add(std::make_unique<FailingSystem>());
    world.Add(std::make_unique<FrameSystem>("after", journal));
    EXPECT_THROW(world.Update(0), std::runtime_error);
    EXPECT_THROW(world.Update(0), std::runtime_error);
    // The exception leaves Update at once, so "after" never gets a hook. "before" is started only
    // once, since the failed tick did not undo its start.
    EXPECT_EQ(journal, (std::vector<std::string>{"before start", "before update t0 dt0.00", "before update t0 dt0.00"}));
}

}  // namespace
