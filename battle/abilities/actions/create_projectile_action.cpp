#include "battle/abilities/actions/create_projectile_action.h"

#include "battle/abilities/actions/action_context.h"
#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/battle_spawn_cache.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::Action {

CreateProjectileAction::CreateProjectileAction(int32_t actionIndex, const CreateProjectileActionInfo& info)
    : AbstractDelayAction(actionIndex),
      _info(&info),
      _projectileTemplate(info.ProjectileTemplate ? info.ProjectileTemplate->Clone() : nullptr),
      _projectileProcedure(info.ProjectileProcedure.Clone()) {
    TransitState(ActionStateType::None);
}

bool CreateProjectileAction::Available() const { return _state == ActionStateType::None && _info->Departure == DepartureType::Owner; }

float CreateProjectileAction::ActiveTime() const {
    float sum = 0;
    const auto& events = _projectileProcedure.ShotEvents;
    for (size_t i = 0; i + 1 < events.size(); ++i) sum += events[i].IntervalTime;
    return sum;
}

void CreateProjectileAction::Start(bool force) {
    AbstractDelayAction::Start(force);
    TransitState(ActionStateType::Ready);
    _shotIdx = 0;
    _shotEventIdx = 0;
    _projectileIdx = 0;
    _shotEventElapsedTime = 0;
    _projectileElapsedTime = 0;
    _firedShotCount = 0;
    _fired = false;
}

void CreateProjectileAction::Apply(Utility::ISpawnCache& /*cache*/, ProjectileEntity& projectile) {
    if (_projectileTemplate != nullptr) projectile.ApplyTemplate(*_projectileTemplate);
}

void CreateProjectileAction::ProcessActive(float dt) {
    const int32_t multiShot = _projectileProcedure.MultiShotCount;
    const auto& events = _projectileProcedure.ShotEvents;
    if (_shotEventIdx >= static_cast<int32_t>(events.size())) {
        if (_shotIdx >= multiShot) {
            TransitState(ActionStateType::End);
        } else {
            ++_shotIdx;
            _shotEventIdx = 0;
        }
        return;
    }
    const Property::ShotEvent& shotEvent = events[_shotEventIdx];
    if (_fired) {
        _shotEventElapsedTime += dt;
        if (_shotEventElapsedTime >= shotEvent.IntervalTime / static_cast<float>(multiShot + 1)) {
            _fired = false;
            _shotEventElapsedTime = 0;
            _projectileIdx = 0;
            ++_shotEventIdx;
        }
        return;
    }
    if (_shotEventIdx == 0 && _shotIdx == 0 && _projectileIdx == 0) IncreaseInvokeCount(false);
    if (shotEvent.UseTiming) {
        if (_projectileIdx >= static_cast<int32_t>(shotEvent.ProjectileAttributes.size())) {
            // A timed event without attributes has nothing to wait for.
            _fired = true;
            return;
        }
        const Property::ProjectileAttribute& attribute = shotEvent.ProjectileAttributes[_projectileIdx];
        _projectileElapsedTime += dt;
        if (_projectileElapsedTime < attribute.Timing) return;
        if (attribute.OneShotCount >= 0) {
            Fire(attribute, _firedShotCount);
            ++_firedShotCount;
            if (_firedShotCount < attribute.OneShotCount) {
                _projectileElapsedTime = 0;
                return;
            }
        }
        _projectileElapsedTime = 0;
        ++_projectileIdx;
        _fired = _projectileIdx >= static_cast<int32_t>(shotEvent.ProjectileAttributes.size());
        return;
    }
    for (const Property::ProjectileAttribute& attribute : shotEvent.ProjectileAttributes) {
        if (attribute.OneShotCount <= 0) {
            Fire(attribute, 0);
        } else {
            for (int32_t shot = 0; shot < attribute.OneShotCount; ++shot) Fire(attribute, shot);
        }
    }
    _fired = true;
}

void CreateProjectileAction::Fire(const Property::ProjectileAttribute& attribute, int32_t shotNumber) {
    if (actionContext == nullptr || actionContext->Cache == nullptr || _projectileTemplate == nullptr) return;
    const ::MoveComponent* move = actionContext->MoveComponent;
    const Vector2 basePosition = move != nullptr ? move->Position() : Vector2{};
    const int32_t baseAngle = move != nullptr ? move->MoveDirection() : 0;
    GSystem::BattleSpawnCache cache(actionContext->Cache->Group());
    const auto [position, angle] =
        Utility::Projectile::GetPositionAndAngle(cache, basePosition, baseAngle, _info->Departure, attribute, shotNumber);
    const Utility::CreateProjectileContext context{_projectileTemplate, attribute, &cache, _ownerSerial, position, angle};
    Utility::Projectile::CreateProjectile(this, context, position, angle, static_cast<::DamageType>(_actionContainerIndex), 0);
}

}  // namespace QARVO::Play::Action
