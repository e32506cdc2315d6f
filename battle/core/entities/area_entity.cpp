/*
 * Carries a pooled area through one life, from its settings and collider to the record of whom it
 * has acted on. Set resets the scale to 1, SetRuntixObject picks the collider, and ApplyTemplate
 * then multiplies the scale and sizes that collider, so the three depend on this order. OnReturn
 * ends the life by advancing a counter that delayed releases compare against.
 */
#include "battle/core/entities/area_entity.h"

#include "battle/abilities/events/event_factory.h"

#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/areas/area_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/moves/move_info.h"
#include "data/battle_records/templates/area_template.h"
#include "foundation/coroutine_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"

// _moveInfo is never null, here or after Set: InitStatusComponent reads its speed without a check,
// so a missing move is replaced by a NullMoveInfo.
AreaEntity::AreaEntity() : _moveInfo(std::make_shared<NullMoveInfo>()) {}

void AreaEntity::Set(TeamType team, int32_t serial, std::string id, std::shared_ptr<const ::MoveInfo> moveInfo, ActorEntity* owner,
                     ::DamageType damageType) {
    DestroyProcessed = false;
    _team = team;
    _serial = serial;
    Id = std::move(id);
    _moveInfo = moveInfo ? std::move(moveInfo) : std::make_shared<NullMoveInfo>();
    _owner = owner;
    DamageType = damageType;
    // ApplyTemplate multiplies into this value, so without the reset a reused area would keep the
    // scale of its earlier life.
    ScaleMultiplier = 1;
    LifeTimeMultiplier = 1;
}

const ::AreaInfo* AreaEntity::Info() const {
    const AreaData* record = BattleRecords::Needed::Area(Id);
    return record != nullptr ? record->AreaInfo.get() : nullptr;
}

void AreaEntity::ApplyTemplate(const QARVO::Play::Action::Property::AreaTemplate& areaTemplate) {
    TriggerRule = areaTemplate.TriggerRule;
    TriggerIgnoreType = areaTemplate.TriggerIgnoreType;
    TriggerActionType = areaTemplate.TriggerActionType;
    TriggerCoolTime = areaTemplate.TriggerCoolTime;
    DamageRate = areaTemplate.DamageRate;
    HealValue = areaTemplate.HealValue;
    // An absent list becomes an empty one instead of being skipped, which clears the buffs left
    // from an earlier use of this area.
    BuffsToTargetWhenHit = areaTemplate.BuffsToTargetWhenHit ? *areaTemplate.BuffsToTargetWhenHit : std::vector<std::string>{};
    GiveBuffsTWhenInside = areaTemplate.GiveBuffsWhenInside ? *areaTemplate.GiveBuffsWhenInside : std::vector<std::string>{};
    GiveBuffsToTarget = areaTemplate.GiveBuffsToTarget ? *areaTemplate.GiveBuffsToTarget : std::vector<std::string>{};
    InversePushDirection = areaTemplate.InversePushDirection;
    _attackTriggerCheckOnwer = areaTemplate.AttackTriggerCheckOnwer;
    // A scale of zero or less leaves the multiplier as it is. With a template scale of 1.5 and an
    // owner's area scale of 1.2 the result is 1.8. A second call in the same life would multiply
    // again.
    if (areaTemplate.ScaleMultiplier > 0) ScaleMultiplier *= areaTemplate.ScaleMultiplier;
    if (_owner != nullptr) {
        // Read once, at this moment: a later change to the character's area scale does not resize
        // this area. Other kinds of owner return nullptr and add no factor.
        if (const CharacterEntity* character = _owner->AsCharacterEntity()) ScaleMultiplier *= character->AreaScaleMultiplier;
    }
    SizeCollider();
}

void AreaEntity::SizeCollider() {
    const ::AreaInfo* info = Info();
    if (_collider == nullptr || info == nullptr) return;
    // The offset is used as recorded; only the radius or box size is scaled, so a radius of 2 at
    // scale 1.8 becomes 3.6. Sizes start from the record, not from the collider, so resizing does
    // not add up.
    const platform::Vec2 offset{info->ColliderOffset.x, info->ColliderOffset.y};
    if (_collider->GetShape() == platform::Collider2D::Shape::Circle) {
        _collider->SetCircle(info->ColliderRadius * ScaleMultiplier, offset);
    } else {
        _collider->SetBox(platform::Vec2{info->BoxSize.x, info->BoxSize.y} * ScaleMultiplier, offset);
    }
}

