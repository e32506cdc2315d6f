/*
 * Fills the three skill slots and two texts from the character's static record, and shows a
 * tooltip when a slot is clicked. SetData must run first, as it gives the slots their tooltip
 * action.
 */
#include "lobby/characters/book/character_book_info_view.h"

#include "data/battle_records/actors/character_data.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/characters/info/character_skill_slots.h"
#include "player/db/character.h"
#include "ui/helpers/tooltip_helper.h"

namespace QARVO::Lobby::Book {

using CharacterPanel::Info::CharacterSkillSlot;

void CharacterBookInfoView::SetData(const QARVO::Model::DB::Character& character) {
    const CharacterData* record = character.Info();
    if (!record) return;
    CharacterPanel::Info::ShowCharacterSkillSlots(_passiveSkill.Get(), _skill.Get(), _ultSkill.Get(), character, nullptr);
    for (CharacterSkillSlot* slot : {_passiveSkill.Get(), _skill.Get(), _ultSkill.Get()}) {
        if (!slot) continue;
        // The action captures this view, so it must not be called after the view is gone. Setting
        // it again on each SetData keeps it pointing here.
        slot->SetToolTipAction(
            [this](platform::Image& icon, const std::string& name, const std::string& desc) { OnClick_SkillSlot(icon, name, desc); });
    }
    if (QvText* text = _characteristic.Get()) text->SetLocale(record->Characteristic());
    if (QvText* text = _desc.Get()) text->SetLocale(record->Desc());
}

// name and desc arrive as locale keys and are translated at the click; the tooltip is attached to
// the clicked icon's object.
void CharacterBookInfoView::OnClick_SkillSlot(platform::Image& icon, const std::string& name, const std::string& desc) {
    const LocaleManager& locale = LocaleManager::Instance();
    TooltipHelper::ShowTooltip("", icon.Sprite(), locale.Get(name), locale.Get(desc), &icon.Owner(), false, false, kTooltipIconSize);
}

}  // namespace QARVO::Lobby::Book
