/*
 * Handles what follows when a monster touches a character, and runs the timed suicide attack. An
 * ordinary contact sets a cap on the monster's move speed, and ReleaseTarget lifts or renews it.
 * StartSuicideAttack freezes the monster and schedules a delayed callback, which lets a boss with
 * a suicide effect strike first and then calls Rush to set the monster moving again.
 * ProcessSuicide is the end of that run: it deals the damage and reports the monster dead. The
 * callback can outlive both the system and the monster, so it checks for each before touching
 * them.
 */
#include "battle/core/systems/monster_trigger_system.h"

#include <algorithm>

#include "battle/core/components/alive_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/components/trigger_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/presentation/actor_controllers.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/trigger_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/waves/iwave_condition.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/actors/monster_data.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace QARVO::Play::GSystem {
namespace {

// True for an overwrite that is actually set, so above the kNoCap marker, and that leaves no
// forward speed. An unset overwrite gives false.
bool HoldsStill(float overwrite) { return overwrite > Status::kNoCap && overwrite <= 0; }

bool HasSuicideEffect(const MonsterEntity& monster) {
    const auto& suicide = monster.MonsterInfo->ActorEffectInfo.Suicide;
    return suicide && !suicide->GetEffectList().empty();
}

}  // namespace

void MonsterTriggerSystem::OnCreate() {
    _cache = &Group().GetSystem<ManagerCacheSystem>();
    // FindSystem may yield null, unlike the reference taken for the cache above, so code that uses
    // these pointers has to allow for a missing system.
    _statusSystem = Group().FindSystem<StatusSystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
    _attackSystem = Group().FindSystem<AttackSystem>();
    _moveSystem = Group().FindSystem<MoveSystem>();
    _waveSystem = Group().FindSystem<WaveSystem>();
    _actorSystem = Group().FindSystem<ActorSystem>();
    _triggerSystem = Group().FindSystem<TriggerSystem>();
}

bool MonsterTriggerSystem::CanTrigger(const MonsterEntity& monster) const {
    // Piercing monsters are left out, so contact with a character does not slow them.
    if (monster.MonsterInfo == nullptr || monster.MonsterInfo->MoveType == ActorMoveType::Pierce) return false;
    const platform::PhysicsWorld* physics = platform::PhysicsWorld::Current();
    if (physics == nullptr || monster.CenterCollider == nullptr) return false;
    // Asks the physics world for current contacts instead of keeping a count of its own, so there
    // is no tally to keep in step when a character disappears.
    return physics->TouchingCount(*monster.CenterCollider, physics->Layers().GetMask({kCharacterLayer})) > 0;
}

// A true checkdTrigger means that the caller has already run CanTrigger, and the physics query is
// not repeated. If either side has no move speed status, the monster's cap stays as it was.
void MonsterTriggerSystem::ProcessActorEntity(MonsterEntity& monster, CharacterEntity& character, bool checkdTrigger) {
    if (!checkdTrigger && !CanTrigger(monster)) return;
    const StatusComponent* monsterStats = _statusSystem != nullptr ? _statusSystem->GetComponent(monster) : nullptr;
    const StatusComponent* characterStats = _statusSystem != nullptr ? _statusSystem->GetComponent(character) : nullptr;
    Status* monsterSpeed = monsterStats != nullptr ? monsterStats->GetFloatStatus(StatusType::MoveSpeed) : nullptr;
    Status* characterSpeed = characterStats != nullptr ? characterStats->GetFloatStatus(StatusType::MoveSpeed) : nullptr;
    if (monsterSpeed == nullptr || characterSpeed == nullptr) return;
    // When both sides are already held at zero or below by their actor overwrite, the contact cap
    // is lifted and no new one is set. The two actor overwrites themselves are not touched.
    if (HoldsStill(characterSpeed->ActorOverwriteValue) && HoldsStill(monsterSpeed->ActorOverwriteValue)) {
        monsterSpeed->SetMonsterOverwriteValue(Status::kNoCap);
        return;
    }
    // The slower of the two sets the pace: a monster at 3 against a character at 2 is capped at 2,
    // while one at 1 stays at 1.
    monsterSpeed->SetMonsterOverwriteValue(std::min(monsterSpeed->Value(), characterSpeed->Value()));
}

