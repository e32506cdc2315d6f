/*
 * Times how soon a character's target leaves the hit table and counts hits towards a cool time.
 * MarkTriggered records a hit, and Update ages the records and the cool time. The serial list and
 * TriggeredEntities describe the same targets, so they have to change together.
 */
#include "battle/core/components/character_trigger_component.h"

#include <algorithm>

#include "battle/core/entities/character_entity.h"
#include "battle/core/stats/status.h"
#include "data/battle_records/actors/character_data.h"

void CharacterTriggerComponent::SetContext(QARVO::Play::Components::HasCharacterTriggerComponent* entity,
                                           QARVO::Play::GSystem::ManagerCacheSystem* cache) {
    _context = {entity, cache};
    if (const auto* character = dynamic_cast<const CharacterEntity*>(entity)) {
        TargetSerial.reset();
        _triggerCoolTime = character->CharacterInfo != nullptr ? character->CharacterInfo->TriggerCoolTime : 0;
    }
}

void CharacterTriggerComponent::SetStatus(Status* status) {
    _attackSpeedStatus = status;
    if (status == nullptr) return;
    // Read once at the start, so the interval is set before the stat first changes: a value of 2
    // gives 0.5 seconds.
    SetAttackSpeed(status->Value());
    status->SetOnChangedValue([this](float value) { SetAttackSpeed(value); });
}

void CharacterTriggerComponent::MarkTriggered(int32_t serial) {
    const auto* character = dynamic_cast<const CharacterEntity*>(_context.Entity);
    if (character == nullptr) return;
    if (Triggered* held = TriggeredEntities.Find(serial)) {
        // A repeat hit leaves Elapsed running, so it does not prolong the interval.
        held->HitCount += 1;
    } else {
        _triggeredSerial.push_back(serial);
        TriggeredEntities.Set(serial, {0, 1});
    }
    const CharacterData* info = character->CharacterInfo;
    if (info == nullptr || info->TriggerRule != CharacterTriggerRuleType::CoolTime) return;
    _coolTimeStackCount += 1;
    // With a full stack of 3, the third hit starts the wait; a zero stack or zero cool time starts
    // it on the first. The count stays up while waiting, so a further hit restarts the timer.
    if (_coolTimeStackCount >= info->CoolTimeFullStack || info->CoolTimeFullStack == 0 || _triggerCoolTime == 0) {
        _currentCoolTime = 0;
        _waitingCoolTime = true;
    }
}

void CharacterTriggerComponent::Update(float dt) {
    if (!_triggeredSerial.empty()) {
        // Walks a copy, because expired serials are erased from the list inside the loop.
        for (const int32_t serial : std::vector<int32_t>(_triggeredSerial)) {
            Triggered* held = TriggeredEntities.Find(serial);
            if (held == nullptr) continue;
            held->Elapsed += dt;
            if (_attackSpeedStatus != nullptr) _attackSpeedStatus->CalculateDirty();
            // Strictly greater: at an interval of 0.5, a target at exactly 0.5 stays for another
            // update.
            if (held->Elapsed > _attackSpeed) {
                TriggeredEntities.Remove(serial);
                std::erase(_triggeredSerial, serial);
            }
        }
    }
    if (_waitingCoolTime) {
        _currentCoolTime += dt;
        if (_currentCoolTime >= _triggerCoolTime) {
            _waitingCoolTime = false;
            _coolTimeStackCount = 0;
            _currentCoolTime = 0;
        }
    }
}
