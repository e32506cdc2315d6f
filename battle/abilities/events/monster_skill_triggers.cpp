/*
 * Drives monster skills from two kinds of trigger that share the helpers at the top for starting
 * and ending a skill. The interval trigger does everything in OnUpdate: it waits out a cool time,
 * passes a gate, starts the skill, runs the action after the start time and ends the skill after
 * the active time. The hit trigger starts its skill in Invoke, leaves the action to a delayed
 * callback and lets OnUpdate end the skill. The animation component is the shared state that tells
 * both whether this skill, or another one, is running.
 */
#include "battle/abilities/events/monster_skill_triggers.h"

#include <utility>

#include "battle/core/components/alive_component.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/presentation/battle_presentation.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"

using QARVO::Play::EventAction::EventContext;
using QARVO::Play::EventAction::IEventAction;
using QARVO::Play::GSystem::ManagerCacheSystem;

namespace {

// A uniform draw between the bounds when max is above 0 and above min; else min.
float DrawCoolTime(const EventContext& context, float min, float max) {
    // Equal or reversed bounds give a fixed time and take nothing from the random stream: 3 and 0
    // give 3. With bounds 3 and 5, a draw of 0.25 gives 3 + 0.25 * 2 = 3.5.
    if (max <= 0 || min >= max || context.Cache == nullptr) return min;
    platform::Random& random = context.Cache->Group().RandomStream(QARVO::Play::GSystem::BattleRandomStream::MonsterSkillCoolTime);
    return min + static_cast<float>(random.NextDouble()) * (max - min);
}

AnimationComponent* AnimationOf(const EventContext& context, const MonsterEntity* monster) {
    if (monster == nullptr || context.Cache == nullptr || context.Cache->AnimationSystem() == nullptr) return nullptr;
    return context.Cache->AnimationSystem()->GetComponent(monster->Serial());
}

MoveComponent* MoveOf(const EventContext& context, const MonsterEntity* monster) {
    if (monster == nullptr || context.Cache == nullptr || context.Cache->MoveSystem() == nullptr) return nullptr;
    return context.Cache->MoveSystem()->GetComponent(monster->Serial());
}

const AliveComponent* LifeOf(const EventContext& context, const MonsterEntity* monster) {
    if (monster == nullptr || context.Cache == nullptr || context.Cache->AliveSystem() == nullptr) return nullptr;
    return context.Cache->AliveSystem()->GetComponent(monster->Serial());
}

// What every skill start shares: the monster held still, the animation on, the camera shake and the
// speech line (sent here whatever the protocol's own message setting).
struct SkillStart {
    ::AnimationType animationType;
    int32_t shakeIdx;
    bool canMove;
    bool dropOtherMoves;
};

// Must be paired with EndSkill using the same animation type and canMove: the stop set here is
// lifted only there. The dropOtherMoves flag counts only when canMove is false, and the moves it
// removes are not put back at the end.
void StartSkill(EventContext& context, MonsterEntity& monster, AnimationComponent& animation, const SkillStart& start,
                const std::string& message) {
    if (!start.canMove) {
        if (MoveComponent* move = MoveOf(context, &monster)) {
            if (start.dropOtherMoves) move->RemoveExceptForBaseMove();
            move->SetStop(true);
        }
    }
    animation.SetSkill(start.animationType, true);
    if (context.Cache != nullptr && context.Cache->AliveSystem() != nullptr) {
        context.Cache->AliveSystem()->Presentation().BossShake(start.shakeIdx, false);
    }
    if (!message.empty()) {
        auto param = std::make_shared<QARVO::EventDisp::OnShowTriggerMessageParam>();
        // The parameter points at the trigger's own context and does not hold a copy.
        param->EventContext = &context;
        param->Message = message;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ShowTriggerMessage, param);
    }
}

// Undoes the animation flag and the stop of StartSkill. With canMove true the stop is left alone,
// since this skill never set it.
void EndSkill(const EventContext& context, MonsterEntity& monster, AnimationComponent& animation, ::AnimationType animationType,
              bool canMove) {
    animation.SetSkill(animationType, false);
    if (!canMove) {
        if (MoveComponent* move = MoveOf(context, &monster)) move->SetStop(false);
    }
}

// The message goes out even when the effect id is empty or the monster has no move component, so
// receivers get those values as they are.
void SendStartingEffect(const EventContext& context, MonsterEntity& monster, const std::string& effectId) {
    auto param = std::make_shared<QARVO::EventDisp::AttachManuallyParam>();
    param->Entity = &monster;
    param->MoveComponent = MoveOf(context, &monster);
    param->EffectId = effectId;
    param->OwnerSystem = context.Cache != nullptr ? context.Cache->OwnerSystem() : nullptr;
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::AttachManually, param);
}

}  // namespace

