#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "battle/core/components/component_markers.h"
#include "battle/core/components/icomponent.h"
#include "data/collections/insertion_ordered_map.h"

class Status;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

struct CharacterTriggerComponentContext {
    QARVO::Play::Components::HasCharacterTriggerComponent* Entity = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
};

// A character's attack rhythm against the monsters it touches: each target hit is held back for one
// attack interval (1 / attack speed), and with the cool-time rule every CoolTimeFullStack hits start a
// trigger cool time of TriggerCoolTime seconds.
//
// Lifetime: the attack-speed stat belongs to the character's stat table and outlives the component.
class CharacterTriggerComponent : public QARVO::Play::GSystem::IComponent {
public:
    struct Triggered {
        float Elapsed = 0;
        int32_t HitCount = 0;
    };

    // The monster the character is locked on.
    std::optional<int32_t> TargetSerial;
    bool SkipCharacterAttack = false;
    // Targets hit within their current attack interval, in the order first hit.
    InsertionOrderedMap<int32_t, Triggered> TriggeredEntities;

    // For a character, clears the target and takes the record's trigger cool time.
    void SetContext(QARVO::Play::Components::HasCharacterTriggerComponent* entity, QARVO::Play::GSystem::ManagerCacheSystem* cache);
    // Keeps the attack-speed stat and follows its changes.
    void SetStatus(Status* status);
    void SetAttackSpeed(float atkSpeed) { _attackSpeed = 1 / atkSpeed; }
    float AttackInterval() const { return _attackSpeed; }

    void MarkTriggered(int32_t serial);
    bool IsCoolTimeWaiting(int32_t coolTimeFullStack) const { return coolTimeFullStack != 0 && _coolTimeStackCount >= coolTimeFullStack; }
    bool WaitingCoolTime() const { return _waitingCoolTime; }
    int32_t CoolTimeStackCount() const { return _coolTimeStackCount; }

    void SetTarget(int32_t serial) { TargetSerial = serial; }
    // Clears the target only when it is that serial.
    void ReleaseTarget(int32_t serial) {
        if (TargetSerial == serial) TargetSerial.reset();
    }
    void SetCenterCount(int32_t value) { _centerCount = value; }
    bool ExistTarget() const { return _centerCount > 0; }
    void SetSkipCharacterAttack(bool value) { SkipCharacterAttack = value; }

    // Every frame: targets whose interval is over may be hit again; a running cool time counts on.
    void Update(float dt);

private:
    Status* _attackSpeedStatus = nullptr;
    float _attackSpeed = 0;
    float _triggerCoolTime = 0;
    int32_t _coolTimeStackCount = 0;
    bool _waitingCoolTime = false;
    float _currentCoolTime = 0;
    std::vector<int32_t> _triggeredSerial;
    CharacterTriggerComponentContext _context;
    int32_t _centerCount = 0;
};
