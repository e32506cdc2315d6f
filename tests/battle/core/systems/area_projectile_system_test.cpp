/*
 * Checks the life of areas and projectiles: creation up to a limit, applying a template, scaling,
 * repeated triggering, ricochets, and removal at once or at the next update. The fixture spawns
 * one character that owns everything and keeps two templates, which a test edits before it calls
 * CreateArea or CreateProjectile. A template takes effect through the spawner passed as command
 * owner, which the systems call back during creation. Since removed objects go back to a pool, the
 * tests note serials first and also check what a returned object keeps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/components/life_time_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/core/systems/ricochet_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/projectiles/projectile_data.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/projectile_template.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"

namespace {

namespace Property = QARVO::Play::Action::Property;
namespace Action = QARVO::Play::Action;

// A skill action that applies the template to the area made for it, as the area-spawning actions do.
class ApplyingSpawner : public Action::IAreaSpawner, public Action::IProjectileSpawner {
public:
    void Apply(Action::Utility::ISpawnCache&, AreaEntity& area, const Property::AreaTemplate& areaTemplate) override {
        area.ApplyTemplate(areaTemplate);
    }
    // This overload is not handed a template, so it takes the one set in the field below and does
    // nothing when that is null.
    void Apply(Action::Utility::ISpawnCache&, ProjectileEntity& projectile) override {
        if (projectileTemplate != nullptr) projectile.ApplyTemplate(*projectileTemplate);
    }
    // Borrowed, not owned: the template must outlive each projectile creation that uses this
    // spawner.
    const Property::ProjectileTemplate* projectileTemplate = nullptr;
};

class AreaProjectileSystemTest : public RegistryWorldTest {
protected:
    void SetUp() override {
        // The base set-up must come first, as spawning the owner needs the world and its cache.
        RegistryWorldTest::SetUp();
        owner = SpawnCharacter("c_a", SpawnPosType::Zero);
        areaTemplate.AreaId = "area_c";
        projectileTemplate.ProjectileId = "pj_a";
    }

    // Returns null once the area limit is reached. Without a command owner no spawner is called
    // back, so tests that depend on template values pass an ApplyingSpawner.
    AreaEntity* CreateArea(Action::ICommandOwner* commandOwner = nullptr) {
        return cache->AreaSystem()->InternalCreate(cache->SerialSystem()->Issue(), owner, areaTemplate, {1, 0}, 0, commandOwner,
                                                   DamageType::Skill);
    }
    ProjectileEntity* CreateProjectile(Action::ICommandOwner* commandOwner = nullptr) {
        // The info comes from the pj_a record, whatever id the template holds, so that record has
        // to exist.
        const ProjectileInfo& info = *BattleRecords::Projectile("pj_a")->ProjectileInfo;
        return cache->ProjectileSystem()->InternalCreate(commandOwner, cache->SerialSystem()->Issue(), owner, projectileTemplate, info,
                                                         {1, 0}, 180, 0.5f, DamageType::NormalAttack);
    }

    int32_t owner = 0;
    Property::AreaTemplate areaTemplate;
    Property::ProjectileTemplate projectileTemplate;
};

TEST_F(AreaProjectileSystemTest, AtMostThreeHundredAreasAndProjectilesLive) {
    // Areas and projectiles are limited separately: 300 of each fit side by side, 600 in all.
    for (int i = 0; i < 300; ++i) {
        ASSERT_NE(CreateArea(), nullptr);
        ASSERT_NE(CreateProjectile(), nullptr);
    }
    // Counted when both tables are full, to show that a refused creation leaves no half-registered
    // entity behind.
    const size_t entities = cache->EntitySystem()->Entities().Size();
    EXPECT_EQ(CreateArea(), nullptr);
    EXPECT_EQ(CreateProjectile(), nullptr);
    EXPECT_EQ(cache->EntitySystem()->Entities().Size(), entities);
    EXPECT_EQ(cache->AreaSystem()->Areas().Size(), 300u);
    EXPECT_EQ(cache->ProjectileSystem()->Projectiles().Size(), 300u);

    // An immediate removal frees its slot without waiting for an update, so the next creation
    // succeeds.
    cache->AreaSystem()->DestroyImmediate(cache->AreaSystem()->Areas().begin()->first);
    cache->ProjectileSystem()->DestroyImmediate(cache->ProjectileSystem()->Projectiles().begin()->first);
    EXPECT_NE(CreateArea(), nullptr);
    EXPECT_NE(CreateProjectile(), nullptr);
}

TEST_F(AreaProjectileSystemTest, AnEndedAreaHidesAtOnceAndLeavesTheTablesAtTheNextUpdate) {
    EntityEventLog events;
    AreaEntity* area = CreateArea();
    ASSERT_NE(area, nullptr);
    const int32_t serial = area->Serial();
    // Kept apart from the area, because it is compared after the area has left the tables.
    platform::SceneObject* object = area->RuntixObject();
    EXPECT_TRUE(object->ActiveSelf());

    cache->AreaSystem()->OnDestroyTiming(*area);
    // The second call must change nothing: the area is already ending, and the destroy event is
    // counted once.
    cache->AreaSystem()->OnDestroyTiming(*area);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(cache->AreaSystem()->Get(serial), area);
    EXPECT_EQ(events.Count("AreaDestroy"), 1);

    // Ending an area only hides it and marks it for removal; this update takes it out of both
    // tables.
    world->Update(1.0f / 60);
    EXPECT_EQ(cache->AreaSystem()->Get(serial), nullptr);
    EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
    // Its object waits for the next area of the same record.
    EXPECT_EQ(CreateArea()->RuntixObject(), object);
}

TEST_F(AreaProjectileSystemTest, DestroyingAnAreaAtOnceRunsItsDestroyTimingOnce) {
    EntityEventLog events;
    const int32_t serial = CreateArea()->Serial();
    // Raises the destroy event and removes the area in a single call. Neither the update nor the
    // second call with the same serial may raise it again.
    cache->AreaSystem()->DestroyImmediate(serial);
    world->Update(1.0f / 60);
    cache->AreaSystem()->DestroyImmediate(serial);
    EXPECT_EQ(events.Count("AreaDestroy"), 1);
    EXPECT_EQ(cache->AreaSystem()->Get(serial), nullptr);
}

TEST_F(AreaProjectileSystemTest, AreaScaleFollowsTheTemplateAndTheOwnersAreaMultiplier) {
    ApplyingSpawner spawner;
    // Set before any area is created, because the template is applied, and the scale worked out,
    // during creation.
    cache->ActorSystem()->GetCharacter(owner)->AreaScaleMultiplier = 1.2f;
    struct Case {
        const char* areaId;
        float templateScale;
        float scale;
        float radius;
        Vector2 box;
    };
    // A template scale of 0 counts as 1, so the first row gives 1 * 1.2 = 1.2. The others give 1.5
    // * 1.2 = 1.8. The collider grows by the same factor: a radius of 2 becomes 2.4 or 3.6, and a
    // box of 2 by 1 becomes 3.6 by 1.8.
    for (const Case& c : std::vector<Case>{{"area_c", 0, 1.2f, 2.4f, {}}, {"area_c", 1.5f, 1.8f, 3.6f, {}}, {"area_b", 1.5f, 1.8f, 0, {3.6f, 1.8f}}}) {
        areaTemplate.AreaId = c.areaId;
        areaTemplate.ScaleMultiplier = c.templateScale;
        AreaEntity* area = CreateArea(&spawner);
        ASSERT_NE(area, nullptr);
        EXPECT_FLOAT_EQ(area->ScaleMultiplier, c.scale);
        ASSERT_NE(area->Collider(), nullptr);
        // A radius of 0 in the row marks a box-shaped area, for which the two side lengths are
        // compared instead.
        if (c.radius > 0) {
            EXPECT_FLOAT_EQ(area->Collider()->Radius(), c.radius);
        } else {
            EXPECT_FLOAT_EQ(area->Collider()->Size().x, c.box.x);
            EXPECT_FLOAT_EQ(area->Collider()->Size().y, c.box.y);
        }
        // Returns the area to its pool, so the second area_c row can run on an object that was
        // scaled before; its scale must start afresh and not build on the 1.2.
        cache->AreaSystem()->DestroyImmediate(area->Serial());
    }
}

TEST_F(AreaProjectileSystemTest, AnAreaOnCoolTimeMayActOnTheSameMonsterAgainAfterTheCoolTime) {
    ApplyingSpawner spawner;
    areaTemplate.TriggerRule = AreaTriggerRuleType::PerCoolTime;
    areaTemplate.TriggerCoolTime = 0.5f;
    AreaEntity& cooling = *CreateArea(&spawner);
    // The same template is edited between the two creations. The first area keeps the rule it was
    // created with, so later edits do not reach it.
    areaTemplate.TriggerRule = AreaTriggerRuleType::OncePerEntity;
    AreaEntity& once = *CreateArea(&spawner);
    for (AreaEntity* area : {&cooling, &once}) {
        area->MarkTriggered(77);
        area->MarkTriggered(77);
    }
    // Marks are counted per serial, so two marks give 2.
    EXPECT_EQ(cooling.TriggeredEntities.Get(77), 2);
    Frames(40);
    // After the cool time the entry is gone altogether, not merely lowered, while the
    // once-per-entity area keeps its count of 2.
    EXPECT_FALSE(cooling.TriggeredEntities.Contains(77));
    EXPECT_EQ(once.TriggeredEntities.Get(77), 2);
}

TEST_F(AreaProjectileSystemTest, TheOwnersDeathDestroysTheAreasAndProjectilesBoundToItsLife) {
    AreaEntity& bound = *CreateArea();
    areaTemplate.AreaId = "area_b";
    AreaEntity& free = *CreateArea();
    ProjectileEntity& projectile = *CreateProjectile();
    // Collected before the owner dies, since the references to removed entities may then point at
    // pooled objects.
    const std::vector<int32_t> serials{bound.Serial(), free.Serial(), projectile.Serial()};

    // The bound entities go within this call, with no update needed. The area_b area outlives its
    // owner, so being bound depends on the area's record and not on having an owner.
    cache->EntitySystem()->AliveDeadCommand(*cache->ActorSystem()->Get(owner));
    EXPECT_EQ(cache->EntitySystem()->Get(serials[0]), nullptr);
    EXPECT_NE(cache->EntitySystem()->Get(serials[1]), nullptr);
    EXPECT_EQ(cache->EntitySystem()->Get(serials[2]), nullptr);
}

TEST_F(AreaProjectileSystemTest, AProjectileTakesItsTemplateAndSetsOffAfterItsWait) {
    ApplyingSpawner spawner;
    // Points at the fixture's own template, so the edits made further down reach the second
    // projectile but not the first, which is created before them.
    spawner.projectileTemplate = &projectileTemplate;
    EntityEventLog events;
    ProjectileEntity& plain = *CreateProjectile(&spawner);
    EXPECT_FLOAT_EQ(cache->LifeTimeSystem()->GetComponent(plain)->RemainTime(), 5);
    EXPECT_FLOAT_EQ(plain.Collider()->Radius(), 0.25f);
    const MoveComponent& move = *cache->MoveSystem()->GetComponent(plain);
    // The direction and the wait are the 180 and 0.5 that CreateProjectile passes, not template
    // values.
    EXPECT_EQ(move.MoveDirection(), 180);
    EXPECT_FLOAT_EQ(move.WaitTime(), 0.5f);
    // A template move of type None leaves the projectile's own move.
    EXPECT_EQ(plain.GetMoveInfo()->MoveType(), MoveType::None);

    auto linear = std::make_shared<LinearMoveInfo>();
    linear->MoveSpeed = 7;
    projectileTemplate.MoveInfo = linear;
    projectileTemplate.DamageRate = 2.5f;
    projectileTemplate.HitCount = 3;
    ProjectileEntity& shot = *CreateProjectile(&spawner);
    EXPECT_EQ(shot.GetMoveInfo()->MoveType(), MoveType::LinearMove);
    // The speed of the template's move ends up in the projectile's MoveSpeed stat, so it is read
    // from there.
    EXPECT_FLOAT_EQ(cache->StatusSystem()->GetComponent(shot)->GetFloat(StatusType::MoveSpeed), 7);
    EXPECT_EQ(shot.MaxHitCount, 3);
    EXPECT_EQ(events.Count("ProjectileCreated"), 2);

    // Returned to the pool, it keeps its damage rate until the next template.
    cache->ProjectileSystem()->DestroyImmediate(shot.Serial());
    EXPECT_EQ(events.Count("ProjectileDestroy"), 1);
    EXPECT_FLOAT_EQ(shot.DamageRate, 2.5f);
    // The hit count is cleared on return but the damage rate is not, so a pooled projectile that
    // gets no template starts with the rate of its previous use.
    EXPECT_EQ(shot.MaxHitCount, 0);
}

TEST_F(AreaProjectileSystemTest, ARicochetTurnsTowardTheNearestEnemyNotReachedYet) {
    ActorEntity* near = SpawnMonster("m_a", SpawnPosType::OneQuarter);
    ActorEntity* far = SpawnMonster("m_a", SpawnPosType::TwoQuarter);
    ProjectileEntity& shot = *CreateProjectile();
    auto& ricochets = world->GetSystem<QARVO::Play::GSystem::RicochetSystem>();
    LifeTimeComponent& life = *cache->LifeTimeSystem()->GetComponent(shot);
    // Uses up 4 of the 5 units of life, so that the full 5 read after the ricochet can only come
    // from a restart.
    life.Update(4);

    // From (1, 0): the first monster stands at (2, 0), the second at (4, 1).
    ASSERT_TRUE(ricochets.TryRecochet(shot, nullptr));
    // The nearer monster is 1 away and the other about 3.2, so the first is chosen; 180 is the
    // direction along positive x.
    EXPECT_EQ(cache->MoveSystem()->GetComponent(shot)->MoveDirection(), 180);
    EXPECT_FLOAT_EQ(life.RemainTime(), 5);
    EXPECT_TRUE(ricochets.TryRecochet(shot, near));
    // The second turn skips the monster already visited and picks the far one. That one is listed
    // as soon as it is chosen, before the shot gets there, and the first appears once although it
    // was also passed in.
    EXPECT_EQ(*ricochets.RicochettedActors(shot.Serial()), (std::vector<int32_t>{near->Serial(), far->Serial()}));
    // Both monsters are used up, so there is nobody left to turn to and the call reports failure.
    EXPECT_FALSE(ricochets.TryRecochet(shot, nullptr));
    // Drops the list kept under this serial, after which the lookup gives null and not an empty
    // list.
    ricochets.OnProjectileRemove(shot);
    EXPECT_EQ(ricochets.RicochettedActors(shot.Serial()), nullptr);
}

}  // namespace
