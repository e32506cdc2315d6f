/*
 * Counts the projectiles that a character's action makes in each 0.1 s update under different shot
 * procedures. The firing tests fill in the fixture's record, make an action from it and run that
 * action to its end, taking growth of the projectile system's list as shots. Only the action is
 * updated, not the world, so the counts reflect its work alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/abilities/actions/action_factory.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "data/battle_records/actions/action_kinds.h"

namespace {

using QARVO::Play::Action::IAction;
using ActionProperty::ProjectileAttribute;
using ActionProperty::ShotEvent;

ProjectileAttribute Shots(int32_t oneShotCount, float timing = 0) {
    ProjectileAttribute attribute;
    attribute.OneShotCount = oneShotCount;
    attribute.Timing = timing;
    return attribute;
}

// A character firing projectile "pj_a" by the test's procedure, in updates of 0.1 s.
class ProjectileShotTest : public RegistryWorldTest {
protected:
    void SetUp() override {
        RegistryWorldTest::SetUp();
        shooter = static_cast<CharacterEntity*>(cache->ActorSystem()->Get(SpawnCharacter("c_a", SpawnPosType::Zero)));
        // A fatal failure here keeps the test body from running with a null shooter.
        ASSERT_NE(shooter, nullptr);
        record.Departure = DepartureType::Owner;
        record.ProjectileTemplate->ProjectileId = "pj_a";
    }
    std::shared_ptr<IAction> Make() {
        auto context = cache->ActionSystem()->CreateActionContext(*shooter);
        return QARVO::Play::Action::ActionFactory::Create(0, context, &record, shooter, 1);
    }
    // The projectiles made in each update while the action is active.
    std::vector<size_t> ShotsPerActiveUpdate(IAction& action) {
        std::vector<size_t> shots;
        action.Start(true);
        // The limit of 200 updates, 20 s, ends the loop for an action that doesn't finish.
        for (int i = 0; i < 200 && action.State() != ActionStateType::End; ++i) {
            const size_t before = cache->ProjectileSystem()->Projectiles().Size();
            // The state is read before the update, so the update that makes the action active
            // isn't listed, while the one that ends it is.
            const bool active = action.State() == ActionStateType::Active;
            action.Update(0.1f);
            if (active) shots.push_back(cache->ProjectileSystem()->Projectiles().Size() - before);
        }
        return shots;
    }

    CharacterEntity* shooter = nullptr;
    // Handed to the factory by address, so it's filled in before Make and has to live as long as
    // the action.
    CreateProjectileActionInfo record;
};

TEST_F(ProjectileShotTest, ExtraPassesShareOutTheInterval) {
    ShotEvent event;
    event.IntervalTime = 0.9f;
    event.ProjectileAttributes = {Shots(1)};
    record.ProjectileProcedure.ShotEvents = {event};
    // Two extra passes make three in all, and 0.9 s shared by three gives each a wait of 0.3 s.
    record.ProjectileProcedure.MultiShotCount = 2;
    std::shared_ptr<IAction> action = Make();
    ASSERT_NE(action, nullptr);
    // Fire, wait 0.3 s over three updates, move to the next pass, fire again; the last wait ends it.
    EXPECT_EQ(ShotsPerActiveUpdate(*action), (std::vector<size_t>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(action->State(), ActionStateType::End);
    EXPECT_EQ(action->InvokeCount(), 1);
}

TEST_F(ProjectileShotTest, TimedShotsCountOverTheWholeRun) {
    ShotEvent event;
    event.UseTiming = true;
    event.ProjectileAttributes = {Shots(3, 0.2f), Shots(3, 0.2f)};
    record.ProjectileProcedure.ShotEvents = {event};
    std::shared_ptr<IAction> action = Make();
    const std::vector<size_t> shots = ShotsPerActiveUpdate(*action);
    size_t total = 0;
    for (size_t count : shots) total += count;
    // Three from the first attribute, 0.2 s apart; the second fires once, as the run's fourth shot.
    EXPECT_EQ(total, 4u);
    // Shots 0.2 s apart fall on every second update. All four lie within the first eight updates,
    // so with a total of 4 nothing fires later.
    EXPECT_EQ((std::vector<size_t>(shots.begin(), shots.begin() + 8)), (std::vector<size_t>{0, 1, 0, 1, 0, 1, 0, 1}));
}

struct CountCase {
    bool timed;
    int32_t oneShotCount;
    size_t projectiles;
};

class ShotCountTest : public ProjectileShotTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ShotCountTest, FiresByTheAttributesCount) {
    ShotEvent event;
    event.UseTiming = GetParam().timed;
    event.ProjectileAttributes = {Shots(GetParam().oneShotCount, 0.1f)};
    record.ProjectileProcedure.ShotEvents = {event};
    std::shared_ptr<IAction> action = Make();
    size_t total = 0;
    for (size_t count : ShotsPerActiveUpdate(*action)) total += count;
    EXPECT_EQ(total, GetParam().projectiles);
    EXPECT_EQ(action->State(), ActionStateType::End);
}

// A count of 0 still fires once, timed or not. A timed count of -1 fires nothing, yet the action
// reaches its end.
INSTANTIATE_TEST_SUITE_P(Counts, ShotCountTest,
                         ::testing::Values(CountCase{false, 0, 1}, CountCase{false, 3, 3}, CountCase{true, -1, 0}, CountCase{true, 0, 1}));

TEST_F(ProjectileShotTest, OnlyTheOwnerDepartureIsAvailable) {
    record.Departure = DepartureType::TargetActor;
    EXPECT_FALSE(Make()->Available());
    record.Departure = DepartureType::Owner;
    EXPECT_TRUE(Make()->Available());
}

}  // namespace
