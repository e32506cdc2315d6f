/*
 * Drives entities that have a movement component by running the top move of each component's stack
 * once per update. AddComponent ties the component to the entity's transform and body, AddMove
 * prepares a move and puts it on the stack, and InitializeMove applies the data record for moves
 * that need a destination or a target. Step then advances the move, and SimulateClient passes the
 * result on either as a velocity or as a position. A finished move is taken off the stack, so the
 * one below it resumes at the next update.
 */
#include "battle/core/systems/move_system.h"

#include <typeinfo>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/moves/linear_move.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/moves/point_linear_move.h"
#include "battle/core/moves/target_follow_move.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/moves/move_info.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {
namespace {

Status* MoveSpeedOf(StatusSystem* statusSystem, Components::HasMoveComponent& entity) {
    // Movement and stats are separate interfaces of an entity, so this casts across from one to
    // the other. An entity without stats gives null, and its component then gets no speed status.
    auto* stats = dynamic_cast<Components::HasStatusComponent*>(&entity);
    if (statusSystem == nullptr || stats == nullptr) return nullptr;
    const StatusComponent* table = statusSystem->GetComponent(*stats);
    return table != nullptr ? table->GetFloatStatus(StatusType::MoveSpeed) : nullptr;
}

}  // namespace

void MoveSystem::OnCreate() {
    _mapSystem = &Group().GetSystem<MapSystem>();
    _managerCacheSystem = &Group().GetSystem<ManagerCacheSystem>();
    _statusSystem = &Group().GetSystem<StatusSystem>();
}

MoveComponent& MoveSystem::AddComponent(Components::HasMoveComponent& entity) {
    MoveComponent& component = PoolingComponentSystem::AddComponent(entity);
    platform::SceneObject* object = entity.RuntixObject();
    auto bridge = std::make_unique<TransformDelegate>();
    bridge->Set(object != nullptr ? &object->GetTransform() : nullptr, entity.ModelTrans(),
                object != nullptr ? object->GetComponent<platform::Rigidbody2D>() : nullptr);
    // Read before the bridge is moved into the component, as the local pointer is empty
    // afterwards. It makes the component start from where the scene object already stands.
    const platform::Vector3 position = bridge->Position();
    component.SetTransformDelegate(std::move(bridge));
    component.SetPosition(position.x, position.y);
    component.SetSpeedStatus(MoveSpeedOf(_statusSystem, entity));
    return component;
}

void MoveSystem::InitComponent(Entities::IEntity& entity) {
    Components::HasMoveComponent& typed = Typed(entity);
    if (MoveComponent* component = GetComponent(typed)) {
        component->Init(&typed, _managerCacheSystem);
        // The stat table may join after the movement component.
        component->SetSpeedStatus(MoveSpeedOf(_statusSystem, typed));
    }
    PoolingComponentSystem::InitComponent(entity);
}

void MoveSystem::RemoveComponent(Components::HasMoveComponent& entity) {
    if (MoveComponent* component = GetComponent(entity); component != nullptr && component->GetTransformDelegate() != nullptr) {
        // An empty translation before removal keeps the body from drifting on with its last
        // velocity. It goes through the transform delegate, hence the check above.
        component->Translate({}, 0);
    }
    PoolingComponentSystem::RemoveComponent(entity);
}

// A null move, or an entity without a movement component, is handed back without being added, so a
// returned move is no proof that it is running.
std::shared_ptr<IMove> MoveSystem::AddMove(Components::HasMoveComponent& entity, std::shared_ptr<IMove> move) {
    MoveComponent* component = GetComponent(entity);
    if (component == nullptr || !move) return move;
    // Primed with a time step of 0, so the move knows its starting position, direction and speed
    // before any time passes.
    move->Initialize(component->Position(), component->MoveDirection(), component->Speed(), 0);
    // Path moves get the map here, before they join the stack. A path move added to a component by
    // another route would have to be given it separately.
    if (auto* pathMove = dynamic_cast<IPathMove*>(move.get())) pathMove->Initialize(_mapSystem);
    component->AddMove(move);
    return move;
}

std::shared_ptr<IMove> MoveSystem::InstantiateMove(::MoveType type, const Entities::IEntity* /*owner*/) {
    switch (type) {
        case ::MoveType::PointLinearMove: return std::make_shared<PointLinearMove>();
        case ::MoveType::PathMove: return std::make_shared<PathMove>();
        case ::MoveType::TargetFollowMove: return std::make_shared<TargetFollowMove>();
        // Types without a case of their own fall back to a straight line, so a new move type needs
        // a case here to take effect.
        default: return std::make_shared<LinearMove>();
    }
}

float MoveSystem::RandomRange(float min, float max) {
    const double unit = Group().RandomStream(BattleRandomStream::PointMoveEnds).NextDouble();
    // Interpolates from min to max: 2 and 6 with a draw of 0.25 give 3. The bounds may be given in
    // either order, as 6 and 2 give 5 with the same draw.
    return min + static_cast<float>(unit) * (max - min);
}

