#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/components/angle_delegate.h"
#include "battle/core/entities/entity.h"
#include "battle/view/manager/effect_list_owner.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "platform/async/task.h"
#include "platform/scene/component.h"
#include "platform/scene/vector3.h"

class BuffInfo;
class EffectData;
class IBuff;

namespace QARVO::Play::Manager {

// Turns the battle's effect events into effects (areas, projectiles, generators, traps, buffs, manual
// attaches): the effect id of the event or the entity's record, the entity, owner, position, scale and
// angle; every answered serial is recorded under its entity. When an entity leaves the battle each
// visual part recorded under it is told. Stacked buffs share one effect per actor and effect id, and
// projectile hit effects on one target are throttled. One per battle scene, reached through Instance
// while it lives. Main thread only.
class EffectControllerManager : public platform::Component, public EventDisp::EventSubscriber, public IEffectListOwner {
public:
    static EffectControllerManager* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;
    const EventDisp::EventHandlerList& Handlers() const override;

    void AddEffectList(Entities::ICommonEntity* entity, int32_t serial);
    void RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial) override;
    // Each recorded visual part learns that its entity is gone; then the entity's list is dropped.
    void EntityRemoved(Entities::ICommonEntity* entity);
    // The serials recorded under an entity, in start order; none for an entity without a list.
    std::vector<int32_t> EffectsOf(Entities::ICommonEntity* entity) const;

    // The throttle of projectile hit effects: a target shows at most one within HitEffectDuplicateTime.
    bool IsHitDuplicated(int32_t defenderSerial, float time) const;
    void SetHitTime(int32_t defenderSerial, float time) { _hitTime[defenderSerial] = time; }

    // False without owner, buff or buff record; else gives the record's info and says whether it names an effect.
    bool TryGetBuffInfoForEffectBase(::ActorEntity* owner, ::IBuff* buff, const ::BuffInfo*& buffInfo) const;
    // (count, serial) of the shared effect of an actor and buff effect id; none when absent.
    const std::pair<int32_t, int32_t>* SharedBuffEffect(int32_t actorSerial, const std::string& effectId) const;

    void ActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param);
    void AttachManually(const std::shared_ptr<EventDisp::AttachManuallyParam>& param);
    void AttachCutSceneManually(const std::shared_ptr<EventDisp::AttachManuallyParam>& param);
    void AreaEffectBase(const std::shared_ptr<EventDisp::AreaParam>& param);
    void AreaHit(const std::shared_ptr<EventDisp::AreaHitParam>& param);
    void AreaDestroy(const std::shared_ptr<EventDisp::AreaParam>& param);
    void AttachBuff(const std::shared_ptr<EventDisp::AttachBuffParam>& param);
    void DetachBuff(const std::shared_ptr<EventDisp::DetachBuffParam>& param);
    void ProjectileEffectBase(const std::shared_ptr<EventDisp::ProjectileCreatedParam>& param);
    void ProjectileHit(const std::shared_ptr<EventDisp::ProjectileHitParam>& param);
    void ProjectilePierce(const std::shared_ptr<EventDisp::ProjectilePierceParam>& param);
    void ProjectileDestroy(const std::shared_ptr<EventDisp::ProjectileDestroyParam>& param);
    void OnTrapSpawn(const std::shared_ptr<EventDisp::OnTrapParam>& param);
    void TrapDestroy(const std::shared_ptr<EventDisp::OnTrapParam>& param);
    void GeneratorCreated(const std::shared_ptr<EventDisp::GeneratorParam>& param);
    void GeneratorDestroy(const std::shared_ptr<EventDisp::GeneratorParam>& param);

private:
    // Starts the effect and records its serial under `entity` once the effect manager answers.
    platform::Task<int32_t> Start(Entities::ICommonEntity* entity, platform::SceneObject* owner, platform::Vector3 position,
                                  const EffectData* record, float scale, AngleDelegate angle);
    static platform::Task<void> KeepSharedBuffEffect(std::pair<int32_t, std::string> key, platform::Task<int32_t> started);

    inline static EffectControllerManager* _instance = nullptr;
    std::map<std::pair<int32_t, std::string>, std::pair<int32_t, int32_t>> _showBuffEffects;
    std::map<int32_t, float> _hitTime;
    InsertionOrderedMap<Entities::ICommonEntity*, std::vector<int32_t>> _entityEffects;
    bool _registered = false;
};

}  // namespace QARVO::Play::Manager
