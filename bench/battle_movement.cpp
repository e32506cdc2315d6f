/*
 * Times walkers following a ring of tiles, with the battle systems and the physics step run by
 * hand and no rendered frames in the timed loop. The setup builds a seeded world, hands it the
 * ring as map data, then gives each walker a scene object, a component set and a path move. The
 * timed loop alternates the world's fixed update with a physics step, so contacts are tested at
 * positions the moves have just set. Scene objects live in the game loop and walkers point into
 * them, so the loop is declared first and destroyed last.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/component_managers/arche_type.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/presentation/actor_direction_controller.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/maps/map_data.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::Play::GSystem::ManagerCacheSystem;

class ModelController : public ActorDirectionController {
public:
    platform::Transform* ModelTransform() const override { return model; }
    ::HpBar* HpBar() const override { return nullptr; }
    // Not owned: it points at the transform of a child of the walker's scene object and is set
    // after the controller is added.
    platform::Transform* model = nullptr;
};

// A walker with a move-speed stat of its own, taking the monster kind's components.
class Walker : public ActorEntity, public QARVO::Play::Components::HasTriggerComponent {
public:
    explicit Walker(TeamType team) : team_(team) {}
    ::ActorType ActorType() const override { return team_ == TeamType::Gorix ? ::ActorType::Character : ::ActorType::Monster; }
    TeamType Team() const override { return team_; }
    ActorDirectionController* ActorController() const override { return controller; }
    void InitStatusComponent(StatusComponent& component) override {
        using QARVO::Play::GSystem::StatusSystem;
        component.AddFloatStatus(StatusType::MaxHp, StatusSystem::GetIdleStatus(100, StatusType::MaxHp));
        // The party walks at 3 and the monsters at 2, so the two groups shift against each other
        // and the touching pairs change during a run.
        component.AddFloatStatus(StatusType::MoveSpeed, StatusSystem::GetIdleStatus(team_ == TeamType::Gorix ? 3.0F : 2.0F, StatusType::MoveSpeed));
    }
    ::TriggerDelegate* TriggerDelegate() const override { return nullptr; }
    // Owned by the scene object it was added to, not by the walker.
    ModelController* controller = nullptr;

private:
    TeamType team_;
};

// A loop of 120 tiles on a circle of radius 12.
MapData CircleMap() {
    MapData map;
    map.Id = "bench_circle";
    constexpr int kTiles = 120;
    for (int i = 0; i < kTiles; ++i) {
        // The cast keeps the division in floating point; tile 30 gets a quarter turn, about
        // 1.5708, and lands near (0, 12).
        const float a = 6.2831853F * static_cast<float>(i) / kTiles;
        map.Tiles.push_back({12 * std::cos(a), 12 * std::sin(a), 0});
    }
    map.SpawnPoses = {map.Tiles[0], map.Tiles[30], map.Tiles[60], map.Tiles[90]};
    return map;
}

// One fixed step of a battle without combat: 300 monsters and a party of three walking the path,
// each moved by its path move and its body collider tested for trigger contacts.
void MovementFixedStep(benchmark::State& state) {
    platform::GameLoop loop;
    // Monsters are on layer 9 and the party on 8, so monsters never pair with each other; 300 of
    // them would otherwise make up to 44,850 pairs.
    loop.GetPhysics().Layers().IgnoreCollision(9, 9);
    auto world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(1234).Create();
    auto& cache = world->GetSystem<ManagerCacheSystem>();
    const MapData map = CircleMap();
    cache.MapSystem()->SetData(&map);
    const auto archetype = EntityComponentLists::CreateArcheType(cache, EntityComponentLists::Monster());
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < 303; ++i) {
        const bool party = i < 3;
        auto walker = std::make_unique<Walker>(party ? TeamType::Gorix : TeamType::Monster);
        // The party starts on tiles 40, 41 and 42. As 7 shares no factor with 120, the monsters
        // visit every tile before repeating one: walker 20 starts on 140 % 120 = 20.
        const int32_t tile = party ? 40 + i : (i * 7) % 120;
        platform::SceneObject& object = platform::SceneObject::Create("walker");
        object.SetLayer(party ? 8 : 9);
        object.GetTransform().SetPosition(cache.MapSystem()->GetPos(tile));
        object.AddComponent<platform::Rigidbody2D>();
        platform::SceneObject& model = object.CreateChild("model");
        platform::SceneObject& body = object.CreateChild("body");
        // The collider sits on the child, so the child needs the parent's layer for the ignore
        // rule to apply to it.
        body.SetLayer(object.Layer());
        body.AddComponent<platform::Collider2D>().SetCircle(0.3F);
        auto& controller = object.AddComponent<ModelController>();
        controller.model = &model.GetTransform();
        walker->controller = &controller;
        walker->Set({i + 1, "walker", 0, 1});
        walker->SetRuntixObject(&object);
        archetype.AddComponents(*walker);
        // The component is there to dereference because the archetype has just added it; the start
        // tile and the path move both come after that.
        MoveComponent& move = *cache.MoveSystem()->GetComponent(*walker);
        move.InitTileIndex(tile, cache.MapSystem()->GetNextTileIdx(tile), false);
        move.SetStop(false);
        cache.MoveSystem()->AddMove(*walker, std::make_shared<PathMove>());
        walkers.push_back(std::move(walker));
    }
    // One untimed frame of zero length, run after all walkers exist and before the first timed
    // step.
    loop.RunFrames(1, 0);
    for (auto _ : state) {
        world->FixedUpdate(0.02F, 1);
        loop.GetPhysics().Step(0.02F);
    }
    benchmark::DoNotOptimize(loop.GetPhysics().TouchingPairs().size());
    state.SetItemsProcessed(state.iterations());
    // Components are taken off while the walkers, the archetype and the world all still exist; the
    // walkers are destroyed first on return.
    for (auto& walker : walkers) archetype.RemoveComponents(*walker);
}
BENCHMARK(MovementFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
