/*
 * Plays a cloned shot procedure through _shots and turns each attribute it delivers into a
 * projectile. ProcessActive steps the player, which calls Fire, and Fire derives position and
 * angle from the owner's movement before passing this action on as the spawner. Apply then puts
 * the cloned template on the projectile. Start rewinds the player, so each run begins at the first
 * shot.
 */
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

// A record with any departure other than Owner is never available, so starting it takes force.
bool CreateProjectileAction::Available() const { return _state == ActionStateType::None && _info->Departure == DepartureType::Owner; }

float CreateProjectileAction::ActiveTime() const {
    float sum = 0;
    const auto& events = _projectileProcedure.ShotEvents;
    // Intervals of 0.5, 0.3 and 0.2 give 0.8, and a single event gives 0. Writing i + 1 < size()
    // matters for an empty list, where the unsigned size() - 1 would wrap to a huge number.
    for (size_t i = 0; i + 1 < events.size(); ++i) sum += events[i].IntervalTime;
    return sum;
}

void CreateProjectileAction::Start(bool force) {
    AbstractDelayAction::Start(force);
    TransitState(ActionStateType::Ready);
    _shots.Restart();
}

void CreateProjectileAction::Apply(Utility::ISpawnCache& /*cache*/, ProjectileEntity& projectile) {
    if (_projectileTemplate != nullptr) projectile.ApplyTemplate(*_projectileTemplate);
}

void CreateProjectileAction::ProcessActive(float dt) {
    // Asked before Step, which may move the player past the first shot; asked afterwards, the run
    // could go uncounted.
    if (_shots.AtFirstShot(_projectileProcedure)) IncreaseInvokeCount(false);
    const auto fire = [this](const Property::ProjectileAttribute& attribute, int32_t shotNumber) { Fire(attribute, shotNumber); };
    if (!_shots.Step(_projectileProcedure, Utility::ShotProcedurePlayer::Interval::SharedAmongPasses, dt, fire)) {
        TransitState(ActionStateType::End);
    }
}

void CreateProjectileAction::Fire(const Property::ProjectileAttribute& attribute, int32_t shotNumber) {
    // A shot that cannot be made is skipped without stopping the procedure, which keeps its
    // timing.
    if (actionContext == nullptr || actionContext->Cache == nullptr || _projectileTemplate == nullptr) return;
    const ::MoveComponent* move = actionContext->MoveComponent;
    // Without a move component the shot is based on the origin and angle 0.
    const Vector2 basePosition = move != nullptr ? move->Position() : Vector2{};
    const int32_t baseAngle = move != nullptr ? move->MoveDirection() : 0;
    // Lives only for this shot. The context below holds its address and must not be kept after
    // Fire returns.
    GSystem::BattleSpawnCache cache(actionContext->Cache->Group());
    const auto [position, angle] =
        Utility::Projectile::GetPositionAndAngle(cache, basePosition, baseAngle, _info->Departure, attribute, shotNumber);
    const Utility::CreateProjectileContext context{_projectileTemplate, attribute, &cache, _ownerSerial, position, angle};
    // The cast relies on the container indices matching the values of DamageType.
    Utility::Projectile::CreateProjectile(this, context, position, angle, static_cast<::DamageType>(_actionContainerIndex), 0);
}

}  // namespace QARVO::Play::Action