void MonsterTriggerSystem::ReleaseTarget(MonsterEntity& monster, CharacterEntity& character) {
    if (!monster.IsValid) return;
    // The end of one contact need not be the end of all of them. While the centre collider still
    // touches a character the cap is worked out again, and it is dropped only when nothing is
    // touched.
    if (CanTrigger(monster)) {
        ProcessActorEntity(monster, character, true);
        return;
    }
    const StatusComponent* stats = _statusSystem != nullptr ? _statusSystem->GetComponent(monster) : nullptr;
    if (Status* speed = stats != nullptr ? stats->GetFloatStatus(StatusType::MoveSpeed) : nullptr) speed->SetMonsterOverwriteValue(Status::kNoCap);
}

// The wave condition scales the monster's own figure: 200 with a balance of 1.5 gives 300. Without
// a condition the figure is used as it is, and without monster data it is 0.
float MonsterTriggerSystem::SuicideDamageOf(const MonsterEntity& monster) const {
    const float damage = monster.MonsterInfo != nullptr ? monster.MonsterInfo->SuicideDamage : 0.0f;
    const Wave::IWaveCondition* condition = _waveSystem != nullptr ? _waveSystem->WaveCondition() : nullptr;
    return condition != nullptr ? damage * condition->DamageBalance() : damage;
}

// Returns a separate list, so callers that deal damage do not loop over the actor system's own
// container meanwhile. A character without an alive component is left out.
std::vector<CharacterEntity*> MonsterTriggerSystem::LiveCharacters() const {
    std::vector<CharacterEntity*> live;
    for (const auto& [serial, character] : _actorSystem->AllCharacters()) {
        const AliveComponent* alive = _aliveSystem->GetComponent(*character);
        if (alive != nullptr && !alive->IsDead) live.push_back(character);
    }
    return live;
}

void MonsterTriggerSystem::ProcessSuicide(MonsterEntity& monster, CharacterEntity& character) {
    if (monster.Team() == character.Team() || _statusSystem == nullptr || _statusSystem->GetComponent(monster) == nullptr) return;
    // TryAttack comes last because it is a call with an outcome, not a plain check: if it refuses,
    // no damage is dealt and the monster does not die from this contact.
    if (_attackSystem == nullptr || _aliveSystem == nullptr || _actorSystem == nullptr || !_attackSystem->TryAttack(&monster, character)) {
        return;
    }
    const float damage = SuicideDamageOf(monster);
    const bool boss = monster.MonsterInfo != nullptr && monster.MonsterInfo->Type == MonsterType::Boss;
    // A boss hits all living characters from a single contact, any other monster just the one it
    // touched. The damage is worked out once, so each target is dealt the same amount.
    const std::vector<CharacterEntity*> struck = boss ? LiveCharacters() : std::vector<CharacterEntity*>{&character};
    for (CharacterEntity* target : struck) {
        if (AliveComponent* alive = _aliveSystem->GetComponent(*target)) {
            _attackSystem->ProcessDamage(*target, &monster, *alive, AttackAttribute::Normal, DamageType::Undefined, damage);
        }
    }
    // Reported after the damage loop, because the monster is still passed as the attacker there.
    // The death follows even when a target had no alive component to damage.
    _aliveSystem->OnAliveDead(monster, nullptr, nullptr, FinishReasonType::Suicide);
}

bool MonsterTriggerSystem::StillHere(const MonsterEntity& monster, int32_t serial) const {
    // The lookup by serial goes first: if the actor system no longer holds this object under that
    // serial, the test stops before reading the monster's fields. This also catches an object
    // reused for another actor.
    if (_actorSystem == nullptr || _actorSystem->Get(serial) != &monster || !monster.IsValid) return false;
    const AliveComponent* alive = _aliveSystem != nullptr ? _aliveSystem->GetComponent(monster) : nullptr;
    return alive == nullptr || !alive->IsDead;
}

