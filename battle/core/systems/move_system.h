#pragma once

#include <memory>

#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/move_component.h"
#include "data/battle_records/moves/move_type.h"

class ActorEntity;
class MoveInfo;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;
class MapSystem;
class StatusSystem;

// Holds the movement of every moving entity: binds each new movement component to its entity's scene
// object and speed stat, stacks and prepares moves, and every fixed step runs the top move of every
// component in storage order. A finished move leaves its stack in the step it ends.
class MoveSystem : public PoolingComponentSystem<MoveComponent, Components::HasMoveComponent> {
public:
    using PoolingComponentSystem::AddComponent;
    using PoolingComponentSystem::RemoveComponent;

    bool FixedUpdate() const override { return true; }

    MoveComponent& AddComponent(Components::HasMoveComponent& entity) override;
    void InitComponent(Entities::IEntity& entity) override;
    // Stops the body before the component goes back to its pool.
    void RemoveComponent(Components::HasMoveComponent& entity) override;

    // Prepares the move from the entity's component and pushes it on top; without a component the
    // move is handed back untouched.
    std::shared_ptr<IMove> AddMove(Components::HasMoveComponent& entity, std::shared_ptr<IMove> move);
    static std::shared_ptr<IMove> InstantiateMove(::MoveType type, const Entities::IEntity* owner);
    // Places destination and follow moves from their records; other moves are left as they are.
    void InitializeMove(IMove& move, MoveComponent& moveComponent, const MoveInfo* moveInfo, ActorEntity* owner, Vector2 departure);
    // Every body still and every component stopped.
    void StopAll();

protected:
    void OnCreate() override;
    void OnStopRunning() override { StopAll(); }
    void OnUpdate(float dt) override;

private:
    void Step(Components::HasMoveComponent& entity, MoveComponent& component, float dt);
    void SimulateClient(MoveComponent& component, IMove& move, float dt);
    float RandomRange(float min, float max);

    MapSystem* _mapSystem = nullptr;
    ManagerCacheSystem* _managerCacheSystem = nullptr;
    StatusSystem* _statusSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
