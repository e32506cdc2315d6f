/*
 * Shows a character's combat stats and previews what a level or rank more would bring. SetData
 * fills the rows from the stat manager's status and must come first, since it stores the character
 * the previews start from. SetLevelUp and SetRankUp build a second status from an altered copy and
 * return the sequence of the rows' changes. SetCancel takes the preview back.
 */
#include "lobby/characters/info/character_stat_view.h"

#include <array>
#include <utility>

#include "battle/core/components/status_component.h"
#include "data/static_data/status_type.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "player/db/character.h"
#include "ui/widgets/ui_sound_helper.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

using Common::CharacterStatManager;
using Common::StatElement;
using QARVO::Model::DB::Character;

}  // namespace

void CharacterStatView::Start() {
    if (auto* button = _detailStatButton.Get()) {
        button->onClick.AddListener([this] {
            if (platform::SceneObject* detail = _grDetailStat.Get()) detail->SetActive(true);
            UI::UISoundHelper::PlayAndForget(UI::UISoundHelper::ButtonClickId());
        });
    }
}

void CharacterStatView::OnDestroy() {
    if (auto* button = _detailStatButton.Get()) button->onClick.RemoveAllListeners();
}

void CharacterStatView::SetData(std::shared_ptr<Character> character) {
    _character = std::move(character);
    if (!_character) return;
    const std::shared_ptr<StatusComponent> status = CharacterStatManager::Instance().GetStat(*_character);
    if (!status) return;
    // Pairs each row with the stat it shows; a row missing from the layout is null and skipped
    // below. A new stat needs its pair here, and also an entry in Preview and SetCancel if it is
    // to be previewed.
    const std::array<std::pair<StatElement*, StatusType>, 12> rows{{
        {_attackDamageStat.Get(), StatusType::AttackDamage},
        {_attackSpeedStat.Get(), StatusType::AttackSpeed},
        {_hpStat.Get(), StatusType::MaxHp},
        {_armor.Get(), StatusType::Armor},
        {_criticalStat.Get(), StatusType::CriticalProbability},
        {_moveSpeedStat.Get(), StatusType::MoveSpeed},
        {_criticalDamageRate.Get(), StatusType::CriticalDamageRate},
        {_bossDamageRate.Get(), StatusType::BossDamageRate},
        {_coolDownRate.Get(), StatusType::CoolDownRate},
        {_ultCoolDownRate.Get(), StatusType::UltCoolDownRate},
        {_armorCrash.Get(), StatusType::ArmorCrash},
        {_superArmorCrash.Get(), StatusType::SuperArmorCrash},
    }};
    for (const auto& [row, type] : rows) {
        if (row) row->SetData(type, *status);
    }
    // New data closes the detail panel, which only the button opens.
    if (platform::SceneObject* detail = _grDetailStat.Get()) detail->SetActive(false);
    _battlePowerElement->SetData(*_character);
}

// Works on a copy, so the player's character keeps its level and rank. The status goes into
// `preview`, and the returned number is the value the battle power display takes as its next dps.
float CharacterStatView::BuildPreview(StatusComponent& preview, const Character& character, int32_t level, uint8_t rank) {
    Character copy(character);
    copy.Level = level;
    copy.Rank = rank;
    return CharacterStatManager::StatBuilder()(preview, copy);
}

// Changes one thing at a time: a character at level 10 and rank 2 is previewed at level 11, still
// rank 2. Without a character the sequence is empty.
platform::Sequence CharacterStatView::SetLevelUp() { return _character ? Preview(_character->Level + 1, _character->Rank) : platform::Sequence(); }

platform::Sequence CharacterStatView::SetRankUp() {
    // Adding 1 widens the rank to int, hence the cast back to the parameter's type.
    return _character ? Preview(_character->Level, static_cast<uint8_t>(_character->Rank + 1)) : platform::Sequence();
}

platform::Sequence CharacterStatView::Preview(int32_t level, uint8_t rank) {
    // Held in a member, so the previewed status outlives this call and lasts until the next
    // preview replaces it. The callers have already checked that there is a character.
    preview_ = std::make_shared<StatusComponent>();
    const float dps = BuildPreview(*preview_, *_character, level, rank);
    // The first row's sequence is the base that the other rows and the battle power are joined to.
    // Six of the twelve rows take part; the rest keep their current value.
    platform::Sequence sequence = _attackDamageStat->SetNextStat(*preview_);
    for (StatElement* row : {_attackSpeedStat.Get(), _hpStat.Get(), _armor.Get(), _criticalStat.Get(), _moveSpeedStat.Get()}) {
        if (row) sequence.Join(row->SetNextStat(*preview_));
    }
    sequence.Join(_battlePowerElement->SetNextDps(dps));
    return sequence;
}

void CharacterStatView::SetCancel() {
    // Must list the same six rows as Preview, or a row would go on showing its next value.
    for (StatElement* row :
         {_attackDamageStat.Get(), _attackSpeedStat.Get(), _hpStat.Get(), _armor.Get(), _criticalStat.Get(), _moveSpeedStat.Get()}) {
        if (row) row->ActiveNextValue(false);
    }
    // The battle power has no next value to switch off here, so it is set again from the unchanged
    // character.
    if (_character) _battlePowerElement->SetData(*_character);
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
