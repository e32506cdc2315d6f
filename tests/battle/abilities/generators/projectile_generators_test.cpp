/*
 * Runs projectile generators and compares the number, angles and times of their shots. A volley
 * fires in the frame after its creation, timed procedures move on by one step for each tick, and
 * aimed shots leave during creation itself. Other tests end a projectile by hand through the
 * projectile system and look for the area or shots it leaves behind. Records are registered up
 * front, and each test creates the ones it needs by id.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/abilities/generators/projectile_generator.h"
#include "battle/abilities/generators/projectile_per_entity_generator.h"
#include "generator_world_fixture.h"

namespace {

using namespace generator_test;
using QARVO::Play::Generator::ProjectilePerEntity;

Property::ShotEvent Event(bool timed, std::vector<Property::ProjectileAttribute> attributes, float interval = 0) {
    Property::ShotEvent shotEvent;
    shotEvent.UseTiming = timed;
    shotEvent.ProjectileAttributes = std::move(attributes);
    shotEvent.IntervalTime = interval;
    return shotEvent;
}

ProjectileTimingInfo Procedure(std::vector<Property::ShotEvent> events, int32_t multiShotCount) {
    ProjectileTimingInfo info;
    info.LifeTime = 10;
    info.ProjectileTemplate = ProjectileOf("pj_a");
    info.ProjectileProcedure.ShotEvents = std::move(events);
    info.ProjectileProcedure.MultiShotCount = multiShotCount;
    return info;
}

class ProjectileGeneratorTest : public GeneratorWorldTest {
protected:
    void AddGenerators() override {
        OnceProjectileInfo volley;
        volley.LifeTime = 5;
        volley.projectileTemplate = ProjectileOf("pj_a");
        // A count of 0 still fires one shot, so these make 3 + 1 = 4 projectiles. The flag on the
        // first adds its 10 degrees again for each further shot.
        volley.projectileAttributes = {Shot(3, 10, true), Shot(0, 90)};
        AddGenerator("gen_volley", volley);

        OnceProjectileInfo crowd;
        crowd.projectileTemplate = ProjectileOf("pj_a");
        // One more than may live at once, so the last shot has to be refused.
        crowd.projectileAttributes = {Shot(301)};
        AddGenerator("gen_crowd", crowd);

        OnceProjectileInfo burst;
        burst.LifeTime = 5;
        burst.projectileTemplate = ProjectileOf("pj_a");
        burst.projectileAttributes = {Shot(1)};
        burst.destroyAreaTemplate = AreaOf("area_c");
        burst.destroyProjectileTemplate = ProjectileOf("pj_a");
        burst.destroyProjectileAttributes = {Shot(0, 45), Shot(0, 135)};
        AddGenerator("gen_burst", burst);

        // The same destroy area as above but on a timed generator, which leaves it a frame later.
        ProjectileTimingInfo timedBurst = Procedure({Event(false, {Shot(0)})}, 0);
        timedBurst.DestroyAreaTemplate = AreaOf("area_c");
        AddGenerator("gen_burst_timed", timedBurst);

        // A multi-shot count of 1 means one repeat after the first pass: two passes of 2 shots
        // make 4. With 0, as in the records below, the events run once.
        AddGenerator("gen_repeat", Procedure({Event(false, {Shot(0), Shot(0)}, 0.5f)}, 1));
        // For timed shots the count is a running total and not a number for each attribute. The
        // first fires until 2 shots are out and the second until 4, so it adds two and not four.
        AddGenerator("gen_timed", Procedure({Event(true, {Shot(2, 10, true, 0.2f), Shot(4, 10, true, 0.2f)})}, 0));
        // The negative count takes up its 0.2 s without a shot, which delays the 0 after it to the
        // second tick.
        AddGenerator("gen_skip", Procedure({Event(true, {Shot(-1, 0, false, 0.2f), Shot(0, 0, false, 0.2f)})}, 0));
        AddGenerator("gen_empty_timed", Procedure({Event(true, {}), Event(false, {Shot(0)})}, 0));

        OnceProjectilePerEntityInfo atOwner;
        atOwner.entityCreateType = EntityCreateType::TargetActor;
        atOwner.departureOffset = {0, 2};
        atOwner.projectileTemplate = ProjectileOf("pj_a");
        atOwner.projectileAttributes = {Shot(0)};
        atOwner.destroyAreaTemplate = AreaOf("area_b");
        AddGenerator("gen_aim_target", atOwner);
        // A copy, so both records differ only in whom they aim at.
        OnceProjectilePerEntityInfo atMonsters = atOwner;
        atMonsters.entityCreateType = EntityCreateType::AllMonster;
        AddGenerator("gen_aim_monsters", atMonsters);
    }

    // Projectiles made so far after each of `ticks` steps of `dt`.
    std::vector<int> ProjectilesPerStep(const std::string& id, int ticks, float dt) {
        EntityEventLog events;
        EXPECT_NE(Create(id), nullptr);
        // Lets the work of creation finish before the first tick, so that each entry below belongs
        // to one tick.
        Frames(1);
        std::vector<int> made;
        for (int i = 0; i < ticks; ++i) {
            TickAndFrame(dt);
            made.push_back(events.Count("ProjectileCreated"));
        }
        return made;
    }
};

TEST_F(ProjectileGeneratorTest, AOnceVolleyFiresEveryShotOneFrameAfterCreation) {
    ASSERT_NE(Create("gen_volley"), nullptr);
    EXPECT_EQ(ProjectileCount(), 0u);
    Frames(1);
    // Shot numbers 0, 1, 2 turn the first attribute by 10 each; the second keeps its 90.
    EXPECT_EQ(ProjectileAngles(), (std::vector<int32_t>{0, 10, 20, 90}));
}

TEST_F(ProjectileGeneratorTest, AtMostThreeHundredProjectilesLive) {
    ASSERT_NE(Create("gen_crowd"), nullptr);
    Frames(1);
    EXPECT_EQ(ProjectileCount(), 300u);
}

TEST_F(ProjectileGeneratorTest, ShotProceduresStepOncePerTick) {
    struct Case {
        const char* id;
        float dt;
        std::vector<int> made;
    };
    // Generators of earlier cases outlive their rows, with a life of 10 s. Each row therefore runs
    // until its count no longer rises; cut shorter, it could leave shots that fall into the next
    // case's count.
    const Case cases[] = {
        // Both fire, 0.5 s of interval in two ticks, a tick to start the second pass, both again.
        {"gen_repeat", 0.25f, {2, 2, 2, 2, 4, 4, 4, 4, 4}},
        // One timed shot per 0.2 s: two from the first attribute, then two more from the second.
        {"gen_timed", 0.2f, {1, 2, 3, 4, 4}},
        // The -1 attribute waits its timing and fires nothing; the next fires once.
        {"gen_skip", 0.2f, {0, 1, 1}},
        // A timed event without attributes counts as fired and the next event follows.
        {"gen_empty_timed", 0.2f, {0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clears the projectiles of the case before, which would otherwise take up room under the
        // limit on living ones.
        cache->ProjectileSystem()->DestroyAllImmediate();
        EXPECT_EQ(ProjectilesPerStep(c.id, static_cast<int>(c.made.size()), c.dt), c.made);
    }
}

TEST_F(ProjectileGeneratorTest, TimedShotsAreNumberedInARowAcrossAttributes) {
    ProjectilesPerStep("gen_timed", 4, 0.2f);
    // The first attribute fires numbers 0 and 1 and the second goes on with 2 and 3, so its first
    // shot is turned by 20. Counting afresh would give 0, 10, 0, 10.
    EXPECT_EQ(ProjectileAngles(), (std::vector<int32_t>{0, 10, 20, 30}));
}

TEST_F(ProjectileGeneratorTest, AnEndedMainProjectileLeavesAnAreaAtOnceAndItsDestroyShotsNextFrame) {
    AbstractGenerator* generator = Create("gen_burst");
    ASSERT_NE(generator, nullptr);
    Frames(1);
    ASSERT_EQ(ProjectileCount(), 1u);
    ProjectileEntity* main = cache->ProjectileSystem()->Projectiles().begin()->second;
    // Moved away from where it was fired, so the area and shots below can have these coordinates
    // only by taking them from the projectile at its end.
    cache->MoveSystem()->GetComponent(main->Serial())->SetPosition(4, 3);
    EntityEventLog events;
    cache->ProjectileSystem()->OnDestroyTiming(*main);
    ASSERT_EQ(events.Count("AreaCreated"), 1);
    const auto& [areaSerial, area] = *cache->AreaSystem()->Areas().begin();
    EXPECT_FLOAT_EQ(cache->MoveSystem()->GetComponent(areaSerial)->Position().x, 4);
    EXPECT_FLOAT_EQ(cache->MoveSystem()->GetComponent(areaSerial)->Position().y, 3);
    EXPECT_EQ(cache->MoveSystem()->GetComponent(areaSerial)->MoveDirection(), 0);
    EXPECT_EQ(events.Count("ProjectileCreated"), 0);
    Frames(1);
    ASSERT_EQ(events.Count("ProjectileCreated"), 2);

    // The destroy shots are not tracked: their end leaves nothing.
    for (const auto& [serial, projectile] : cache->ProjectileSystem()->Projectiles()) {
        // The main projectile has been ended by hand but may still be listed; ending it again
        // would blur what the destroy shots leave.
        if (serial == main->Serial()) continue;
        EXPECT_FLOAT_EQ(cache->MoveSystem()->GetComponent(serial)->Position().x, 4);
        cache->ProjectileSystem()->OnDestroyTiming(*projectile);
    }
    Frames(1);
    EXPECT_EQ(events.Count("AreaCreated"), 1);
    EXPECT_EQ(events.Count("ProjectileCreated"), 2);
}

TEST_F(ProjectileGeneratorTest, ATimedGeneratorLeavesItsDestroyAreaOneFrameLater) {
    ASSERT_NE(Create("gen_burst_timed"), nullptr);
    // One tick fires the single shot, and the frame after it makes the projectile.
    TickAndFrame(0.02f);
    ASSERT_EQ(ProjectileCount(), 1u);
    EntityEventLog events;
    cache->ProjectileSystem()->OnDestroyTiming(*cache->ProjectileSystem()->Projectiles().begin()->second);
    EXPECT_EQ(events.Count("AreaCreated"), 0);
    Frames(1);
    EXPECT_EQ(events.Count("AreaCreated"), 1);
}

TEST_F(ProjectileGeneratorTest, AimedShotsWithoutATargetAimAtTheOwnerAndWithoutMonstersFireNothing) {
    ASSERT_NE(Create("gen_aim_monsters"), nullptr);
    // No monster has been spawned, so there is nothing to aim at. The owner does not stand in
    // here, unlike for the missing target below.
    EXPECT_EQ(ProjectileCount(), 0u);

    AbstractGenerator* generator = Create("gen_aim_target", {5, 5});
    ASSERT_NE(generator, nullptr);
    // At once, from two above the owner, heading down onto it.
    ASSERT_EQ(ProjectileCount(), 1u);
    EXPECT_EQ(ProjectileAngles(), (std::vector<int32_t>{90}));

    EntityEventLog events;
    cache->ProjectileSystem()->OnDestroyTiming(*cache->ProjectileSystem()->Projectiles().begin()->second);
    ASSERT_EQ(events.Count("AreaCreated"), 1);
    const int32_t areaSerial = cache->AreaSystem()->Areas().begin()->first;
    // The area's x is the 5 that was given to Create as the generator's place.
    EXPECT_FLOAT_EQ(cache->MoveSystem()->GetComponent(areaSerial)->Position().x, 5);
}

TEST(ProjectileDirectionTest, DirectionsCountFromTheLeftAxis) {
    struct Case {
        Vector2 destination;
        int32_t degrees;
    };
    // The angle grows from left (0) through down (90) to right (180), and up is -90. Halfway
    // between left and down gives 45. Equal points have no direction and answer 0.
    const Case cases[] = {{{-1, 0}, 0}, {{0, -1}, 90}, {{0, 1}, -90}, {{1, 0}, 180}, {{0, 0}, 0}, {{-1, -1}, 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectilePerEntity::GetDirection(c.destination, {0, 0}), c.degrees) << c.destination.x << "," << c.destination.y;
    }
}

}  // namespace