void AreaEntity::MarkTriggered(int32_t serial) {
    // Counted under every rule; only PerCoolTime goes on to schedule a release.
    TriggeredEntities.GetOrAdd(serial) += 1;
    if (TriggerRule != AreaTriggerRuleType::PerCoolTime) return;
    // The life number is copied while the counter itself is only watched. If the entity is gone,
    // the lock fails and `this` is not touched; if the area was returned meanwhile, say from life
    // 3 to 4, the numbers differ and the new life's entry for the same serial stays. A valid
    // release removes the whole entry rather than lowering the count by one.
    const int32_t life = *_life;
    std::weak_ptr<int32_t> watched = _life;
    CoroutineManager::StartWaitForSecAction(
        TriggerCoolTime,
        [this, watched, life, serial] {
            const auto alive = watched.lock();
            if (alive && *alive == life) TriggeredEntities.Remove(serial);
        },
        1, CallbackOwner(watched));
}

std::string AreaEntity::ToString() const { return "[Area]" + Id + ":" + std::to_string(_serial); }

platform::Transform* AreaEntity::GetTransform() const { return _runtixObject != nullptr ? &_runtixObject->GetTransform() : nullptr; }

void AreaEntity::SetRuntixObject(platform::SceneObject* runtixObject) {
    _runtixObject = runtixObject;
    // Cleared before the early return, so a missing object or record leaves no collider of an
    // earlier object behind, and SizeCollider then does nothing.
    _collider = nullptr;
    const ::AreaInfo* info = Info();
    if (runtixObject == nullptr || info == nullptr) return;
    for (platform::Collider2D* collider : runtixObject->GetComponents<platform::Collider2D>()) {
        // The shape comes from the record, so Id must already be set. The first collider that
        // matches wins.
        const bool matches = (info->ShapeType == ColliderShapeType::Box && collider->GetShape() == platform::Collider2D::Shape::Box) ||
                             (info->ShapeType == ColliderShapeType::Circle && collider->GetShape() == platform::Collider2D::Shape::Circle);
        if (matches) {
            _collider = collider;
            return;
        }
    }
}

::TriggerDelegate* AreaEntity::TriggerDelegate() const {
    return _runtixObject != nullptr ? _runtixObject->GetComponent<::TriggerDelegate>() : nullptr;
}

void AreaEntity::InitStatusComponent(StatusComponent& component) {
    component.AddFloatStatus(StatusType::MoveSpeed,
                             QARVO::Play::GSystem::StatusSystem::GetIdleStatus(_moveInfo->MoveSpeed, StatusType::MoveSpeed));
}

float AreaEntity::GetLifeTime() const {
    const ::AreaInfo* info = Info();
    return info != nullptr ? info->LifeTime : 0;
}

std::vector<const ::EventInfo*> AreaEntity::GetEventInfos() const {
    const ::AreaInfo* info = Info();
    std::vector<const ::EventInfo*> events;
    if (info == nullptr) return events;
    for (const auto& event : info->Events) {
        // Empty entries are dropped, so callers get no null pointers; the events stay owned by the
        // record.
        if (event) events.push_back(event.get());
    }
    return events;
}

::EventData AreaEntity::CreateEvent(const ::EventInfo& eventInfo) {
    // A non-null owner is not enough: the pointer outlasts the actor's time in the world, and
    // IsValid tells whether it is still registered.
    if (_owner != nullptr && _owner->IsValid) return QARVO::Play::EventAction::EventFactory::CreateEventDefault(*_owner, eventInfo);
    return QARVO::Play::EventAction::EventFactory::CreateEventDefault(*this, eventInfo);
}

// Drops the scene references and the counts, and advances the life so that pending cool-time
// releases miss. The remaining settings stay until Set and ApplyTemplate overwrite them.
void AreaEntity::OnReturn() {
    TriggeredEntities.Clear();
    _runtixObject = nullptr;
    _collider = nullptr;
    *_life += 1;
}
