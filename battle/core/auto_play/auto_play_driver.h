#pragma once

#include <optional>

#include "battle/core/auto_play/skill_slots.h"

namespace QARVO::Play::GSystem {

class ManualSystemGroup;

// The choices automatic play makes on the party's skill slots, the same in the window and headless:
// it carries out the AI's skill requests and places the fever prompt. Every draw comes from a stream
// of the battle's own.
//
// Lifetime: the slots must outlive the driver.
class AutoPlayDriver {
public:
    explicit AutoPlayDriver(ISkillSlots& slots) : slots_(slots) {}

    // The AI asks for a skill (Skill_1) or an ultimate (Skill_2); any other slot is ignored, and so is
    // a slot that cannot be used now.
    void OnUseAutoSkill(const std::string& characterId, ::ActionType slot);
    // A fever prompt opens: one usable slot, drawn uniformly among the normal skills and then the
    // ultimates in spawn order, carries it. None when no slot can be used. Without a world the first
    // usable slot is taken.
    std::optional<SkillSlotKey> MarkFeverSkill(ManualSystemGroup* world);
    // An open prompt expired: no slot carries it.
    void ClearFeverMarks();
    // Fever time starts (every slot carries the prompt) or ends (none does).
    void ChargeFeverMarks(bool active);

private:
    template <class Visit>
    void ForEachSlot(Visit visit) const;

    ISkillSlots& slots_;
};

}  // namespace QARVO::Play::GSystem
