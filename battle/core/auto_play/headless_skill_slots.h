#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/core/auto_play/cut_in_gate.h"
#include "battle/core/auto_play/skill_slots.h"
#include "data/collections/insertion_ordered_map.h"

class CharacterEntity;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// The party's skill slots read from the battle's own components, for a battle nobody watches. A slot
// can be used when the character is alive, its rank has a skill there, the slot is charged, no skill
// of the character runs and the cut-in gate is open.
//
// Lifetime: the cache and the gate must outlive the slots; characters are held by serial and
// looked up again on every use.
class HeadlessSkillSlots : public ISkillSlots {
public:
    // Hears each use: the slot, and whether it answered the fever prompt.
    using UseObserver = std::function<void(const SkillSlotKey&, bool fever)>;

    HeadlessSkillSlots(ManagerCacheSystem& cache, const CutInGate& gate) : cache_(cache), gate_(gate) {}
    void SetUseObserver(UseObserver observer) { observer_ = std::move(observer); }

    // A character has spawned (again): its slots are bound to it and carry no fever prompt.
    void OnCharacterSpawn(CharacterEntity& character);
    void OnCharacterDead(const std::string& characterId);

    std::vector<std::string> CharacterIds() const override;
    bool CanUseSkill(const SkillSlotKey& key) const override;
    void UseSkill(const SkillSlotKey& key) override;
    void SetFeverReadyMode(const SkillSlotKey& key, bool value) override;
    std::string SlotName(const SkillSlotKey& key) const override;

private:
    struct Member {
        int32_t Serial = 0;
        bool Dead = false;
        bool SkillFever = false;
        bool UltFever = false;
    };

    CharacterEntity* Live(const std::string& characterId) const;
    bool* FeverFlag(const SkillSlotKey& key);

    ManagerCacheSystem& cache_;
    const CutInGate& gate_;
    InsertionOrderedMap<std::string, Member> party_;
    UseObserver observer_;
};

}  // namespace QARVO::Play::GSystem
