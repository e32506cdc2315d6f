/*
 * Keeps a moving entity's place on the map path and passes position changes to its scene object.
 * Init binds the owner and the world cache, and the tile methods need that binding because they
 * reach the map through the cache. Simulate runs each step and, near the next tile, hands over to
 * CalcuateTile, which sets direction, next tile and laps. Removing moves ends in ResetTileIdx,
 * which takes the same path from the nearest tile. The setters and Translate do nothing without a
 * transform delegate.
 */
#include "battle/core/components/move_component.h"

#include <algorithm>

#include "battle/core/entities/actor_entity.h"
#include "battle/core/moves/pull_path_move.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "data/battle_records/moves/move_info.h"

void MoveComponent::Init(QARVO::Play::Components::HasMoveComponent* entity, QARVO::Play::GSystem::ManagerCacheSystem* cache) {
    _context = {entity, cache, dynamic_cast<const ActorEntity*>(entity)};
}

void MoveComponent::SetSpeedStatus(Status* speed) {
    if (speed != nullptr) _speedStatus = speed;
}

// Waiting does not lower the speed; callers that must respect the wait timer ask Available. A stat
// of 62 gives 50 and one of -3 gives 0.
float MoveComponent::Speed() const {
    if (Stopped() || _speedStatus == nullptr) return 0;
    return std::clamp(_speedStatus->Value(), 0.0f, kMaxSpeed);
}

// The delegate is checked once, here, while the direction is read at each call, so later turns are
// seen. The result captures this component and must not be called after it is gone.
QARVO::Play::AngleDelegate MoveComponent::AngleDelegate() const {
    if (!_transformDelegate) return {};
    return [this]() -> std::optional<float> { return static_cast<float>(_lookDirection); };
}

Vector2 MoveComponent::Position() const {
    if (!_transformDelegate) return {};
    const platform::Vector3 position = _transformDelegate->Position();
    return {position.x, position.y};
}

void MoveComponent::SetPosition(float x, float y) {
    if (_transformDelegate) _transformDelegate->SetPosition({x, y, 0});
}

void MoveComponent::SetRotation(float angle) {
    if (_transformDelegate) _transformDelegate->SetRotation(angle);
}

void MoveComponent::Translate(Vector2 velocity, float deltaTime) {
    if (_transformDelegate) _transformDelegate->Translate(velocity, deltaTime);
}

void MoveComponent::AddMove(std::shared_ptr<IMove> move) {
    if (move) _moves.push_back(std::move(move));
}

// The reverse flag is settled before ResetTileIdx, because CalcuateTile picks the next tile by it.
void MoveComponent::RemoveMove(const IMove* move) {
    std::erase_if(_moves, [move](const std::shared_ptr<IMove>& held) { return held.get() == move; });
    const QARVO::Play::GSystem::MapSystem* map = Map();
    if (map == nullptr || !map->isReverseMap()) IsReverse = false;
    ResetTileIdx(false);
}

void MoveComponent::RemoveExceptForBaseMove() {
    if (_moves.size() > 1) _moves.resize(1);
    ResetTileIdx(false);
}

// Reaches only the moves held now; AddMove does not hand the stored destination to a later one.
void MoveComponent::SetDestination(float x, float y) {
    _destination = {x, y};
    for (const std::shared_ptr<IMove>& move : _moves) {
        if (auto* destinationMove = dynamic_cast<IDestinationMove*>(move.get())) destinationMove->SetDestination(_destination);
    }
}

void MoveComponent::InitTileIndex(int32_t cur, int32_t next, bool isReverse) {
    OriginTileIdx = cur;
    CurTileIdx = cur;
    NextTileIdx = next;
    IsReverse = isReverse;
    const MoveInfo* info = _context.Entity != nullptr ? _context.Entity->GetMoveInfo() : nullptr;
    _endRaceCount = info != nullptr ? info->EndRaceCount : 0;
    // Without a move record the target is 0 laps, so 0 >= 0 sets EndMove at once. With a target of
    // 2 it stays false until the second return to the origin tile.
    EndMove = RaceCount >= _endRaceCount;
    // Takes effect at the next SetStop, which then keeps the entity stopped even when given false.
    _isFixed = info != nullptr && info->IsFixed;
}

void MoveComponent::SetTileIndex(int32_t cur, int32_t next) {
    CurTileIdx = cur;
    NextTileIdx = next;
}

void MoveComponent::ResetTileIdx(bool forceReverse) {
    const QARVO::Play::GSystem::MapSystem* map = Map();
    if (map == nullptr || map->Tiles().size() < 2) return;
    const Vector2 position = Position();
    CalcuateTile(map->GetNearTileIndex({position.x, position.y, 0}), forceReverse);
}

void MoveComponent::Simulate(float dt, bool precise, Vector2 position) {
    _waitTime = std::max(_waitTime - dt, 0.0f);
    if (!precise || CurrentMove() == nullptr) return;
    const QARVO::Play::GSystem::MapSystem* map = Map();
    if (map == nullptr || map->Tiles().size() < 2) return;
    if (map->GetDistance({position.x, position.y, 0}, NextTileIdx) <= 0.1f) CalcuateTile(NextTileIdx, false);
}

void MoveComponent::CalcuateTile(int32_t cur, bool forceReverse) {
    const QARVO::Play::GSystem::MapSystem* map = Map();
    if (map == nullptr) return;
    // The flip comes first because every choice of next tile below reads the flag. Passing
    // forceReverse as true keeps the current direction, even at a turning tile.
    if (map->ChangeReverse(cur) && !forceReverse) IsReverse = !IsReverse;
    const bool wrap = !map->isReverseMap();
    int32_t next = map->GetNextTileIdx(cur);
    if (map->IsLastTile(cur)) {
        next = map->GetNextTileIdx(cur, 0, IsReverse, false);
    } else if (IsReverse) {
        next = map->GetNextReverseTileIdx(cur, wrap);
    }
    // A reversed pull drives the entity against its travel direction, so this replaces the choice
    // above: forward travel gets the previous tile, reverse travel the following one.
    if (const auto* pull = dynamic_cast<const PullPathMove*>(CurrentMove()); pull != nullptr && pull->IsReverse) {
        next = IsReverse ? map->GetNextTileIdx(cur) : map->GetNextReverseTileIdx(cur, wrap);
    }
    if (cur == OriginTileIdx) {
        RaceCount += 1;
        EndMove = RaceCount >= _endRaceCount;
    }
    CurTileIdx = cur;
    NextTileIdx = next;
}

void MoveComponent::OnReturn() {
    _speedStatus = nullptr;
    _transformDelegate.reset();
    _waitTime = 0;
    // A pooled component stays stopped, with Speed at 0, until SetStop(false).
    _stopped = true;
    _boosterOn = false;
    _isFixed = false;
    _moveDirection = 0;
    _lookDirection = 0;
    _destination = {};
    _moves.clear();
    IsReverse = false;
    RaceCount = 0;
    _endRaceCount = 0;
    EndMove = false;
    _context = {};
}

QARVO::Play::GSystem::MapSystem* MoveComponent::Map() const { return _context.Cache != nullptr ? _context.Cache->MapSystem() : nullptr; }
