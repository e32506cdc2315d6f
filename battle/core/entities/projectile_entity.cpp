/*
 * Prepares a pooled projectile for one shot and gives it up again afterwards. Set takes the record
 * and its effect info, then ApplyTemplate lays the template's values over them and sizes the
 * collider, so it must follow both Set and SetRuntixObject. The move record feeds the MoveSpeed
 * stat, either when the stat is created or later through the bound status table.
 */
#include "battle/core/entities/projectile_entity.h"

#include "battle/core/components/status_component.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/projectiles/projectile_info.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"

// Starting with a null-object move record lets InitStatusComponent read MoveSpeed without a check,
// even before a template is applied.
ProjectileEntity::ProjectileEntity() : _moveInfo(std::make_shared<NullMoveInfo>()) {}

void ProjectileEntity::Set(TeamType team, int32_t serial, const ::ProjectileInfo* info, ::DamageType damageType) {
    DestroyProcessed = false;
    _team = team;
    _serial = serial;
    _info = info;
    DamageType = damageType;
    Id = info != nullptr ? info->Id : std::string();
    // Copied afresh for each shot, because ApplyTemplate overrides this copy in place and the
    // previous shot's overrides would otherwise carry over.
    _projectileEffectInfo = info != nullptr ? info->EffectInfo : ::ProjectileEffectInfo{};
}

void ProjectileEntity::ApplyTemplate(const QARVO::Play::Action::Property::ProjectileTemplate& projectileTemplate) {
    ImmediateDestroyType = projectileTemplate.ImmediateDestroyType;
    IgnoreOption = projectileTemplate.IgnoreOption;
    MaxHitCount = projectileTemplate.HitCount;
    DamageRate = projectileTemplate.DamageRate;
    EffectScale = projectileTemplate.EffectScale;
    const ::MoveInfo* move = projectileTemplate.MoveInfo.get();
    // A template with no move, or one of type Undefined or None, leaves the current move record
    // and speed as they are.
    if (move != nullptr && move->MoveType() != MoveType::Undefined && move->MoveType() != MoveType::None) {
        _moveInfo = std::shared_ptr<const ::MoveInfo>(move->Clone());
        // With a table already bound, its MoveSpeed base changes here; if none is bound yet,
        // InitStatusComponent later picks the speed up from _moveInfo.
        if (_status != nullptr) {
            if (Status* speed = _status->GetFloatStatus(StatusType::MoveSpeed)) speed->SetBaseValue(move->MoveSpeed);
        }
    }
    _projectileEffectInfo.Override(projectileTemplate.ProjectileEffectInfo());
    SetCollider();
}

platform::Collider2D* ProjectileEntity::Collider() {
    // Only a found collider is remembered; after a miss the next call searches again. With several
    // circles on the object, the first one returned wins.
    if (_collider == nullptr && _runtixObject != nullptr) {
        for (platform::Collider2D* collider : _runtixObject->GetComponents<platform::Collider2D>()) {
            if (collider->GetShape() == platform::Collider2D::Shape::Circle) {
                _collider = collider;
                break;
            }
        }
    }
    return _collider;
}

void ProjectileEntity::SetCollider() {
    platform::Collider2D* collider = Collider();
    if (collider == nullptr || _info == nullptr) return;
    collider->SetCircle(_info->ColliderRadius, platform::Vec2{_info->ColliderOffset.x, _info->ColliderOffset.y});
}

std::string ProjectileEntity::ToString() const { return "[Projectile]" + Id + ":" + std::to_string(_serial); }

platform::Transform* ProjectileEntity::GetTransform() const {
    return _runtixObject != nullptr ? &_runtixObject->GetTransform() : nullptr;
}

void ProjectileEntity::SetRuntixObject(platform::SceneObject* runtixObject) {
    _runtixObject = runtixObject;
    // Forgets the old object's collider so that the next Collider call searches the new object.
    _collider = nullptr;
}

::TriggerDelegate* ProjectileEntity::TriggerDelegate() const {
    return _runtixObject != nullptr ? _runtixObject->GetComponent<::TriggerDelegate>() : nullptr;
}

void ProjectileEntity::InitStatusComponent(StatusComponent& component) {
    component.AddFloatStatus(StatusType::MoveSpeed,
                             QARVO::Play::GSystem::StatusSystem::GetIdleStatus(_moveInfo->MoveSpeed, StatusType::MoveSpeed));
}

void ProjectileEntity::OnReturn() {
    _info = nullptr;
    _runtixObject = nullptr;
    _collider = nullptr;
    _status = nullptr;
    IgnoreOption = {};
    // Set leaves the pierce and hit counts alone, so they are zeroed here for the next shot.
    // DestroyProcessed is the reverse case: it keeps its value in the pool until Set clears it.
    PierceCount = 0;
    MaxHitCount = 0;
    HitCount = 0;
}
