#pragma once

#include <string>
#include <vector>

#include "battle/core/auto_play/skill_slots.h"
#include "data/collections/insertion_ordered_map.h"
#include "platform/scene/ref.h"

namespace QARVO::Play::View::GamePlayCharacter {

class SkillElement;

// The party's skill slots as the skill buttons of the battle screen hold them, for automatic play.
//
// Lifetime: the two button maps must outlive the slots.
class HudSkillSlots : public GSystem::ISkillSlots {
public:
    using Buttons = InsertionOrderedMap<std::string, platform::Ref<SkillElement>>;

    HudSkillSlots(const Buttons& skills, const Buttons& ultSkills) : skills_(skills), ultSkills_(ultSkills) {}

    // The button of a slot, or nullptr.
    SkillElement* Button(const GSystem::SkillSlotKey& key) const;

    std::vector<std::string> CharacterIds() const override;
    bool CanUseSkill(const GSystem::SkillSlotKey& key) const override;
    void UseSkill(const GSystem::SkillSlotKey& key) override;
    void SetFeverReadyMode(const GSystem::SkillSlotKey& key, bool value) override;
    std::string SlotName(const GSystem::SkillSlotKey& key) const override;

private:
    const Buttons& skills_;
    const Buttons& ultSkills_;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
