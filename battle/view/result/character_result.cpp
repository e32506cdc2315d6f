/*
 * Fills one result row and builds the animation that reveals it. SetData puts the widgets in their
 * hidden or zero start state, and GetSequence makes the tweens that lead from there to the final
 * values, so SetData has to run first. A widget that is not wired up is left out of both.
 */
#include "battle/view/result/character_result.h"

#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/common/needed_record.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "services/ingame/game_result.h"
#include "ui/helpers/ui_extension_method.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Play::View {
namespace {

// A sum of 0 gives 0 instead of a division by zero; 250 of 1000 gives 0.25.
float Share(double part, double sum) { return sum > 0 ? static_cast<float>(part / sum) : 0.0f; }

}  // namespace

// A null player returns before any widget is touched, and GetSequence then has nothing to play.
void CharacterResult::SetData(::MapGroupType mainGroupType, std::shared_ptr<const ::PlayerResult> player) {
    _player = std::move(player);
    if (!_player) return;
    const bool challenge = mainGroupType == ::MapGroupType::Infinity || mainGroupType == ::MapGroupType::Raid;
    _isDead = !challenge && _player->IsDead;
    if (platform::Image* portrait = _characterImage.Get()) {
        if (auto sprite = UI::Constant::GetCharacterSprite(_player->CharacterId, _player->Rank)) {
            portrait->SetSprite(std::move(sprite));
        } else {
            UI::Constant::SetCharacterSprite(*portrait, _player->CharacterId, _player->Rank);
        }
        UI::GrayExtension::SetGray(*portrait, _isDead, true);
        portrait->SetAlpha(0);
    }
    if (QvText* name = _characterName.Get()) {
        // Without a record the raw id is shown, so the row still has a name.
        if (const CharacterData* record = BattleRecords::Needed::Character(_player->CharacterId)) {
            name->SetLocale(record->Name());
        } else {
            name->SetText(_player->CharacterId);
        }
        name->SetAlpha(0);
    }
    // Set without notifying, so that the reset does not reach listeners on the sliders.
    for (platform::Slider* bar : {_damageSlider.Get(), _killSlider.Get()}) {
        if (bar) bar->SetValueWithoutNotify(0);
    }
    for (platform::CanvasGroup* panel : {_damagePanel.Get(), _killPanel.Get()}) {
        if (panel) panel->SetAlpha(0);
    }
    // A replay fills the same row again; old numbers would show as soon as the panels fade in,
    // before the count starts.
    for (QvText* number : {_damageRate.Get(), _killRate.Get()}) {
        if (number) number->SetText("");
    }
}

// Append starts a new step and Join runs beside it, so damage and kills move in pairs. With the
// default times and all widgets present, portrait and name fade in from 0 to 0.2 s, the panels
// until 0.4, the bars fill until 0.7 and the numbers count until 1.1.
platform::Sequence CharacterResult::GetSequence(int64_t sumDamage, int32_t sumKill) {
    platform::Sequence sequence = platform::NewSequence();
    if (!_player) return sequence;
    const int64_t damage = _player->PlayerStatisticsInfo.Damage;
    const int32_t kill = _player->PlayerStatisticsInfo.Kill;
    if (platform::Image* portrait = _characterImage.Get()) sequence.Append(platform::FadeTo(*portrait, 1, _fadeTime));
    if (QvText* name = _characterName.Get()) sequence.Join(platform::FadeTo(*name, 1, _fadeTime));
    if (platform::CanvasGroup* panel = _damagePanel.Get()) sequence.Append(platform::FadeTo(*panel, 1, _fadeTime));
    if (platform::CanvasGroup* panel = _killPanel.Get()) sequence.Join(platform::FadeTo(*panel, 1, _fadeTime));
    if (platform::Slider* bar = _damageSlider.Get()) {
        sequence.Append(platform::ValueTo(*bar, Share(static_cast<double>(damage), static_cast<double>(sumDamage)), _fillTime));
    }
    if (platform::Slider* bar = _killSlider.Get()) sequence.Join(platform::ValueTo(*bar, Share(kill, sumKill), _fillTime));
    if (QvText* number = _damageRate.Get()) {
        sequence.Append(UIExtensionMethod::RollingCommaNum(*number, int64_t{0}, damage, _rollingTime, ""));
    }
    if (QvText* number = _killRate.Get()) sequence.Join(UIExtensionMethod::RollingCommaNum(*number, int32_t{0}, kill, _rollingTime, ""));
    sequence.SetTarget(*this);
    return sequence;
}

}  // namespace QARVO::Play::View
