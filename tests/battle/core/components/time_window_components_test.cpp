/*
 * Checks two components that measure time differently. Invincibility turns seconds into a number
 * of turns and compares them with the turn it is asked about, while the life time counts seconds
 * down as it is updated. Both are held at their limits instead of wrapping or going negative. The
 * last test joins an entity to a real world to show where its life time comes from.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/invincible_component.h"
#include "battle/core/components/life_time_component.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace {

TEST(InvincibleComponent, ANewComponentIsNotInvincible) {
    const InvincibleComponent invincible;
    EXPECT_FALSE(invincible.IsInvincible(0));
    EXPECT_EQ(invincible.DurationTurn(), 0);
}

TEST(InvincibleComponent, HalfASecondLastsTwentyFiveTurns) {
    InvincibleComponent invincible;
    invincible.Start(10, 0.5f);
    EXPECT_EQ(invincible.StartedTurn(), 10);
    // 0.5 seconds at 50 turns a second makes 25 turns. From turn 10 the window covers 10 to 34,
    // and turn 35 is already outside.
    EXPECT_EQ(invincible.DurationTurn(), 25);
    EXPECT_TRUE(invincible.IsInvincible(34));
    EXPECT_FALSE(invincible.IsInvincible(35));
}

TEST(InvincibleComponent, AWindowBeyondTheTurnRangeEndsAtItsTopInsteadOfWrapping) {
    InvincibleComponent invincible;
    // Start plus duration would overflow int32_t here; a wrapped, negative end would close the
    // window at once.
    invincible.Start(std::numeric_limits<int32_t>::max() - 1, 1e30f);
    EXPECT_EQ(invincible.DurationTurn(), std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(invincible.IsInvincible(std::numeric_limits<int32_t>::max()));
    // A negative time counts as none, so the duration is 0 rather than -150 turns.
    invincible.Start(0, -3);
    EXPECT_EQ(invincible.DurationTurn(), 0);
}

struct CountdownCase {
    float life;
    float step;
    float remaining;
};

class LifeTimeCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(LifeTimeCountdown, StopsAtExactlyZero) {
    LifeTimeComponent lifeTime;
    lifeTime.Init(GetParam().life);
    lifeTime.Update(GetParam().step);
    EXPECT_FLOAT_EQ(lifeTime.RemainTime(), GetParam().remaining);
    // Counts further down, past zero in some cases, so the reset has something to undo.
    lifeTime.Update(GetParam().step);
    lifeTime.Reset();
    EXPECT_FLOAT_EQ(lifeTime.RemainTime(), GetParam().life) << "a reset starts the life again";
}

// 1 - 0.25 leaves 0.75, a step of 5 stops at 0 instead of -4, and a life of 0 stays at 0.
INSTANTIATE_TEST_SUITE_P(Cases, LifeTimeCountdown,
                         ::testing::Values(CountdownCase{1, 0.25f, 0.75f}, CountdownCase{1, 5, 0}, CountdownCase{1, 1, 0},
                                           CountdownCase{0, 0.02f, 0}));

// A trap that lasts as long as it is told.
class Trap : public QARVO::Play::Components::HasOwnerComponent, public QARVO::Play::Components::HasLifeTimeComponent {
public:
    int32_t Serial() const override { return 4; }
    TeamType Team() const override { return TeamType::Gorix; }
    float GetLifeTime() const override { return 2.5f; }
};

TEST(LifeTimeComponent, AnEntityJoiningTheWorldStartsWithItsOwnLifeTime) {
    const auto world = QARVO::Play::GSystem::Bootstrap().Create();
    const auto& cache = world->GetSystem<QARVO::Play::GSystem::ManagerCacheSystem>();
    const auto trap = EntityComponentLists::CreateArcheType(cache, EntityComponentLists::Trap());
    Trap entity;
    trap.AddComponents(entity);
    const LifeTimeComponent* lifeTime = cache.LifeTimeSystem()->GetComponent(entity);
    ASSERT_NE(lifeTime, nullptr);
    // Nobody calls Init here; joining alone carries the entity's 2.5 seconds into the component.
    EXPECT_FLOAT_EQ(lifeTime->RemainTime(), 2.5f);
    EXPECT_FLOAT_EQ(lifeTime->OriginTime(), 2.5f);
    // The entity is declared last and so destroyed first; its components must leave the world
    // before that.
    trap.RemoveComponents(entity);
}

}  // namespace
