/*
 * Assembles a battle world from the stored settings and the system factories; Create changes no
 * setting, so one Bootstrap can build several worlds.
 */
#include "battle/core/bootstrap/bootstrap.h"

#include <utility>

#include "battle/core/bootstrap/system_creation_table.h"
#include "battle/core/world/battle_physics_layers.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/physics/physics_world.h"

namespace QARVO::Play::GSystem {

Bootstrap& Bootstrap::SetRandomSeed(std::optional<uint32_t> value) {
    _randomSeed = value;
    return *this;
}

Bootstrap& Bootstrap::SetScene(std::optional<std::string> scene) {
    _scene = std::move(scene);
    return *this;
}

std::unique_ptr<ManualSystemGroup> Bootstrap::Create() const {
    // Without a current physics world the layer setup is skipped and the battle world is still
    // built.
    if (platform::PhysicsWorld* physics = platform::PhysicsWorld::Current()) BattlePhysicsLayers::Apply(physics->Layers());
    auto world = std::make_unique<ManualSystemGroup>();
    if (_randomSeed) world->SetRandom(*_randomSeed);
    for (SystemFactory make : ComponentManagerFactories()) world->Add(make());
    for (SystemFactory make : OtherSystemFactories()) world->Add(make());
    if (_scene) world->SetScene(*_scene);
    // Runs after both loops, so each system's creation step finds all the others already added.
    world->OnSystemsCreated();
    world->OnSystemsReady();
    auto announcement = std::make_shared<EventDisp::WorldInitializeParam>();
    // A plain pointer: the caller owns the returned world, so a listener that keeps this must drop
    // it before the world is destroyed.
    announcement->Group = world.get();
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::WorldInitialize, announcement);
    return world;
}

}  // namespace QARVO::Play::GSystem
