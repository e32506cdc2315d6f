/*
 * Puts single actors on a map path and steps their world by hand, without the summon system or the
 * game loop. SetUp loads the records, creates the world and builds one archetype per actor kind;
 * Spawn then joins an actor owned by the test, and FixedStep moves it. A test has to give the map
 * system its data before spawning, because start positions and next tiles are read from the
 * current map. The controller template is independent of the fixture and also serves actor objects
 * built elsewhere.
 */
#pragma once

#include <memory>
#include <string>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/component_managers/arche_type.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/presentation/actor_controllers.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/support/battle_records_fixture.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene_object.h"

// Presentation controllers that name a model child and a body collider child of their object.
template <class TController>
class TestWalkerController : public TController {
public:
    platform::Transform* ModelTransform() const override { return model; }
    ::HpBar* HpBar() const override { return nullptr; }
    platform::Collider2D* BodyCollider() const override { return body; }
    platform::Collider2D* CenterCollider() const override { return center; }

    // These pointers are filled in by whoever builds the object and are null until then.
    // ActorObject leaves `center` null.
    platform::Transform* model = nullptr;
    platform::Collider2D* body = nullptr;
    platform::Collider2D* center = nullptr;
};

// A battle world with a character record "walker_c" and a monster record "walker_m", whose actors are
// made through their kinds' archetypes on scene objects with a body, a model and a body collider.
class WalkerWorldTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        Add("CharacterInfo", {{"Id", "walker_c"}, {"MoveInfo", {{"MoveSpeed", 3}, {"EndRaceCount", 1}}}});
        Add("MonsterInfo", {{"Id", "walker_m"}, {"MaxHp", 10}, {"MoveInfo", {{"MoveSpeed", 2}, {"EndRaceCount", 2}}}});
        Load();
        world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
        cache = &world->GetSystem<QARVO::Play::GSystem::ManagerCacheSystem>();
        // Each archetype is built once from its kind's component list and then used for every
        // spawn of that kind.
        characterType = std::make_unique<QARVO::Play::GSystem::ArcheType>(
            EntityComponentLists::CreateArcheType(*cache, EntityComponentLists::Character()));
        monsterType = std::make_unique<QARVO::Play::GSystem::ArcheType>(
            EntityComponentLists::CreateArcheType(*cache, EntityComponentLists::Monster()));
    }

    // Builds the scene side of an actor. The body collider sits on a child for characters and
    // monsters alike; only the controller type differs.
    template <class TController>
    platform::SceneObject& ActorObject(const std::string& name, platform::Vector3 position) {
        platform::SceneObject& object = platform::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<platform::Rigidbody2D>();
        platform::SceneObject& model = object.CreateChild("model");
        platform::SceneObject& body = object.CreateChild("body");
        auto& collider = body.AddComponent<platform::Collider2D>();
        collider.SetCircle(0.3f);
        auto& controller = object.AddComponent<TestWalkerController<TController>>();
        controller.model = &model.GetTransform();
        controller.body = &collider;
        return object;
    }

    // Joins the actor on tile `tile` of the current map, walking its path from there.
    template <class TActor, class TController>
    MoveComponent& Spawn(TActor& actor, const std::string& id, int32_t serial, int32_t tile, bool reverse = false) {
        const QARVO::Play::GSystem::MapSystem& map = *cache->MapSystem();
        // Identity and scene object are set before the components are added, so whatever reads
        // them while the components are filled finds them in place.
        actor.Set({serial, id, 0, 1});
        actor.SetRuntixObject(&ActorObject<TController>(id, map.GetPos(tile)));
        (actor.ActorType() == ActorType::Character ? *characterType : *monsterType).AddComponents(actor);
        // The move component exists only after AddComponents has run, so this lookup cannot be
        // moved up.
        MoveComponent& component = *cache->MoveSystem()->GetComponent(actor);
        // A reverse walker starts towards the tile its direction leads to, not the next one in
        // path order. The extra flag is true on maps that are not reverse maps.
        const int32_t next = reverse ? map.GetNextReverseTileIdx(tile, !map.isReverseMap()) : map.GetNextTileIdx(tile);
        component.InitTileIndex(tile, next, reverse);
        // A component drawn from the pool is held until its spawn lets it go.
        component.SetStop(false);
        // The move is added last, when the tiles are set and the stop is lifted. Each actor gets a
        // PathMove of its own.
        cache->MoveSystem()->AddMove(actor, std::make_shared<PathMove>());
        return component;
    }
    // The serial is fixed at 1, so monsters in the same world need other serials.
    MoveComponent& SpawnCharacter(CharacterEntity& actor, int32_t tile, bool reverse = false) {
        return Spawn<CharacterEntity, CharacterController>(actor, "walker_c", 1, tile, reverse);
    }
    MoveComponent& SpawnMonster(MonsterEntity& actor, int32_t serial, int32_t tile, bool reverse = false) {
        return Spawn<MonsterEntity, MonsterController>(actor, "walker_m", serial, tile, reverse);
    }

    // Runs the fixed-step systems only, not the frame systems. At the default step, 50 calls make
    // one second.
    void FixedStep(float dt = 0.02f) { world->FixedUpdate(dt, 1); }

    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world;
    QARVO::Play::GSystem::ManagerCacheSystem* cache = nullptr;
    // Both archetypes are made from the world's cache and declared after `world`, so they are
    // destroyed before it.
    std::unique_ptr<QARVO::Play::GSystem::ArcheType> characterType;
    std::unique_ptr<QARVO::Play::GSystem::ArcheType> monsterType;
};
