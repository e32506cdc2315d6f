/*
 * Turns battle events into visual effects and remembers which effects belong to which entity. A
 * handler finds the effect record, chooses object, position, scale and angle, and calls Start,
 * which awaits the effect manager's serial and files it under the entity. When the entity ends,
 * EntityRemoved drops that list and tells the visual controllers behind its serials. Buff effects
 * are also shared per actor and effect id, with a count in _showBuffEffects that AttachBuff raises
 * and DetachBuff lowers. Loading can outlast this component, so code that runs after a co_await
 * reaches it through Instance again.
 */
#include "battle/view/manager/effect_controller_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/buffs/abstract_buff.h"
#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/owner_system.h"
#include "battle/view/effect/controller/visual_effect_controller.h"
#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/actors/actor_data.h"
#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/buffs/buff_info.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/generators/generator_info.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace QARVO::Play::Manager {
namespace {

// The effect record an id names; none for an empty id, and a missing one is reported once.
const EffectData* RecordOf(const std::string& id) { return BattleRecords::Needed::Effect(id); }

// An event may come without a move component; the effect then gets an empty delegate.
AngleDelegate AngleOf(const ::MoveComponent* move) { return move != nullptr ? move->AngleDelegate() : AngleDelegate{}; }

// Yields the origin for an entity without a scene object, so callers can pass the result of
// RuntixObject unchecked.
platform::Vector3 PositionOf(const platform::SceneObject* object) {
    return object != nullptr ? object->GetTransform().Position() : platform::Vector3{};
}

// The scene object of an entity shown by one; none otherwise.
platform::SceneObject* ObjectOf(const Entities::ICommonEntity* entity) {
    // A cross-cast, as the common entity interface does not itself offer a scene object. A null
    // entity passes through it as null.
    const auto* shown = dynamic_cast<const Entities::IRuntixObject*>(entity);
    return shown != nullptr ? shown->RuntixObject() : nullptr;
}

// The object whose transform `transform` is, when it is `entity`'s; none otherwise.
platform::SceneObject* ObjectWithTransform(const Entities::ICommonEntity* entity, const platform::Transform* transform) {
    // Lets ProjectileHit attach an effect to the target only if the hit transform really is the
    // target's own; otherwise the effect gets a position but no owner object.
    platform::SceneObject* object = ObjectOf(entity);
    return object != nullptr && &object->GetTransform() == transform ? object : nullptr;
}

// The engine clock rather than play time, so the gap between two hit effects is measured in engine
// time too.
float EngineTime() { return static_cast<float>(platform::GameLoop::Current().GetClock().Time()); }

}  // namespace

// The common way in for the handlers' effects. The entity decides under whom the serial is filed,
// while the owner is the scene object passed to the effect manager; the two may belong to
// different entities, as in AttachManually.
platform::Task<int32_t> EffectControllerManager::Start(Entities::ICommonEntity* entity, platform::SceneObject* owner,
                                                       platform::Vector3 position, const EffectData* record, float scale,
                                                       AngleDelegate angle) {
    platform::Task<int32_t> attach = EffectManager::Instance().Attach(entity, owner, position, record, scale, std::move(angle));
    const int32_t serial = co_await attach;
    // The component may have gone with its scene while the effect loaded.
    if (EffectControllerManager* self = Instance()) self->AddEffectList(entity, serial);
    // The serial is handed on even when the component has gone; only the filing is skipped then.
    co_return serial;
}

void EffectControllerManager::Awake() {
    _instance = this;
    EventDisp::EventDispatcher::Instance().Register(*this);
    _registered = true;
    // The effect manager is given this component only if it already exists; Awake does not create
    // one.
    if (EffectManager* effects = EffectManager::Existing()) effects->SetEffectListOwner(this);
}

void EffectControllerManager::OnDestroy() {
    // The flag keeps a component that never ran Awake from unregistering, and a second call from
    // doing it twice.
    if (_registered) EventDisp::EventDispatcher::Instance().Unregister(*this);
    _registered = false;
    // The effect manager holds a plain pointer to this component, which must not outlive it.
    if (EffectManager* effects = EffectManager::Existing()) effects->SetEffectListOwner(nullptr);
    // Cleared only while it still points here, so that destroying an old component does not unset
    // a newer one.
    if (_instance == this) _instance = nullptr;
}