void MonsterTriggerSystem::StartSuicideAttack(MonsterEntity& monster) {
    monster.SetSuicide(true);
    if (TriggerComponent* trigger = _triggerSystem != nullptr ? _triggerSystem->GetComponent(monster) : nullptr) trigger->SetCanCanTrigger(true);
    if (monster.Controller != nullptr) monster.Controller->ChangeSuicideColor();
    // The collider stays off during the wind-up and comes back in Rush, as does movement, which is
    // stopped just below.
    if (monster.Collider != nullptr) monster.Collider->SetEnabled(false);
    if (MoveComponent* move = _moveSystem != nullptr ? _moveSystem->GetComponent(monster) : nullptr) {
        move->SetFixed(false);
        move->SetStop(true);
    }
    if (EventSystem* events = _cache->EventSystem()) events->RemoveAllEvent(monster);

    auto param = std::make_shared<EventDisp::OnActorParam>();
    param->ActorEntity = &monster;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ActorSuicide, param);

    // Only a monster of the boss type strikes from where it stands; every other monster, raid and
    // special ones included, only rushes. Every run ends with a rush, so that the monster reaches a
    // character and ends: an armed monster that stood still would hold its wave open for good.
    const bool bossStrike = monster.MonsterInfo != nullptr && monster.MonsterInfo->Type == MonsterType::Boss && HasSuicideEffect(monster);
    // Serial, pointer and weak token are captured by value for the delayed call. The pointer alone
    // could not tell whether the monster is still the same actor.
    const int32_t serial = monster.Serial();
    MonsterEntity* const runner = &monster;
    const std::weak_ptr<int32_t> alive = _alive;
    CoroutineManager::StartWaitForSecAction(
        bossStrike ? kBossWindUpSeconds : kRushWindUpSeconds,
        [this, alive, runner, serial, bossStrike] {
            // The token has to be tested first: once it has expired, this system is gone and
            // StillHere must not be called on it.
            if (alive.expired() || !StillHere(*runner, serial)) return;
            if (bossStrike) {
                SuicideBossAttack(*runner);
                // Checked again because the strike has just run damage processing, which may have
                // ended the monster.
                if (!StillHere(*runner, serial)) return;
            }
            Rush(*runner);
        },
        1, CallbackOwner(alive));
}

void MonsterTriggerSystem::Rush(MonsterEntity& monster) {
    const StatusComponent* stats = _statusSystem != nullptr ? _statusSystem->GetComponent(monster) : nullptr;
    if (stats == nullptr) return;
    // Sets the base value, not a cap, so other parts of the status can still alter the resulting
    // speed.
    if (Status* speed = stats->GetFloatStatus(StatusType::MoveSpeed)) speed->SetBaseValue(kRushMoveSpeed);
    if (MoveComponent* move = _moveSystem != nullptr ? _moveSystem->GetComponent(monster) : nullptr) move->SetStop(false);
    if (monster.Collider != nullptr) monster.Collider->SetEnabled(true);
}

// Unlike ProcessSuicide, this leaves the boss alive, so the callback can go on to Rush and a later
// contact can still finish the run.
void MonsterTriggerSystem::SuicideBossAttack(MonsterEntity& boss) {
    if (boss.MonsterInfo == nullptr || boss.MonsterInfo->Type != MonsterType::Boss || _attackSystem == nullptr) return;
    const float damage = SuicideDamageOf(boss);
    for (CharacterEntity* target : LiveCharacters()) {
        if (AliveComponent* alive = _aliveSystem->GetComponent(*target)) {
            _attackSystem->ProcessDamage(*target, &boss, *alive, AttackAttribute::Normal, DamageType::Undefined, damage);
        }
    }
}

}  // namespace QARVO::Play::GSystem