// Puts every clock back to zero and marks the cool time as not drawn, so a trigger set up again
// begins with a fresh draw in its next update.
void MonsterIntervalEventTrigger::Init(MonsterEntity& monster, bool coolTimeCharged, float coolTimeMin, float coolTimeMax,
                                       ::AnimationType animationType, float startTime, float activeTime, int32_t shakeIdx,
                                       bool canMove, std::string startingEffectId) {
    Entity = &monster;
    _coolTimeMin = coolTimeMin;
    _coolTimeMax = coolTimeMax;
    _animationType = animationType;
    _animationStartTime = startTime;
    _animationActiveTime = activeTime;
    _shakeIdx = shakeIdx;
    _canMove = canMove;
    _startingEffectId = std::move(startingEffectId);
    _coolTimeCharged = coolTimeCharged;
    _coolTimeDrawn = false;
    _coolTime = 0;
    _elapsedTime = 0;
    _elapsedStartTime = 0;
    _elapsedActiveTime = 0;
}

// The first cool time is drawn with the first update, when the trigger knows its world.
void MonsterIntervalEventTrigger::DrawFirstCoolTime() {
    if (_coolTimeDrawn) return;
    _coolTimeDrawn = true;
    _coolTime = DrawCoolTime(context, _coolTimeMin, _coolTimeMax);
    // A full clock makes the comparison in OnUpdate pass in this same update, so a charged skill
    // waits for no cool time the first time round.
    if (_coolTimeCharged) _elapsedTime = _coolTime;
}

// Works as a small state machine without a state field. The phase follows from the clocks and the
// animation: below the cool time it waits; with the animation off, or the start clock above zero,
// it is in the start phase; with the animation on and the start clock at zero, the action has run
// and the skill waits for its end.
void MonsterIntervalEventTrigger::OnUpdate(IEventAction& eventAction, float deltaTime) {
    DrawFirstCoolTime();
    AnimationComponent* animation = AnimationOf(context, Entity);
    const AliveComponent* life = LifeOf(context, Entity);
    if (animation == nullptr || life == nullptr) return;
    // Another skill holds every clock.
    if (animation->IsUsingOtherSkill(_animationType)) return;
    const bool using_ = animation->IsUsingSkill(_animationType);
    // Death sends the cool time clock back to zero, so a monster that is alive again has to wait a
    // whole cool time.
    if (life->IsDead) {
        _elapsedTime = 0;
        return;
    }
    _elapsedTime += deltaTime;
    if (_elapsedTime < _coolTime) return;
    if (!PassesGate()) return;
    // Measured from the frame the cool time ran out, the start phase included.
    _elapsedActiveTime += deltaTime;
    // The start clock is set back to zero when the action runs, which is how this branch knows
    // that the action is done. The active time covers the start phase too: with a fixed cool time,
    // a start time of 0.5 and an active time of 2, the action comes about 0.5 after the start and
    // the end about 1.5 after the action.
    if (_elapsedStartTime == 0 && using_) {
        if (_elapsedActiveTime >= _animationActiveTime) {
            _elapsedTime = 0;
            _elapsedActiveTime = 0;
            EndSkill(context, *Entity, *animation, _animationType, _canMove);
        }
        return;
    }
    // Asked in each update of the start phase, not just the first; a refusal holds the start clock
    // where it is.
    if (!CanInvoke()) return;
    if (!using_) {
        // The check further up has ruled out other skills by type; this one also keeps the skill
        // from starting while the component reports any skill in use.
        if (animation->IsUsingAnySkill) return;
        StartSkill(context, *Entity, *animation, {_animationType, _shakeIdx, _canMove, DropsOtherMoves()}, Message);
        SendStartingEffect(context, *Entity, _startingEffectId);
    }
    _elapsedStartTime += deltaTime;
    // A start time of zero is met in the update that starts the skill, so animation and action
    // then begin together.
    if (_elapsedStartTime >= _animationStartTime) {
        _elapsedStartTime = 0;
        AbstractEventTrigger::Invoke(eventAction);
        // Only the length of the next cool time is set here; its clock goes back to zero when the
        // skill ends.
        _coolTime = DrawCoolTime(context, _coolTimeMin, _coolTimeMax);
    }
}

void MonsterHpBelowPercentIntervalEventTrigger::Init(MonsterEntity& monster, float hpPercent, bool coolTimeCharged, float coolTimeMin,
                                                     float coolTimeMax, ::AnimationType animationType, float startTime, float activeTime,
                                                     int32_t shakeIdx, bool canMove, std::string startingEffectId) {
    MonsterIntervalEventTrigger::Init(monster, coolTimeCharged, coolTimeMin, coolTimeMax, animationType, startTime, activeTime, shakeIdx,
                                      canMove, std::move(startingEffectId));
    _hpPercent = hpPercent;
    _isTriggered = false;
}

// OnUpdate asks this only after the cool time has passed, so a dip below the threshold that is
// healed before then goes unnoticed. The threshold is a fraction and includes its own value: at
// 0.5, 500 of 1000 hit points pass and 501 do not. Once passed, later healing no longer matters.
bool MonsterHpBelowPercentIntervalEventTrigger::PassesGate() {
    if (_isTriggered) return true;
    const AliveComponent* life = LifeOf(context, Entity);
    // The test for a maximum of zero or less comes before the division and keeps the gate shut.
    if (life == nullptr || life->MaxHp <= 0 || life->Hp / life->MaxHp > _hpPercent) return false;
    _isTriggered = true;
    return true;
}

