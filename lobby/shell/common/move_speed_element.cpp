/*
 * Looks up a character's stats through CharacterStatManager and writes the MoveSpeed value as
 * plain text. Missing stats or a missing MoveSpeed status are written as 0; without a text
 * reference the stats are not looked up at all.
 */
#include "lobby/shell/common/move_speed_element.h"

#include "battle/core/components/status_component.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "platform/format/format.h"
#include "ui/helpers/ui_extension_method.h"

namespace QARVO::Lobby::Common {

void MoveSpeedElement::SetData(const QARVO::Model::DB::Character& character) {
    platform::Text* text = _speed.Get();
    if (!text) return;
    const auto stats = CharacterStatManager::Instance().GetStat(character);
    Status* speed = stats ? stats->GetStatus(StatusType::MoveSpeed) : nullptr;
    UIExtensionMethod::WriteText(*text, platform::Format("{0}", speed ? speed->Value() : 0.0f));
}

}  // namespace QARVO::Lobby::Common
