#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/components/component_markers.h"
#include "data/battle_records/common/damage_type.h"
#include "data/battle_records/templates/template_types.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/pool/ipoolable.h"

namespace platform {
class Collider2D;
}
namespace QARVO::Play::Action::Property {
class AreaTemplate;
}

class ActorEntity;
class AreaInfo;
class EventInfo;

// A zone of effect made by an ability: a hit circle or box that damages, heals, buffs or pushes what
// it touches, for its record's life time. Drawn from the area system's pool, set, given its scene
// object and its template, then joined to the world.
//
// Lifetime: the owner is borrowed from the actor system, which keeps every actor until the world
// goes; the scene object belongs to the battle scene and is held until OnReturn.
class AreaEntity : public virtual QARVO::Play::Entities::IRuntixObject,
                   public IPoolable,
                   public virtual QARVO::Play::Components::HasStatusComponent,
                   public virtual QARVO::Play::Components::HasMoveComponent,
                   public virtual QARVO::Play::Components::HasTriggerComponent,
                   public virtual QARVO::Play::Components::HasEventComponent,
                   public virtual QARVO::Play::Components::HasOwnerComponent,
                   public virtual QARVO::Play::Components::HasLifeTimeComponent,
                   public virtual QARVO::Play::Entities::ICheckTriggerOwnerEntity {
public:
    ::DamageType DamageType = DamageType::Undefined;
    std::string Id;
    AreaTriggerIgnoreType TriggerIgnoreType = AreaTriggerIgnoreType::Undefined;
    AreaTriggerRuleType TriggerRule = AreaTriggerRuleType::Undefined;
    float TriggerCoolTime = 0;
    AreaTriggerActionType TriggerActionType = AreaTriggerActionType::Undefined;
    std::vector<std::string> BuffsToTargetWhenHit;
    std::vector<std::string> GiveBuffsTWhenInside;
    std::vector<std::string> GiveBuffsToTarget;
    bool InversePushDirection = false;
    float ScaleMultiplier = 1;
    // Kept at 1; nothing reads it.
    float LifeTimeMultiplier = 1;
    float DamageRate = 1;
    float HealValue = 0;
    // Times the area acted on each entity, by serial.
    InsertionOrderedMap<int32_t, int32_t> TriggeredEntities;
    bool DestroyProcessed = false;

    AreaEntity();
    AreaEntity(const AreaEntity&) = delete;
    AreaEntity& operator=(const AreaEntity&) = delete;

    void Set(TeamType team, int32_t serial, std::string id, std::shared_ptr<const ::MoveInfo> moveInfo, ActorEntity* owner,
             ::DamageType damageType);
    // The record of Id in the design store, looked up at each use; nullptr when it is missing.
    const ::AreaInfo* Info() const;
    // Takes the template's trigger rules, damage, heal and buffs and sizes the collider by the
    // template's scale and the owning character's area scale.
    void ApplyTemplate(const QARVO::Play::Action::Property::AreaTemplate& areaTemplate);
    // One more action on `serial`; with the rule PerCoolTime the count is dropped again after the cool
    // time of scaled engine time, so the area may act on it anew.
    void MarkTriggered(int32_t serial);

    // "[Area]{Id}:{Serial}".
    std::string ToString() const;
    ActorEntity* Owner() const { return _owner; }
    platform::Collider2D* Collider() const { return _collider; }
    platform::Transform* GetTransform() const;

    int32_t Serial() const override { return _serial; }
    TeamType Team() const override { return _team; }
    platform::SceneObject* RuntixObject() const override { return _runtixObject; }
    platform::Transform* ModelTrans() const override { return GetTransform(); }
    // Takes the object's collider of the record's shape; none when the object has no such collider.
    void SetRuntixObject(platform::SceneObject* runtixObject) override;
    ::TriggerDelegate* TriggerDelegate() const override;
    const ::MoveInfo* GetMoveInfo() const override { return _moveInfo.get(); }
    // One MoveSpeed stat with the move record's speed.
    void InitStatusComponent(StatusComponent& component) override;
    float GetLifeTime() const override;
    // The record's events; none without a record.
    std::vector<const ::EventInfo*> GetEventInfos() const override;
    // Built for the owner actor while it is in the battle, else for the area itself.
    ::EventData CreateEvent(const ::EventInfo& eventInfo) override;
    bool AttackTriggerCheckOnwer() const override { return _attackTriggerCheckOnwer; }

    void OnPrepare() override {}
    void OnReturn() override;

private:
    void SizeCollider();

    ActorEntity* _owner = nullptr;
    TeamType _team = TeamType::_Undefined;
    int32_t _serial = 0;
    bool _attackTriggerCheckOnwer = false;
    std::shared_ptr<const ::MoveInfo> _moveInfo;
    platform::SceneObject* _runtixObject = nullptr;
    platform::Collider2D* _collider = nullptr;
    // Watched by the cool-time releases, which end with the entity; bumped on each return so that a
    // release of an earlier life finds nothing to do.
    std::shared_ptr<int32_t> _life = std::make_shared<int32_t>(0);
};
