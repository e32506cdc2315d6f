/*
 * Shows battle power by counting a text from the confirmed value to a new one; SetData moves the
 * confirmed value on, SetNextDps just rolls towards a candidate.
 */
#include "lobby/shell/common/battle_power_element.h"

#include <cmath>

#include "lobby/shell/common/character_stat_manager.h"
#include "platform/tween/tweens.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Common {

platform::Sequence BattlePowerElement::Roll(float target) {
    platform::Text* text = _dps.Get();
    if (!text) return platform::NewSequence();
    // Both ends drop their fraction, so 1200.7 to 1350.2 counts from 1200 to 1350.
    return UIExtensionMethod::RollingCommaNum(*text, static_cast<int64_t>(std::trunc(curDps)), static_cast<int64_t>(std::trunc(target)),
                                              kRollSeconds, std::string());
}

platform::Sequence BattlePowerElement::SetData(const QARVO::Model::DB::Character& character) {
    const float target = CharacterStatManager::Instance().GetDps(&character);
    if (platform::Text* text = _dps.Get()) text->SetColor(UI::ColorConstant::White());
    platform::Sequence roll = Roll(target);
    // Set after Roll, which reads curDps as its starting number; set first, the text would roll
    // from the target to itself.
    curDps = target;
    return roll;
}

platform::Sequence BattlePowerElement::SetNextDps(float dps) {
    if (platform::Text* text = _dps.Get()) text->SetColor(UI::ColorConstant::PlusValueColor());
    return Roll(dps);
}

}  // namespace QARVO::Lobby::Common