const EventDisp::EventHandlerList& EffectControllerManager::Handlers() const {
    using EventDisp::EventDpType;
    // Built on the first call and kept for the whole run, which keeps the returned reference
    // valid. A new event type needs its handler added here to be received.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::ActorDead, &EffectControllerManager::ActorDead)
                                                            .On(EventDpType::AttachManually, &EffectControllerManager::AttachManually)
                                                            .On(EventDpType::AttachCutSceneManually, &EffectControllerManager::AttachCutSceneManually)
                                                            .On(EventDpType::AreaCreated, &EffectControllerManager::AreaEffectBase)
                                                            .On(EventDpType::AreaHit, &EffectControllerManager::AreaHit)
                                                            .On(EventDpType::AreaDestroy, &EffectControllerManager::AreaDestroy)
                                                            .On(EventDpType::AttachBuff, &EffectControllerManager::AttachBuff)
                                                            .On(EventDpType::DetachBuff, &EffectControllerManager::DetachBuff)
                                                            .On(EventDpType::ProjectileCreated, &EffectControllerManager::ProjectileEffectBase)
                                                            .On(EventDpType::ProjectileHit, &EffectControllerManager::ProjectileHit)
                                                            .On(EventDpType::ProjectilePierce, &EffectControllerManager::ProjectilePierce)
                                                            .On(EventDpType::ProjectileDestroy, &EffectControllerManager::ProjectileDestroy)
                                                            .On(EventDpType::TrapSpawn, &EffectControllerManager::OnTrapSpawn)
                                                            .On(EventDpType::TrapDestroy, &EffectControllerManager::TrapDestroy)
                                                            .On(EventDpType::GeneratorCreated, &EffectControllerManager::GeneratorCreated)
                                                            .On(EventDpType::GeneratorDestroy, &EffectControllerManager::GeneratorDestroy);
    return handlers;
}

void EffectControllerManager::AddEffectList(Entities::ICommonEntity* entity, int32_t serial) {
    // Effects without an entity, such as a projectile hit on none, run without being filed, so
    // EntityRemoved never reaches them.
    if (entity == nullptr) return;
    _entityEffects.GetOrAdd(entity).push_back(serial);
}

void EffectControllerManager::RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial) {
    if (entity == nullptr) return;
    std::vector<int32_t>* list = _entityEffects.Find(entity);
    if (list == nullptr) return;
    // An unknown serial is ignored. The entity's list stays in the map even when its last serial
    // goes, so finding a list does not mean that it holds any effects.
    auto found = std::find(list->begin(), list->end(), serial);
    if (found != list->end()) list->erase(found);
}

void EffectControllerManager::EntityRemoved(Entities::ICommonEntity* entity) {
    const std::vector<int32_t>* list = entity != nullptr ? _entityEffects.Find(entity) : nullptr;
    if (list == nullptr) return;
    // The serials are copied and the entry is removed before any controller is told, so a call
    // back into AddEffectList or RemoveEffectList during the loop cannot disturb it. A second call
    // for the same entity finds no list and does nothing.
    const std::vector<int32_t> serials = *list;
    _entityEffects.Remove(entity);
    EffectManager* effects = EffectManager::Existing();
    if (effects == nullptr) return;
    for (int32_t serial : serials) {
        // Serials without a visual controller are passed over.
        if (auto* visual = effects->GetController<Effect::Controller::VisualEffectController>(serial)) visual->OnEntityRemoved();
    }
}

std::vector<int32_t> EffectControllerManager::EffectsOf(Entities::ICommonEntity* entity) const {
    const std::vector<int32_t>* list = _entityEffects.Find(entity);
    // Returns a copy, so the caller may start or end effects while walking it.
    return list != nullptr ? *list : std::vector<int32_t>{};
}

bool EffectControllerManager::IsHitDuplicated(int32_t defenderSerial, float time) const {
    auto found = _hitTime.find(defenderSerial);
    if (found == _hitTime.end()) return false;
    const auto& logic = StaticInfo::Instance().GameLogicInfo;
    const float limit = logic ? logic->HitEffectDuplicateTime : 0;
    // With a limit of 0.1, a hit at 5.05 after one at 5.00 is a duplicate, while one at 5.20 is
    // not. Without the tuning record the limit is 0, and since no distance is below 0, no hit is a
    // duplicate.
    return std::fabs(time - found->second) < limit;
}

void EffectControllerManager::ActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param) {
    if (param && param->ActorEntity != nullptr) EntityRemoved(param->ActorEntity);
}

