#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/components/component_markers.h"
#include "data/battle_records/common/damage_type.h"
#include "data/battle_records/projectiles/projectile_effect_info.h"
#include "data/battle_records/templates/projectile_template.h"
#include "data/battle_records/templates/template_types.h"
#include "foundation/pool/ipoolable.h"

namespace platform {
class Collider2D;
}

class ProjectileInfo;

// A moving shot made from a projectile record and a projectile template. It lives 5 seconds unless a
// hit, its owner's death or a ricochet says otherwise. Drawn from the projectile system's pool.
//
// Lifetime: the record belongs to the design data store; the scene object to the battle scene,
// held until OnReturn.
class ProjectileEntity : public virtual QARVO::Play::Entities::IRuntixObject,
                         public virtual QARVO::Play::Components::HasStatusComponent,
                         public virtual QARVO::Play::Components::HasMoveComponent,
                         public virtual QARVO::Play::Components::HasTriggerComponent,
                         public virtual QARVO::Play::Components::HasLifeTimeComponent,
                         public virtual QARVO::Play::Components::HasEventComponent,
                         public virtual QARVO::Play::Components::HasOwnerComponent,
                         public IPoolable {
public:
    static constexpr float kLifeTime = 5;

    std::string Id;
    ::DamageType DamageType = DamageType::Undefined;
    float DamageRate = 1;
    float EffectScale = 1;
    bool DestroyProcessed = false;
    CollisionAttribute ImmediateDestroyType = CollisionAttribute::Undefined;
    QARVO::Play::Action::Property::IgnoreOption IgnoreOption;
    int32_t PierceCount = 0;
    int32_t MaxHitCount = 0;
    // Hits and ricochets so far.
    int32_t HitCount = 0;

    ProjectileEntity();
    ProjectileEntity(const ProjectileEntity&) = delete;
    ProjectileEntity& operator=(const ProjectileEntity&) = delete;
    virtual ~ProjectileEntity() = default;

    virtual void Set(TeamType team, int32_t serial, const ::ProjectileInfo* info, ::DamageType damageType);
    void ApplyTemplate(const QARVO::Play::Action::Property::ProjectileTemplate& projectileTemplate);
    const ::ProjectileInfo* Info() const { return _info; }
    const ::ProjectileEffectInfo& ProjectileEffectInfo() const { return _projectileEffectInfo; }
    // The scene object's circle collider, found once and kept.
    platform::Collider2D* Collider();
    // Radius and offset from the record.
    void SetCollider();
    void MarkPierce() { PierceCount += 1; }
    void MarkRicochet() { HitCount += 1; }

    // "[Projectile]{Id}:{Serial}".
    std::string ToString() const;
    platform::Transform* GetTransform() const;

    int32_t Serial() const override { return _serial; }
    TeamType Team() const override { return _team; }
    platform::SceneObject* RuntixObject() const override { return _runtixObject; }
    platform::Transform* ModelTrans() const override { return GetTransform(); }
    void SetRuntixObject(platform::SceneObject* runtixObject) override;
    ::TriggerDelegate* TriggerDelegate() const override;
    const ::MoveInfo* GetMoveInfo() const override { return _moveInfo.get(); }
    // One MoveSpeed stat with the speed of the move record held at this moment.
    void InitStatusComponent(StatusComponent& component) override;
    float GetLifeTime() const override { return kLifeTime; }

    void OnPrepare() override {}
    // Damage rate, effect scale and move record stay until the next Set and template.
    void OnReturn() override;

    // The status table the template sets the speed on; the projectile system binds it.
    void SetStatusComponent(StatusComponent* status) { _status = status; }

private:
    const ::ProjectileInfo* _info = nullptr;
    TeamType _team = TeamType::_Undefined;
    int32_t _serial = 0;
    std::shared_ptr<const ::MoveInfo> _moveInfo;
    ::ProjectileEffectInfo _projectileEffectInfo;
    platform::SceneObject* _runtixObject = nullptr;
    platform::Collider2D* _collider = nullptr;
    StatusComponent* _status = nullptr;
};
