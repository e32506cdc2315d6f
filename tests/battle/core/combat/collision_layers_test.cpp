/*
 * Checks the physics layers of a battle: which pairs of layers collide, and on which layer a
 * character, a monster, an area and a projectile are placed. Both tests look layers up by name in
 * the current game loop's physics, so they do not depend on the numbers the layers happen to have.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "battle/core/world/battle_physics_layers.h"
#include "battle/support/combat_fixture.h"
#include "platform/physics/physics_world.h"

namespace {

using QARVO::Play::GSystem::BattlePhysicsLayers;

class CollisionLayerTest : public CombatWorldTest {
protected:
    platform::PhysicsLayers& Layers() const { return platform::GameLoop::Current().GetPhysics().Layers(); }
    // Gives -1 for an entity without a scene object, so a missing object shows as a number and not
    // as a null dereference.
    int LayerOf(const QARVO::Play::Entities::IRuntixObject& entity) const {
        return entity.RuntixObject() != nullptr ? entity.RuntixObject()->Layer() : -1;
    }
    int Named(std::string_view name) const { return Layers().NameToLayer(name); }
};

TEST_F(CollisionLayerTest, OnlyThePairsTheBattleActsOnMeet) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool meet;
    };
    const Case cases[] = {
        {"Character", "Monster", true},     {"Character", "Character", true},   {"Monster", "Monster", false},
        {"Area", "Monster", true},          {"Area", "Character", true},        {"Area", "Area", false},
        {"Projectile", "Monster", true},    {"Projectile", "Character", true},  {"Projectile", "Projectile", false},
        {"Area", "Projectile", false},      {"Default", "Monster", true},       {"Default", "Area", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " with " + std::string(c.b));
        // Stops at a name that has no layer, before its number is used to ask about collisions.
        ASSERT_GE(Named(c.a), 0);
        ASSERT_GE(Named(c.b), 0);
        EXPECT_EQ(Layers().Collides(Named(c.a), Named(c.b)), c.meet);
    }
    // The rules are already in force at this point, so applying them again changes nothing and
    // must leave the version as it was.
    const uint64_t version = Layers().Version();
    BattlePhysicsLayers::Apply(Layers());
    EXPECT_EQ(Layers().Version(), version) << "a second battle must not rebuild every collider";
}

TEST_F(CollisionLayerTest, ActorsAreasAndProjectilesLieOnTheirOwnLayers) {
    CharacterEntity* character = SpawnCharacter("duelist", SpawnPosType::Zero);
    MonsterEntity* monster = SpawnMonster("grunt", SpawnPosType::Zero, false);
    // Fatal, because both actors are dereferenced to create the area and the projectile.
    ASSERT_NE(character, nullptr);
    ASSERT_NE(monster, nullptr);
    PlayTimeInfo::Stop();
    QARVO::Play::Action::Property::AreaTemplate areaTemplate;
    AreaEntity* area = CreateArea(*character, areaTemplate, {0, 0});
    QARVO::Play::Action::Property::ProjectileTemplate projectileTemplate;
    projectileTemplate.ProjectileId = "shot";
    ProjectileEntity* projectile = CreateProjectile(*monster, projectileTemplate);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(projectile, nullptr);
    EXPECT_EQ(LayerOf(*character), Named("Character"));
    EXPECT_EQ(LayerOf(*monster), Named("Monster"));
    EXPECT_EQ(LayerOf(*area), Named("Area"));
    EXPECT_EQ(LayerOf(*projectile), Named("Projectile"));
}

}  // namespace
