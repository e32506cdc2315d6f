/*
 * Fills the passive's description for a given rank, or hides the whole object when there is none.
 */
#include "lobby/characters/info/character_passive_view.h"

#include <string>

#include "data/battle_records/actors/character_data.h"
#include "foundation/locale/code_locale.h"
#include "player/db/character.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// The rank is a parameter apart from the character's own, so a rank not reached yet can be shown
// too.
void CharacterPassiveView::SetData(const QARVO::Model::DB::Character& character, int32_t rank) {
    const CharacterData* record = character.Info();
    // Covers a missing design record as well, so record can be used freely after the early return.
    const bool hasStage = record && record->GetRankEvent(rank) != nullptr;
    Owner().SetActive(hasStage);
    if (!hasStage) return;

    const std::string id = record->Id.value_or("");
    // Turns the rank into the passive's own stage index, which picks the name and description
    // keys.
    const int32_t stage = CharacterData::GetRankIdxForSkillType(rank, static_cast<int32_t>(SkillType::Passive));
    const bool owned = character.HasCharacter();
    // Texts and icon use different grays, so two colours are chosen from the same ownership test.
    const platform::Color text = owned ? platform::Color::White() : UI::ColorConstant::TextGray;
    if (platform::Image* icon = _icon.Get()) {
        icon->SetSprite(UI::Constant::GetStatusIcon(record->PassiveIconId));
        icon->SetColor(owned ? platform::Color::White() : UI::ColorConstant::Gray);
    }
    if (QvText* title = _title.Get()) title->SetLocale(record->PassiveName());
    if (QvText* name = _name.Get()) name->SetLocale(CharacterData::RankEvent::Name(id, stage));
    if (QvText* desc = _desc.Get()) desc->SetLocale(CharacterData::RankEvent::Desc(id, stage));
    if (QvText* type = _type.Get()) type->SetLocale(CodeLocale::Types_SkillType_Passive);
    for (QvText* shown : {_title.Get(), _name.Get(), _desc.Get(), _type.Get()}) {
        if (shown) shown->SetColor(text);
    }
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
