/*
 * Fills one ability entry from a character and a rank number: it decides whether the stage is
 * locked, looks up icon, texts and cool time, and paints the result. The four-argument SetData
 * works in layers whose order matters: SetLock lays down locked or normal colours, SetSkill writes
 * the content and colours the heading, and SetRankUp paints over both. A skill or ultimate comes
 * from the record's action container, a passive from its rank events. Scene references are tested
 * before use, so an entry lacking some parts still shows the rest.
 */
#include "lobby/characters/info/character_skill_info_slot.h"

#include <algorithm>

#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/actors/character_data.h"
#include "foundation/locale/code_locale.h"
#include "platform/format/format.h"
#include "player/db/character.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

const platform::Color kPlus = platform::Color::FromBytes(0x32, 0xFF, 0x00);

CodeLocale TypeText(SkillType type) {
    switch (type) {
        case SkillType::Skill: return CodeLocale::Types_SkillType_Skill;
        case SkillType::UltSkill: return CodeLocale::Types_SkillType_UltSkill;
        // Covers Passive and also any value without a case of its own.
        default: return CodeLocale::Types_SkillType_Passive;
    }
}

void Tint(QvText* text, platform::Color color) {
    if (text) text->SetColor(color);
}

}  // namespace

void CharacterSkillInfoSlot::SetData(const QARVO::Model::DB::Character& character) {
    // The stage shown is the character's own rank, so it can be neither locked (rank 4 is not
    // below 4) nor the next one; hence the false.
    SetData(character, character.Rank, CharacterData::GetSkillTypeForRank(character.Rank), false);
}

void CharacterSkillInfoSlot::SetData(const QARVO::Model::DB::Character& character, int32_t rank, SkillType skillType, bool showNextRank) {
    _skillType = skillType;
    // The base stages arrive as -2, -1 and 0 and all become rank 0, which is why the ability type
    // is passed separately. For a character at rank 3, entry 5 is locked (3 < 5), while entry -2
    // becomes 0 and is open.
    _fixedRank = std::max(rank, 0);
    _isLocked = character.Rank < _fixedRank;
    SetLock();
    if (Common::RankElement* stars = _rankElement.Get()) {
        stars->SetData(static_cast<uint8_t>(CharacterData::GetRankIdxForSkillType(_fixedRank, static_cast<int32_t>(skillType))), 0);
    }
    if (Common::RankElement* needed = _characterRankElement.Get()) needed->SetData(static_cast<uint8_t>(_fixedRank), 0);
    const bool timed = skillType != SkillType::Passive;
    // Set in both directions, because a reused entry may have shown the other kind of ability
    // before.
    if (platform::SceneObject* panel = _coolTimePanel.Get()) panel->SetActive(timed);

    const CharacterData* record = character.Info();
    if (!record) return;
    if (timed) {
        const ActionType slot = skillType == SkillType::UltSkill ? ActionType::Skill_2 : ActionType::Skill_1;
        const ActionContainerData* container = nullptr;
        // A rank the record has no container for surfaces as out_of_range. It is treated like a
        // null container: SetSkill is skipped, while the lock colours and stars set above stay.
        try {
            container = record->GetActionContainerData(_fixedRank, slot);
        } catch (const std::out_of_range&) {
            container = nullptr;
        }
        if (container) {
            // A container without its info counts as a cool time of 0.
            const float coolTime = container->ActionContainerInfo ? container->ActionContainerInfo->CoolTime : 0;
            SetSkill(container->IconId, skillType == SkillType::UltSkill, coolTime, container->Name(), container->Desc());
        }
    } else {
        const int32_t stage = CharacterData::GetRankIdxForSkillType(_fixedRank, 0);
        const std::string id = record->Id.value_or("");
        SetSkill(record->PassiveIconId, false, 0, CharacterData::RankEvent::Name(id, stage), CharacterData::RankEvent::Desc(id, stage));
    }
    // Has to come last: the next stage is by definition locked, so SetLock has just greyed it. At
    // character rank 2, entry 3 turns green and entry 4 stays grey.
    if (showNextRank && _fixedRank == character.Rank + 1) SetRankUp();
}

// Leaves the name and type alone, since SetSkill gives them the heading colour whether or not the
// stage is locked.
void CharacterSkillInfoSlot::SetLock() {
    const platform::Color text = _isLocked ? UI::ColorConstant::TextGray : platform::Color::White();
    Tint(_desc.Get(), text);
    Tint(_colon.Get(), text);
    Tint(_coolTime.Get(), text);
    if (platform::Image* timer = _timerImage.Get()) UI::GrayExtension::SetGray(*timer, _isLocked, true);
    // White even when locked: this undoes the green that SetRankUp may have left on a reused
    // entry.
    if (platform::Image* line = _rankLine.Get()) line->SetColor(platform::Color::White());
    if (platform::Image* icon = _icon.Get()) icon->SetColor(_isLocked ? UI::ColorConstant::Gray : platform::Color::White());
}

void CharacterSkillInfoSlot::SetSkill(int32_t iconId, bool isUltSkill, float coolTime, const std::string& name, const std::string& desc) {
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(UI::Constant::GetStatusIcon(iconId));
    const platform::Color heading = isUltSkill ? UI::ColorConstant::UniqueColor : platform::Color::White();
    if (QvText* text = _name.Get()) {
        text->SetLocale(name);
        text->SetColor(heading);
    }
    if (QvText* text = _coolTime.Get()) text->SetText(platform::Format("{0}s", coolTime));
    // The description, like the name, goes through SetLocale as a key, whereas the cool time above
    // is finished text.
    if (QvText* text = _desc.Get()) text->SetLocale(desc);
    if (QvText* text = _type.Get()) {
        text->SetLocale(TypeText(_skillType));
        text->SetColor(heading);
    }
    if (platform::Image* mark = _ultSkill.Get()) mark->Owner().SetActive(isUltSkill);
}

void CharacterSkillInfoSlot::SetRankUp() {
    for (QvText* text : {_name.Get(), _desc.Get(), _type.Get(), _colon.Get(), _coolTime.Get()}) Tint(text, kPlus);
    if (platform::Image* timer = _timerImage.Get()) timer->SetColor(kPlus);
    if (platform::Image* line = _rankLine.Get()) line->SetColor(kPlus);
    // Lifts the grey tint from SetLock; the icon goes back to its own colours instead of turning
    // green.
    if (platform::Image* icon = _icon.Get()) icon->SetColor(platform::Color::White());
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