void EffectControllerManager::AttachManually(const std::shared_ptr<EventDisp::AttachManuallyParam>& param) {
    if (!param || param->Entity == nullptr) return;
    const EffectData* record = RecordOf(param->EffectId);
    if (record == nullptr) return;
    Entities::IEntity* entity = param->Entity;
    const bool owned = dynamic_cast<::AreaEntity*>(entity) != nullptr || dynamic_cast<::ProjectileEntity*>(entity) != nullptr ||
                       dynamic_cast<::ActorEntity*>(entity) != nullptr;
    auto* hasOwner = dynamic_cast<Components::HasOwnerComponent*>(entity);
    // The effect needs an owner to sit on, so the event is dropped if the entity is not an area,
    // projectile or actor, has no owner component, or comes without an owner system.
    if (!owned || hasOwner == nullptr || param->OwnerSystem == nullptr) return;
    const OwnerComponent* ownerComponent = param->OwnerSystem->GetComponent(*hasOwner);
    ::ActorEntity* owner = ownerComponent != nullptr ? ownerComponent->Owner() : nullptr;
    platform::SceneObject* ownerObject = owner != nullptr ? owner->RuntixObject() : nullptr;
    if (ownerObject == nullptr) return;
    // Shown on the owner's object but filed under the entity, so it is the entity's end, not the
    // owner's, that reaches this effect.
    Start(entity, ownerObject, PositionOf(ownerObject), record, 1.0f, AngleOf(param->MoveComponent));
}

void EffectControllerManager::AttachCutSceneManually(const std::shared_ptr<EventDisp::AttachManuallyParam>& param) {
    if (!param) return;
    const EffectData* record = RecordOf(param->EffectId);
    if (record == nullptr || param->Entity == nullptr) return;
    platform::SceneObject* ownerObject = nullptr;
    auto* actor = dynamic_cast<::ActorEntity*>(param->Entity);
    // Unlike in AttachManually, a missing owner does not stop the effect: it then starts without
    // an owner object. Only actors have their owner looked up, and the position passed is the
    // origin in either case.
    if (actor != nullptr && param->OwnerSystem != nullptr) {
        const OwnerComponent* ownerComponent = param->OwnerSystem->GetComponent(*actor);
        ::ActorEntity* owner = ownerComponent != nullptr ? ownerComponent->Owner() : nullptr;
        if (owner != nullptr) ownerObject = owner->RuntixObject();
    }
    Start(param->Entity, ownerObject, {0, 0, 0}, record, 1.0f, AngleOf(param->MoveComponent));
}

void EffectControllerManager::AreaEffectBase(const std::shared_ptr<EventDisp::AreaParam>& param) {
    if (!param || param->AreaEntity == nullptr || param->AreaEntity->Info() == nullptr) return;
    ::AreaEntity* area = param->AreaEntity;
    const EffectData* record = RecordOf(area->Info()->EffectInfo.Base);
    if (record == nullptr) return;
    // The base effect takes the area's scale multiplier, whereas the hit and destroy effects of
    // areas start at scale 1.
    Start(area, area->RuntixObject(), PositionOf(area->RuntixObject()), record, area->ScaleMultiplier, AngleOf(param->MoveComponent));
}

void EffectControllerManager::AreaHit(const std::shared_ptr<EventDisp::AreaHitParam>& param) {
    if (!param || param->ActorEntity == nullptr) return;
    const EffectData* record = RecordOf(param->EffectId);
    if (record == nullptr) return;
    ::ActorEntity* actor = param->ActorEntity;
    // Filed under the actor that was hit, not the area, so it does not end with the area.
    Start(actor, actor->RuntixObject(), PositionOf(actor->RuntixObject()), record, 1.0f, AngleOf(param->MoveComponent));
}

void EffectControllerManager::AreaDestroy(const std::shared_ptr<EventDisp::AreaParam>& param) {
    if (!param || param->AreaEntity == nullptr) return;
    ::AreaEntity* area = param->AreaEntity;
    // Comes before the record checks so that the area's running effects are told even if it has no
    // destroy effect, and before Start so that the destroy effect is not told along with them.
    EntityRemoved(area);
    if (area->Info() == nullptr) return;
    const EffectData* record = RecordOf(area->Info()->EffectInfo.Destroy);
    if (record == nullptr) return;
    Start(area, area->RuntixObject(), PositionOf(area->RuntixObject()), record, 1.0f, AngleOf(param->MoveComponent));
}

void EffectControllerManager::ProjectileEffectBase(const std::shared_ptr<EventDisp::ProjectileCreatedParam>& param) {
    if (!param || param->ProjectileEntity == nullptr) return;
    ::ProjectileEntity* projectile = param->ProjectileEntity;
    const EffectData* record = RecordOf(projectile->ProjectileEffectInfo().Base);
    if (record == nullptr) return;
    const platform::Vector3 at = PositionOf(projectile->RuntixObject());
    // Only x and y follow the projectile; z is fixed at -1 here and for the destroy effect, while
    // the pierce effect keeps the object's own z.
    Start(projectile, projectile->RuntixObject(), {at.x, at.y, -1.0f}, record, projectile->EffectScale,
          AngleOf(param->MoveComponent));
}

