/*
 * Declares a display-only view of a character's skills and texts. It keeps no character of its
 * own: SetData pushes everything into the referenced slots and text widgets, so a changed
 * character shows only after another call.
 */
#pragma once

#include <string>

#include "lobby/characters/info/character_skill_slot.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
// The forward declaration is enough because this header only takes a reference; the .cpp includes
// the full class.
class Character;
}

namespace QARVO::Lobby::Book {

// A character's abilities at its rank (passive, skill, ultimate, each opening a tooltip) and its
// characteristic and description texts. The book's page and the character info popup show it.
class CharacterBookInfoView : public platform::Component {
public:
    // Icon size passed to the tooltip helper for all three skills.
    static constexpr float kTooltipIconSize = 110;

    void SetData(const QARVO::Model::DB::Character& character);
    // Called through the action that SetData installs in the slots.
    void OnClick_SkillSlot(platform::Image& icon, const std::string& name, const std::string& desc);

    CharacterPanel::Info::CharacterSkillSlot* PassiveSkill() const { return _passiveSkill.Get(); }
    CharacterPanel::Info::CharacterSkillSlot* Skill() const { return _skill.Get(); }
    CharacterPanel::Info::CharacterSkillSlot* UltSkill() const { return _ultSkill.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The three slots are Required, while the two texts may be left out of a template and are
        // then skipped.
        fields.Reference("_passiveSkill", &CharacterBookInfoView::_passiveSkill, platform::Need::Required)
            .Reference("_skill", &CharacterBookInfoView::_skill, platform::Need::Required)
            .Reference("_ultSkill", &CharacterBookInfoView::_ultSkill, platform::Need::Required)
            .Reference("_characteristic", &CharacterBookInfoView::_characteristic)
            .Reference("_desc", &CharacterBookInfoView::_desc);
    }

private:
    platform::Ref<CharacterPanel::Info::CharacterSkillSlot> _passiveSkill;
    platform::Ref<CharacterPanel::Info::CharacterSkillSlot> _skill;
    platform::Ref<CharacterPanel::Info::CharacterSkillSlot> _ultSkill;
    platform::Ref<QvText> _characteristic;
    platform::Ref<QvText> _desc;
};

}  // namespace QARVO::Lobby::Book