void MonsterGotHitEventTrigger::Init(MonsterEntity& monster, float coolTimeMin, float coolTimeMax, ::AnimationType animationType,
                                     float startTime, float activeTime, int32_t shakeIdx, bool canMove, std::string startingEffectId) {
    Entity = &monster;
    _coolTimeMin = coolTimeMin;
    _coolTimeMax = coolTimeMax;
    _animationType = animationType;
    _aniStartTime = startTime;
    _aniActiveTime = activeTime;
    _shakeIdx = shakeIdx;
    _canMove = canMove;
    _startingEffectId = std::move(startingEffectId);
    _isActive = false;
    _elapsedActiveTime = 0;
    _coolTimeDrawn = false;
}

// The first cool time is drawn once the trigger knows its world, and is ready at once.
void MonsterGotHitEventTrigger::DrawFirstCoolTime() {
    if (_coolTimeDrawn) return;
    _coolTimeDrawn = true;
    CoolTime = DrawCoolTime(context, _coolTimeMin, _coolTimeMax);
    ClearCoolTime();
}

// Returns whether the skill started, not whether the action ran. The action passed in is left
// unused, because it runs only after the start time and InvokeLater looks it up again by then.
bool MonsterGotHitEventTrigger::Invoke(Param param, IEventAction& /*eventAction*/) {
    DrawFirstCoolTime();
    if (!CoolTimeDone() || Entity == nullptr) return false;
    // Kept for OnUpdate, which uses it to end the skill.
    if (_animationComponent == nullptr) _animationComponent = AnimationOf(context, Entity);
    if (_animationComponent == nullptr) return false;
    if (_animationComponent->IsUsingAnySkill || !CanInvoke()) return false;
    StartSkill(context, *Entity, *_animationComponent, {_animationType, _shakeIdx, _canMove, true}, Message);
    _isActive = true;
    // The callback holds a bare pointer to this trigger, so both tokens are tested before it is
    // touched: one expires with the trigger, the other belongs to the world. Without an event
    // system the world token is empty and counts as expired, so the action does not run.
    const std::weak_ptr<int32_t> alive = _alive;
    const std::weak_ptr<int32_t> world =
        context.Cache != nullptr && context.Cache->EventSystem() != nullptr ? context.Cache->EventSystem()->WorldToken() : std::weak_ptr<int32_t>{};
    CoroutineManager::StartWaitForSecAction(
        _aniStartTime,
        [this, alive, world, param] {
            if (!alive.expired() && !world.expired()) InvokeLater(param);
        },
        1);
    // The length is drawn at the start of the skill, but StartCoolTime is called only when
    // OnUpdate ends it.
    CoolTime = DrawCoolTime(context, _coolTimeMin, _coolTimeMax);
    return true;
}

// Finds the action by looking for the event entry that holds this very trigger. The starting
// effect is sent from here, after the action and only if InvokeWithParam succeeds, whereas the
// interval trigger sends it as the skill starts.
void MonsterGotHitEventTrigger::InvokeLater(Param param) {
    if (Entity == nullptr || Entity->IsSuicide || context.Cache == nullptr || context.Cache->EventSystem() == nullptr) return;
    // The action is the one the monster's event holds with this trigger; an event dropped meanwhile
    // takes its action with it.
    EventComponent* events = context.Cache->EventSystem()->GetComponent(Entity->Serial());
    if (events == nullptr) return;
    // A shared pointer keeps the action alive while it runs, even if the event entry is removed in
    // the meantime.
    std::shared_ptr<IEventAction> action;
    for (const auto& [id, entry] : events->Datas()) {
        if (entry.Data.EventTrigger.get() == this) action = entry.Data.EventAction;
    }
    if (action == nullptr) return;
    if (InvokeWithParam(param, *action)) SendStartingEffect(context, *Entity, _startingEffectId);
}

void MonsterGotHitEventTrigger::OnUpdate(IEventAction& /*eventAction*/, float deltaTime) {
    DrawFirstCoolTime();
    ElapsedSeconds += deltaTime;
    if (_isActive) {
        _elapsedActiveTime += deltaTime;
        // The active clock runs from the first update after the hit, so it includes the wait
        // before the action. The end also needs the animation to still report this skill.
        if (_animationComponent != nullptr && _animationComponent->IsUsingSkill(_animationType) && _elapsedActiveTime >= _aniActiveTime) {
            _elapsedActiveTime = 0;
            _isActive = false;
            StartCoolTime();
            EndSkill(context, *Entity, *_animationComponent, _animationType, _canMove);
        }
    } else {
        // Between skills the cool time runs at twice the frame time.
        ElapsedSeconds += deltaTime;
    }
}
