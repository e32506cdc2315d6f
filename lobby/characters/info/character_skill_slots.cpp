/*
 * Fills up to three ability icons from one character at its current rank. The passive is read from
 * the record and its rank events, while skill and ultimate share ShowSkill, which differs only in
 * the action slot and ability number. The same tap action is given to each.
 */
#include "lobby/characters/info/character_skill_slots.h"

#include <stdexcept>

#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/actors/character_data.h"
#include "player/db/character.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

// Turns the out_of_range a missing stage raises into null, so callers need one test; other
// exceptions pass through.
const ActionContainerData* ContainerAt(const CharacterData& record, int32_t rank, ActionType type) {
    try {
        return record.GetActionContainerData(rank, type);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void ShowSkill(CharacterSkillSlot* slot, const CharacterData& record, int32_t rank, bool isUlt, const std::function<void()>& onClick) {
    if (!slot) return;
    // Ability numbers are 1 for the skill and 2 for the ultimate, with 0 for the passive below.
    const auto stage = static_cast<uint8_t>(CharacterData::GetRankIdxForSkillType(rank, isUlt ? 2 : 1));
    const ActionContainerData* container = ContainerAt(record, rank, isUlt ? ActionType::Skill_2 : ActionType::Skill_1);
    if (!container) {
        // The null sprite hides the image, while the stars, ultimate mark and tap action are still
        // set, so the slot stays tappable.
        slot->SetSkill(nullptr, isUlt, stage, "", "", onClick);
        return;
    }
    slot->SetSkill(UI::Constant::GetStatusIcon(container->IconId), isUlt, stage, container->Name(), container->Desc(), onClick);
}

}  // namespace

void ShowCharacterSkillSlots(CharacterSkillSlot* passive, CharacterSkillSlot* skill, CharacterSkillSlot* ultSkill,
                             const QARVO::Model::DB::Character& character, const std::function<void()>& onClick) {
    const CharacterData* record = character.Info();
    // Without a record the slots keep what they showed before.
    if (!record) return;
    const int32_t rank = character.Rank;
    if (passive) {
        const int32_t stage = CharacterData::GetRankIdxForSkillType(rank, 0);
        const std::string id = record->Id.value_or("");
        passive->SetPassive(UI::Constant::GetStatusIcon(record->PassiveIconId), static_cast<uint8_t>(stage), CharacterData::RankEvent::Name(id, stage),
                            CharacterData::RankEvent::Desc(id, stage), onClick);
    }
    ShowSkill(skill, *record, rank, false, onClick);
    ShowSkill(ultSkill, *record, rank, true, onClick);
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
