#include "battle/view/manager/effect_controller_manager.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/records/tuning/game_logic_info.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/view/effect/controller/visual_effect_controller.h"
#include "battle/view/manager/effect_manager.h"
#include "data/store/static_info.h"

namespace QARVO::Play::Manager {

void EffectControllerManager::Awake() {
    _instance = this;
    EventDisp::EventDispatcher::Instance().Register(*this);
    _registered = true;
    if (EffectManager* effects = EffectManager::Existing()) effects->SetEffectListOwner(this);
}

void EffectControllerManager::OnDestroy() {
    if (_registered) EventDisp::EventDispatcher::Instance().Unregister(*this);
    _registered = false;
    if (EffectManager* effects = EffectManager::Existing()) effects->SetEffectListOwner(nullptr);
    if (_instance == this) _instance = nullptr;
}

const EventDisp::EventHandlerList& EffectControllerManager::Handlers() const {
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList().On(EventDisp::EventDpType::ActorDead, &EffectControllerManager::ActorDead);
    return handlers;
}

void EffectControllerManager::AddEffectList(Entities::ICommonEntity* entity, int32_t serial) {
    if (entity == nullptr) return;
    _entityEffects.GetOrAdd(entity).push_back(serial);
}

void EffectControllerManager::RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial) {
    if (entity == nullptr) return;
    std::vector<int32_t>* list = _entityEffects.Find(entity);
    if (list == nullptr) return;
    auto found = std::find(list->begin(), list->end(), serial);
    if (found != list->end()) list->erase(found);
}

void EffectControllerManager::EntityRemoved(Entities::ICommonEntity* entity) {
    const std::vector<int32_t>* list = entity != nullptr ? _entityEffects.Find(entity) : nullptr;
    if (list == nullptr) return;
    const std::vector<int32_t> serials = *list;
    _entityEffects.Remove(entity);
    EffectManager* effects = EffectManager::Existing();
    if (effects == nullptr) return;
    for (int32_t serial : serials) {
        if (auto* visual = effects->GetController<Effect::Controller::VisualEffectController>(serial)) visual->OnEntityRemoved();
    }
}

std::vector<int32_t> EffectControllerManager::EffectsOf(Entities::ICommonEntity* entity) const {
    const std::vector<int32_t>* list = _entityEffects.Find(entity);
    return list != nullptr ? *list : std::vector<int32_t>{};
}

bool EffectControllerManager::IsHitDuplicated(int32_t defenderSerial, float time) const {
    auto found = _hitTime.find(defenderSerial);
    if (found == _hitTime.end()) return false;
    const auto& logic = StaticInfo::Instance().GameLogicInfo;
    const float limit = logic ? logic->HitEffectDuplicateTime : 0;
    return std::fabs(time - found->second) < limit;
}

void EffectControllerManager::ActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param) {
    if (param && param->ActorEntity != nullptr) EntityRemoved(param->ActorEntity);
}

}  // namespace QARVO::Play::Manager
