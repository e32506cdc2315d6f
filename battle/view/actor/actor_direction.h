#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/view/actor/effect_sequence.h"
#include "data/battle_records/effects/effect_element.h"
#include "foundation/event_disp/params/finish_reason_type.h"
#include "platform/async/task.h"

class ActorEntity;
class MoveComponent;

namespace platform {
class Component;
}

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

namespace QARVO::Play::Actor {

class WorldHpBar;

// What the two actor controllers of the view share: the actor they show, its hp bar, and the
// designed effect sequences played on spawn, while alive, on attack hits, heals, self-destruction and
// death. Its routines run on the controller component that owns it. An actor that has left the
// battle (its serial gone) is forgotten: nothing more is played for it.
class ActorDirection {
public:
    explicit ActorDirection(platform::Component& host) : _host(host) {}

    void Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar);
    void StartEffect(const IndependentEffectInfo* effects, float scale, FinishDelegate finish, SerialSink onPlay);
    platform::Task<int32_t> PlayEffect(const EffectElement& element, float scale);
    static EffectElement CreateEffect(const std::string& effectId);

    void Attack(const IndependentEffectInfo* effects, float scale);
    void Alive();
    // Shows or hides the idle effect that Alive started, while it plays.
    void SetAliveEffectActive(bool active) const;
    void Summon();
    void Heal();
    void Suicide();
    // Plays the death and then runs `returnObject`, which hands the object back, announces the death
    // and removes the actor: at once for most actors, after the death sequence for a boss, after the
    // blast for a self-destruction.
    void Dead(FinishReasonType reason, std::function<void()> returnObject);

    // The actor while it is the one this direction was set up for; nullptr once it has left.
    ActorEntity* Actor() const;
    WorldHpBar* HpBar = nullptr;
    int32_t AliveEffectSerial = 0;

private:
    void ReturnObject(const std::function<void()>& returnObject);

    platform::Component& _host;
    ActorEntity* _actor = nullptr;
    int32_t _serial = 0;
    MoveComponent* _moveComponent = nullptr;
};

}  // namespace QARVO::Play::Actor
