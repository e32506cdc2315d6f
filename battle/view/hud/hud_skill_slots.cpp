/*
 * Turns a slot key into a skill button and passes automatic play's calls on to it. The keyed
 * operations go through Button, so a slot without a button yields false, an empty name or no
 * action.
 */
#include "battle/view/hud/hud_skill_slots.h"

#include "battle/view/hud/skill_element.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::View::GamePlayCharacter {

SkillElement* HudSkillSlots::Button(const GSystem::SkillSlotKey& key) const {
    // Skill_1 reads the normal skills and Skill_2 the ultimates; another action type has no map
    // and ends as nullptr.
    const Buttons* map = key.Slot == ActionType::Skill_1 ? &skills_ : key.Slot == ActionType::Skill_2 ? &ultSkills_ : nullptr;
    const platform::Ref<SkillElement>* found = map != nullptr ? map->Find(key.CharacterId) : nullptr;
    return found != nullptr ? found->Get() : nullptr;
}

std::vector<std::string> HudSkillSlots::CharacterIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, button] : skills_) ids.push_back(id);
    return ids;
}

bool HudSkillSlots::CanUseSkill(const GSystem::SkillSlotKey& key) const {
    const SkillElement* button = Button(key);
    return button != nullptr && button->CanUseSkill();
}

void HudSkillSlots::UseSkill(const GSystem::SkillSlotKey& key) {
    // UseAction does not check readiness itself, so the caller asks CanUseSkill first.
    if (SkillElement* button = Button(key)) button->UseAction();
}

void HudSkillSlots::SetFeverReadyMode(const GSystem::SkillSlotKey& key, bool value) {
    if (SkillElement* button = Button(key)) button->SetFeverReadyMode(value);
}

std::string HudSkillSlots::SlotName(const GSystem::SkillSlotKey& key) const {
    const SkillElement* button = Button(key);
    return button != nullptr ? button->Owner().Name() : std::string();
}

}  // namespace QARVO::Play::View::GamePlayCharacter