// Acts only when the move's interface and the record's type belong together. For any other
// pairing, or a null record, move and component are left as they are.
void MoveSystem::InitializeMove(IMove& move, MoveComponent& moveComponent, const MoveInfo* moveInfo, ActorEntity* owner, Vector2 departure) {
    auto* destinationMove = dynamic_cast<IDestinationMove*>(&move);
    const auto* pointInfo = dynamic_cast<const PointLinearMoveInfo*>(moveInfo);
    if (destinationMove != nullptr && pointInfo != nullptr) {
        if (pointInfo->UseStartPos) departure = pointInfo->StartPos;
        Vector2 destination = pointInfo->DestinationPos;
        // Random ends override both UseStartPos and the departure passed in. The four draws share
        // one stream, so changing their order or number changes the values that later draws
        // receive.
        if (pointInfo->UseRandomPos) {
            departure.x = RandomRange(pointInfo->StartPos.x, pointInfo->RandomStartPos.x);
            departure.y = RandomRange(pointInfo->StartPos.y, pointInfo->RandomStartPos.y);
            destination.x = RandomRange(pointInfo->DestinationPos.x, pointInfo->RandomDestinationPos.x);
            destination.y = RandomRange(pointInfo->DestinationPos.y, pointInfo->RandomDestinationPos.y);
        }
        destinationMove->Init(departure, moveComponent.MoveDirection());
        destinationMove->SetDestination(destination);
        moveComponent.SetPosition(departure.x, departure.y);
        // The angle is read once departure and destination are both set, so that direction, look
        // and rotation agree with the new line.
        moveComponent.SetMoveDirection(move.CurrentAngle());
        moveComponent.SetLookDirection(move.CurrentAngle());
        moveComponent.SetRotation(static_cast<float>(move.CurrentAngle()));
        moveComponent.SetStop(false);
        return;
    }
    auto* targetMove = dynamic_cast<ITargetMove*>(&move);
    const auto* followInfo = dynamic_cast<const TargetFollowMoveInfo*>(moveInfo);
    if (targetMove != nullptr && followInfo != nullptr) {
        targetMove->SetTarget(owner, followInfo->OffsetPos);
        // Places the entity at its followed position straight away instead of leaving it at the
        // old spot until the next update.
        const Vector2 position = move.CalculatePosition();
        moveComponent.SetPosition(position.x, position.y);
    }
}

void MoveSystem::StopAll() {
    componentContainer.ForEach([](Components::HasMoveComponent&, MoveComponent& component) {
        // The empty translation clears a velocity already on the body, which the stop flag alone
        // would not be seen to do here.
        component.Translate({}, 0);
        component.SetStop(true);
    });
}

void MoveSystem::OnUpdate(float dt) {
    componentContainer.ForEach([&](Components::HasMoveComponent& entity, MoveComponent& component) { Step(entity, component, dt); });
}

void MoveSystem::Step(Components::HasMoveComponent& entity, MoveComponent& component, float dt) {
    // The component's context holds the actor already, which saves a cast per update. It is
    // trusted only if it belongs to this entity; otherwise the cast decides.
    const ActorEntity* actor = component.Context().Entity == &entity ? component.Context().Actor : dynamic_cast<const ActorEntity*>(&entity);
    // Returns before the component is simulated, so a stopped actor's component does not advance
    // either.
    if (actor != nullptr && actor->IsStopMove) return;
    // Held by pointer to the stack entry: a move that ends is removed after its last use here.
    std::shared_ptr<IMove> move = component.Moves().empty() ? nullptr : component.Moves().back();
    // Nothing moves the entity until its move places it, so where it stands is read once.
    const Vector2 position = component.Position();
    component.Simulate(dt, true, position);
    if (!move) {
        component.Translate({}, dt);
        return;
    }
    // An unavailable move stays on the stack and is tried again at the next update.
    if (!move->Available(component)) return;
    // Position, direction and speed are refreshed at each step, so a speed change reaches a move
    // that is already running.
    move->Initialize(position, component.MoveDirection(), component.Speed(), dt);
    // While the component waits, the move still runs but with a time step of 0, so no time passes
    // for it.
    move->Simulate(this, component.Wait() ? 0 : dt, true);
    component.SetMoveDirection(move->CurrentAngle());
    SimulateClient(component, *move, dt);
    // Read again after SimulateClient, because a path move recalculates its angle in there and the
    // value used for the move direction may be out of date.
    component.SetLookDirection(move->CurrentAngle());
    if (move->IsEnded()) component.RemoveMove(move.get());
}

void MoveSystem::SimulateClient(MoveComponent& component, IMove& move, float dt) {
    // A placement move alone decides where its entity is: a velocity left on the body by a velocity
    // move that ended below it (a knock-back) would otherwise carry the entity off on its own.
    if (!move.UseVelocity()) component.Translate({}, dt);
    // Blocked entities are not placed or turned. A velocity move has its velocity cleared here,
    // and a placement move had that done just above.
    if (!component.Available()) {
        if (move.UseVelocity()) component.Translate({}, dt);
        return;
    }
    if (move.UseVelocity()) {
        component.Translate(move.CalculateVelocity(), dt);
        return;
    }
    float angle = static_cast<float>(move.CurrentAngle());
    // Most moves are walks along the path: their exact type spares the cast's walk over the bases.
    auto* pathMove = typeid(move) == typeid(PathMove) ? static_cast<PathMove*>(&move) : dynamic_cast<IPathMove*>(&move);
    if (pathMove != nullptr) {
        // The tile indices go in before the angle is calculated, and the resulting float angle
        // replaces the one read from CurrentAngle.
        pathMove->SetTile(component.CurTileIdx, component.NextTileIdx);
        pathMove->CalculateAngle();
        angle = pathMove->CurrentFloatAngle();
    }
    component.SetRotation(angle);
    const Vector2 position = move.CalculatePosition();
    component.SetPosition(position.x, position.y);
}

}  // namespace QARVO::Play::GSystem
