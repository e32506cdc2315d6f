/*
 * Starts an actor's effect sequences and, at death, hands its object back. The methods take a
 * sequence from the actor's record or build one from an effect id and pass it to StartEffect,
 * which runs it as a routine on the host; the routine calls PlayEffect for the elements it starts.
 * Init must come first, since Actor() relies on the serial stored there. Dead passes a finish
 * callback that ends in ReturnObject, after which the actor is forgotten.
 */
#include "battle/view/actor/actor_direction.h"

#include <memory>
#include <utility>

#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/view/effect/controller/visual_effect_controller.h"
#include "battle/view/manager/effect_controller_manager.h"
#include "battle/view/manager/effect_manager.h"
#include "data/battle_records/actors/actor_data.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "ui/device/user_config.h"

namespace QARVO::Play::Actor {
namespace {

const ::GameLogicInfo* Tuning() { return StaticInfo::Instance().GameLogicInfo.get(); }

const ActorEffectInfo* EffectInfoOf(const ActorEntity* actor) {
    return actor != nullptr && actor->ActorInfo != nullptr ? &actor->ActorInfo->ActorEffectInfo : nullptr;
}

const IndependentEffectInfo* Sequence(const std::optional<IndependentEffectInfo>& sequence) {
    return sequence ? &*sequence : nullptr;
}

IndependentEffectInfo OneElement(EffectElement element) {
    IndependentEffectInfo sequence;
    sequence.Elements.emplace_back(std::move(element));
    return sequence;
}

// Starts the element's effect on the actor's object and, for an effect that goes with its actor,
// records it under the actor once it plays.
platform::Task<int32_t> PlayOn(ActorEntity* actor, platform::SceneObject* owner, EffectElement element, float scale, AngleDelegate angle) {
    // -1 stands for no effect; SetAliveEffectActive ignores such a serial, as it is not above 0.
    const EffectData* record = BattleRecords::Needed::Effect(element.EffectId);
    if (record == nullptr) co_return -1;
    platform::Task<int32_t> attach =
        Manager::EffectManager::Instance().Attach(actor, owner, owner->GetTransform().Position(), record, scale, std::move(angle));
    const int32_t serial = co_await attach;
    if (element.DetachWhenDead && actor != nullptr) {
        if (Manager::EffectControllerManager* effects = Manager::EffectControllerManager::Instance()) effects->AddEffectList(actor, serial);
    }
    co_return serial;
}

}  // namespace

void ActorDirection::Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar) {
    _actor = &actor;
    _serial = actor.Serial();
    // Without a move system this stays null, and PlayEffect then passes an empty angle delegate.
    _moveComponent = cache != nullptr && cache->MoveSystem() != nullptr ? cache->MoveSystem()->GetComponent(actor) : nullptr;
    HpBar = hpBar;
    AliveEffectSerial = 0;
}

// The serial taken at Init must still match, so an entity object that has since been given another
// serial counts as gone. A serial of 0 never matches.
ActorEntity* ActorDirection::Actor() const {
    return _actor != nullptr && _actor->Serial() == _serial && _serial != 0 ? _actor : nullptr;
}

EffectElement ActorDirection::CreateEffect(const std::string& effectId) {
    EffectElement element;
    element.T = 0;
    element.EffectId = effectId;
    element.DetachWhenDead = true;
    return element;
}

void ActorDirection::StartEffect(const IndependentEffectInfo* effects, float scale, FinishDelegate finish, SerialSink onPlay) {
    // With nothing to play, finish still runs, inside this call, so a death without a sequence
    // still returns the object.
    if (effects == nullptr || effects->Elements.empty()) {
        if (finish) finish();
        return;
    }
    // The routine can outlive this call, and Heal, Suicide and Dead pass sequences that are
    // locals, so it gets its own copy.
    IndependentEffectInfo sequence = *effects;
    ElementPlayer play = [this](const EffectElement& element, float elementScale) { return PlayEffect(element, elementScale); };
    _host.StartRoutine(RunEffectSequence(std::move(sequence), scale, std::move(play), std::move(finish), std::move(onPlay)));
}

platform::Task<int32_t> ActorDirection::PlayEffect(const EffectElement& element, float scale) {
    AngleDelegate angle = _moveComponent != nullptr ? _moveComponent->AngleDelegate() : AngleDelegate{};
    // PlayOn takes the element by value, so its coroutine keeps a copy while the attach is
    // awaited, whatever becomes of the caller's reference.
    return PlayOn(Actor(), &_host.Owner(), element, scale, std::move(angle));
}