void EffectControllerManager::ProjectileHit(const std::shared_ptr<EventDisp::ProjectileHitParam>& param) {
    // The sender refills this record for every hit: everything is taken now.
    if (!param || param->Transform == nullptr || param->EffectId.empty()) return;
    Entities::ICommonEntity* target = param->Entity;
    // Hits without an entity share the key 0, so they count as duplicates of one another.
    const int32_t targetSerial = target != nullptr ? target->Serial() : 0;
    const float now = EngineTime();
    if (IsHitDuplicated(targetSerial, now)) return;
    // Reached only by hits that pass the check, so skipped ones do not prolong the pause. With a
    // limit of 0.1 and hits at 1.00, 1.06 and 1.12, the second is skipped and the third shows, as
    // it is measured from 1.00. The time is also taken when the record turns out to be missing.
    SetHitTime(targetSerial, now);
    const EffectData* record = RecordOf(param->EffectId);
    if (record == nullptr) return;
    Start(target, ObjectWithTransform(target, param->Transform), param->Transform->Position(), record, 1.0f,
          AngleOf(param->MoveComponent));
}

void EffectControllerManager::ProjectilePierce(const std::shared_ptr<EventDisp::ProjectilePierceParam>& param) {
    if (!param || param->ProjectileEntity == nullptr) return;
    ::ProjectileEntity* projectile = param->ProjectileEntity;
    const EffectData* record = RecordOf(projectile->ProjectileEffectInfo().Pierce);
    if (record == nullptr) return;
    Start(projectile, projectile->RuntixObject(), PositionOf(projectile->RuntixObject()), record, 1.0f,
          AngleOf(param->MoveComponent));
}

void EffectControllerManager::ProjectileDestroy(const std::shared_ptr<EventDisp::ProjectileDestroyParam>& param) {
    if (!param || param->ProjectileEntity == nullptr) return;
    ::ProjectileEntity* projectile = param->ProjectileEntity;
    // First the projectile's running effects are told and its list is dropped, then the destroy
    // effect starts, so the new one is not among those told.
    EntityRemoved(projectile);
    const EffectData* record = RecordOf(projectile->ProjectileEffectInfo().Destroy);
    if (record == nullptr) return;
    const platform::Vector3 at = PositionOf(projectile->RuntixObject());
    Start(projectile, projectile->RuntixObject(), {at.x, at.y, -1.0f}, record, 1.0f, AngleDelegate{});
}

void EffectControllerManager::OnTrapSpawn(const std::shared_ptr<EventDisp::OnTrapParam>& param) {
    if (!param || param->TrapEntity == nullptr) return;
    ::TrapEntity* trap = param->TrapEntity;
    const EffectData* record = RecordOf(trap->EffectId);
    if (record == nullptr) return;
    // A trap is shown without an owner object, so the effect is placed by the trap's own position
    // and scale.
    Start(trap, nullptr, trap->Position, record, trap->EffectScale, AngleDelegate{});
}

void EffectControllerManager::TrapDestroy(const std::shared_ptr<EventDisp::OnTrapParam>& param) {
    if (param && param->TrapEntity != nullptr) EntityRemoved(param->TrapEntity);
}

void EffectControllerManager::GeneratorCreated(const std::shared_ptr<EventDisp::GeneratorParam>& param) {
    if (!param || param->GeneratorEntity == nullptr || param->GeneratorEntity->Info() == nullptr) return;
    Generator::AbstractGenerator* generator = param->GeneratorEntity;
    const EffectData* record = RecordOf(generator->Info()->Base);
    if (record == nullptr) return;
    Start(generator, generator->RuntixObject(), PositionOf(generator->RuntixObject()), record, 1.0f, AngleOf(param->MoveComponent));
}

void EffectControllerManager::GeneratorDestroy(const std::shared_ptr<EventDisp::GeneratorParam>& param) {
    // Generators have no destroy effect here; their running effects are only told that the entity
    // has gone.
    if (param && param->GeneratorEntity != nullptr) EntityRemoved(param->GeneratorEntity);
}

