#pragma once

#include <string>
#include <vector>

#include "foundation/event_disp/params/action_type.h"

namespace QARVO::Play::GSystem {

// One skill slot of a party character: its normal skill (Skill_1) or its ultimate (Skill_2).
struct SkillSlotKey {
    std::string CharacterId;
    ::ActionType Slot = ::ActionType::Skill_1;
};

// The party's skill slots as automatic play sees them: the skill buttons in the window, the battle's
// own components when nobody watches. Ids are the characters' design ids.
class ISkillSlots {
public:
    virtual ~ISkillSlots() = default;

    // The party's ids in the order the characters first spawned.
    virtual std::vector<std::string> CharacterIds() const = 0;
    // Whether the slot can be used now; false for a slot that does not exist.
    virtual bool CanUseSkill(const SkillSlotKey& key) const = 0;
    // Uses the slot; callers check CanUseSkill first. A slot carrying the fever prompt answers it.
    virtual void UseSkill(const SkillSlotKey& key) = 0;
    // Puts the fever prompt on the slot or takes it off; a slot that does not exist is skipped.
    virtual void SetFeverReadyMode(const SkillSlotKey& key, bool value) = 0;
    // How the slot is named in the log.
    virtual std::string SlotName(const SkillSlotKey& key) const = 0;
};

}  // namespace QARVO::Play::GSystem