void ActorDirection::Attack(const IndependentEffectInfo* effects, float scale) {
    if (!UserConfig::VisualEffectOn()) return;
    StartEffect(effects, scale, nullptr, nullptr);
}

void ActorDirection::Summon() {
    const ActorEffectInfo* info = EffectInfoOf(Actor());
    if (info == nullptr) return;
    StartEffect(Sequence(info->Summon), info->Scale, nullptr, nullptr);
}

void ActorDirection::Alive() {
    const ActorEffectInfo* info = EffectInfoOf(Actor());
    if (info == nullptr) return;
    // The sink is called just for a sequence with a DirectionTime of 0, where the serial of the
    // last element is the one kept. A timed sequence leaves AliveEffectSerial as it was.
    StartEffect(Sequence(info->Alive), info->Scale, nullptr, [this](int32_t serial) { AliveEffectSerial = serial; });
}

void ActorDirection::SetAliveEffectActive(bool active) const {
    if (AliveEffectSerial <= 0) return;
    if (auto* effect = Manager::EffectManager::Instance().GetController<Effect::Controller::VisualEffectController>(AliveEffectSerial)) {
        effect->SetActive(active);
    }
}

void ActorDirection::Heal() {
    const ::GameLogicInfo* tuning = Tuning();
    const IndependentEffectInfo sequence = OneElement(CreateEffect(tuning != nullptr ? tuning->BaseHealEffectId.value_or("") : ""));
    StartEffect(&sequence, 1, nullptr, nullptr);
}

void ActorDirection::Suicide() {
    const ActorEffectInfo* info = EffectInfoOf(Actor());
    if (info != nullptr && info->Suicide && !info->Suicide->Elements.empty()) {
        StartEffect(&*info->Suicide, info->Scale, nullptr, nullptr);
        return;
    }
    const ::GameLogicInfo* tuning = Tuning();
    EffectElement element = CreateEffect(tuning != nullptr ? tuning->BaseSuicideSoundEffectId.value_or("") : "");
    // Keeps PlayOn from listing the effect under the actor.
    element.DetachWhenDead = false;
    const IndependentEffectInfo sequence = OneElement(std::move(element));
    StartEffect(&sequence, 1, nullptr, nullptr);
}

void ActorDirection::Dead(FinishReasonType reason, std::function<void()> returnObject) {
    ActorEntity* actor = Actor();
    if (actor == nullptr) return;
    FinishDelegate finish = [this, returnObject = std::move(returnObject)] { ReturnObject(returnObject); };
    const bool boss = dynamic_cast<BossMonsterEntity*>(actor) != nullptr;
    if (reason != FinishReasonType::Suicide) {
        const ActorEffectInfo* info = EffectInfoOf(actor);
        // A boss keeps its object until the death sequence is over; a missing record or sequence
        // makes finish run at once.
        if (boss) {
            StartEffect(info != nullptr ? Sequence(info->Death) : nullptr, info != nullptr ? info->Scale : 1, std::move(finish), nullptr);
            return;
        }
        // The effect is started but not waited for. finish clears the actor, so elements that play
        // later get a null actor and are not listed under it.
        if (info != nullptr) StartEffect(Sequence(info->Death), info->Scale, nullptr, nullptr);
        finish();
        return;
    }
    const ::GameLogicInfo* tuning = Tuning();
    std::string effectId;
    if (tuning != nullptr) effectId = (boss ? tuning->BossSuicideEffectId : tuning->BaseSuicideEffectId).value_or("");
    EffectElement element = CreateEffect(effectId);
    element.DetachWhenDead = false;
    // There is one element even if no id was found, so finish comes from the routine and not from
    // the empty case of StartEffect.
    const IndependentEffectInfo sequence = OneElement(std::move(element));
    StartEffect(&sequence, 1, std::move(finish), nullptr);
}

void ActorDirection::ReturnObject(const std::function<void()>& returnObject) {
    // A finish that arrives after the actor has left, or a second one, does nothing.
    if (Actor() == nullptr) return;
    // Runs before the fields are cleared, so the callback can still reach the actor through
    // Actor().
    if (returnObject) returnObject();
    _actor = nullptr;
    _serial = 0;
}

}  // namespace QARVO::Play::Actor