bool EffectControllerManager::TryGetBuffInfoForEffectBase(::ActorEntity* owner, ::IBuff* buff, const ::BuffInfo*& buffInfo) const {
    // Reset first, so a failed lookup does not leave the caller an old pointer. The result may be
    // false with buffInfo set, when the buff names no effect. True guarantees a non-null owner,
    // buff and info, which AttachBuff and DetachBuff rely on. The info is borrowed from the buff
    // record.
    buffInfo = nullptr;
    if (owner == nullptr || buff == nullptr) return false;
    const BuffData* data = BattleRecords::Needed::Buff(buff->GetBuffId());
    if (data == nullptr || data->BuffInfo == nullptr) return false;
    buffInfo = data->BuffInfo.get();
    return !buffInfo->EffectId.empty();
}

const std::pair<int32_t, int32_t>* EffectControllerManager::SharedBuffEffect(int32_t actorSerial, const std::string& effectId) const {
    auto found = _showBuffEffects.find({actorSerial, effectId});
    // The pair holds the number of buffs sharing the effect, then the effect's serial. The pointer
    // leads into the map, so read it before the entry can be erased.
    return found != _showBuffEffects.end() ? &found->second : nullptr;
}

// The key and the task are taken by value so that they live in the coroutine while it is
// suspended; a reference to the caller's key would dangle once AttachBuff returns.
platform::Task<void> EffectControllerManager::KeepSharedBuffEffect(std::pair<int32_t, std::string> key, platform::Task<int32_t> started) {
    const int32_t serial = co_await started;
    if (EffectControllerManager* self = Instance()) self->_showBuffEffects[key] = {1, serial};
}

void EffectControllerManager::AttachBuff(const std::shared_ptr<EventDisp::AttachBuffParam>& param) {
    if (!param) return;
    auto* owner = dynamic_cast<::ActorEntity*>(param->Owner);
    auto* buff = dynamic_cast<Entities::AbstractBuff*>(param->Buff);
    if (buff == nullptr) return;
    if (buff->EffectSerial != 0) {
        EffectManager::Instance().Detach(buff->EffectSerial);
        buff->EffectSerial = 0;
    }
    const ::BuffInfo* info = nullptr;
    if (!TryGetBuffInfoForEffectBase(owner, buff, info)) return;
    const std::pair<int32_t, std::string> key{owner->Serial(), info->EffectId};
    if (auto found = _showBuffEffects.find(key); found != _showBuffEffects.end()) {
        // Another buff with the same effect on the same actor only raises the count. Two such
        // buffs bring the entry from {1, serial} to {2, serial}; the first DetachBuff brings it
        // back to {1, serial}, and the second ends the effect.
        ++found->second.first;
        return;
    }
    const EffectData* record = RecordOf(info->EffectId);
    if (record == nullptr) return;
    const float scale = owner->ActorInfo != nullptr ? owner->ActorInfo->ActorEffectInfo.Scale : 1.0f;
    platform::Task<int32_t> started =
        Start(owner, owner->RuntixObject(), PositionOf(owner->RuntixObject()), record, scale, AngleOf(param->MoveComponent));
    // Result may be read only from a finished task. In this case the buff is still at hand and can
    // take the serial directly.
    if (started.IsCompletedSuccessfully()) {
        buff->EffectSerial = started.Result();
        _showBuffEffects[key] = {1, started.Result()};
        return;
    }
    // The effect still loads: the key takes its serial when it comes, the buff (which may have gone by
    // then) does not.
    KeepSharedBuffEffect(key, std::move(started));
}

void EffectControllerManager::DetachBuff(const std::shared_ptr<EventDisp::DetachBuffParam>& param) {
    if (!param) return;
    auto* owner = dynamic_cast<::ActorEntity*>(param->Owner);
    const ::BuffInfo* info = nullptr;
    if (!TryGetBuffInfoForEffectBase(owner, param->Buff, info)) return;
    auto found = _showBuffEffects.find({owner->Serial(), info->EffectId});
    if (found == _showBuffEffects.end()) return;
    // Other buffs still share the effect, so only the count drops and the effect keeps running.
    if (found->second.first != 1) {
        --found->second.first;
        return;
    }
    const int32_t serial = found->second.second;
    // If the owner's list has gone, EntityRemoved has already told the controllers and there is
    // nothing more to tell. The shared entry is still erased below, so a later buff starts a new
    // effect.
    if (_entityEffects.Find(owner) != nullptr) {
        if (EffectManager* effects = EffectManager::Existing()) {
            if (auto* visual = effects->GetController<Effect::Controller::VisualEffectController>(serial)) visual->OnEntityRemoved();
        }
    }
    // Taken off the owner's list so that the actor's own end does not address this effect a second
    // time.
    RemoveEffectList(owner, serial);
    _showBuffEffects.erase(found);
}

}  // namespace QARVO::Play::Manager
