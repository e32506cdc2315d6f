#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/components/angle_delegate.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/icomponent.h"
#include "battle/core/entities/transform_delegate.h"
#include "battle/core/moves/imove.h"
#include "foundation/math/vector2.h"
#include "foundation/pool/ipoolable.h"

class ActorEntity;
class Status;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

// Owner and world cache of a movement component.
struct MoveComponentContext {
    QARVO::Play::Components::HasMoveComponent* Entity = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
    // The entity as an actor, found once at binding; nullptr for areas and projectiles.
    const ActorEntity* Actor = nullptr;
};

// The movement state of a moving entity: speed stat, wait timer, stop, fixed and booster flags, move
// and look directions, a destination, the stack of moves (the first is the base move, the last one
// drives), and the entity's progress along the map path in tiles: origin, current and next tile,
// direction of travel and laps run.
//
// Pooled by the movement system, which binds it to its entity's scene object and speed stat.
// Lifetime: the speed stat belongs to the entity's stat table and the scene object to the battle
// scene; both are held from the entity's arrival until the component goes back to its pool.
class MoveComponent : public QARVO::Play::GSystem::IComponent, public IPoolable {
public:
    static constexpr float kMaxSpeed = 50;

    bool IsReverse = false;
    int32_t OriginTileIdx = 0;
    int32_t CurTileIdx = 0;
    int32_t NextTileIdx = 0;
    // Times the entity came back to its origin tile.
    int32_t RaceCount = 0;
    // RaceCount reached the move record's EndRaceCount.
    bool EndMove = false;

    void Init(QARVO::Play::Components::HasMoveComponent* entity, QARVO::Play::GSystem::ManagerCacheSystem* cache);
    void InitComponent() {}
    const MoveComponentContext& Context() const { return _context; }

    void SetTransformDelegate(std::unique_ptr<TransformDelegate> transformDelegate) { _transformDelegate = std::move(transformDelegate); }
    TransformDelegate* GetTransformDelegate() const { return _transformDelegate.get(); }

    // A null stat is ignored.
    void SetSpeedStatus(Status* speed);
    Status* SpeedStatus() const { return _speedStatus; }
    // 0 while stopped or boosted; otherwise the stat's value within 0 .. 50.
    float Speed() const;
    bool Stopped() const { return _stopped || _boosterOn; }
    bool Wait() const { return _waitTime > 0; }
    bool Available() const { return !_stopped && !_boosterOn && _waitTime <= 0; }
    // A fixed entity stays stopped.
    void SetStop(bool value) { _stopped = value || _isFixed; }
    void SetFixed(bool value) { _isFixed = value; }
    void SetBoosterOn(bool value) { _boosterOn = value; }
    void SetWaitTime(float time) { _waitTime = time; }
    float WaitTime() const { return _waitTime; }
    void SetMoveDirection(int32_t value) { _moveDirection = value; }
    void SetLookDirection(int32_t value) { _lookDirection = value; }
    int32_t MoveDirection() const { return _moveDirection; }
    int32_t LookDirection() const { return _lookDirection; }
    // Answers the look direction while the component is bound; none without a bridge.
    QARVO::Play::AngleDelegate AngleDelegate() const;

    // The zero point without a bridge.
    Vector2 Position() const;
    void SetPosition(float x, float y);
    void SetRotation(float angle);
    void Translate(Vector2 velocity, float deltaTime);

    const std::vector<std::shared_ptr<IMove>>& Moves() const { return _moves; }
    IMove* CurrentMove() const { return _moves.empty() ? nullptr : _moves.back().get(); }
    IMove* BaseMove() const { return _moves.empty() ? nullptr : _moves.front().get(); }
    void AddMove(std::shared_ptr<IMove> move);
    // Off a looping map the reverse flag clears; the tiles are taken again from the nearest tile.
    void RemoveMove(const IMove* move);
    // Leaves only the base move, then takes the tiles again from the nearest tile.
    void RemoveExceptForBaseMove();

    void SetDestination(float x, float y);
    Vector2 Destination() const { return _destination; }

    void InitTileIndex(int32_t cur, int32_t next, bool isReverse);
    void SetTileIndex(int32_t cur, int32_t next);
    void ResetTileIdx(bool forceReverse);
    // Runs the wait down; with `precise` and a current move, moves the tiles on when `position` (where
    // the entity stands now) is within 0.1 of the next.
    void Simulate(float dt, bool precise, Vector2 position);
    // The entity has reached tile `cur`: turns at a turning tile, picks the next tile and counts laps.
    void CalcuateTile(int32_t cur, bool forceReverse);
    void CheckEndMove() { EndMove = RaceCount >= _endRaceCount; }
    bool SetEndMove() { return EndMove = true; }
    void ToggleReverse() { IsReverse = !IsReverse; }
    void SetReverse(bool active) { IsReverse = active; }

    void OnPrepare() override {}
    void OnReturn() override;

private:
    QARVO::Play::GSystem::MapSystem* Map() const;

    Status* _speedStatus = nullptr;
    float _waitTime = 0;
    std::unique_ptr<TransformDelegate> _transformDelegate;
    bool _stopped = false;
    bool _boosterOn = false;
    bool _isFixed = false;
    int32_t _moveDirection = 0;
    int32_t _lookDirection = 0;
    Vector2 _destination;
    std::vector<std::shared_ptr<IMove>> _moves;
    int32_t _endRaceCount = 0;
    MoveComponentContext _context;
};
