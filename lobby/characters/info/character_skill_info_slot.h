#pragma once

#include <memory>
#include <string>

#include "data/battle_records/actors/actor_types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list_cell.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// One stage of a character's passive, skill or ultimate: icon, name, cool time, description, the
// stage's stars and the character rank that unlocks it; greyed while locked, green when it is the
// stage the next rank-up brings. It is the entry of the skill list and also stands alone.
class CharacterSkillInfoSlot : public platform::VirtualListCell {
public:
    void SetData(const QARVO::Model::DB::Character& character, int32_t rank, SkillType skillType, bool showNextRank);
    // The stage that the character's current rank improved.
    void SetData(const QARVO::Model::DB::Character& character);

    bool IsLocked() const { return _isLocked; }
    int32_t FixedRank() const { return _fixedRank; }
    // The name shown and the icon's sprite (empty and null until the slot has found its ability).
    std::string ShownName() const { return _name.Get() ? _name.Get()->GetText() : std::string(); }
    bool HasIcon() const { return _icon.Get() && _icon.Get()->Sprite() != nullptr; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &CharacterSkillInfoSlot::_icon, platform::Need::Required)
            .Reference("_ultSkill", &CharacterSkillInfoSlot::_ultSkill)
            .Reference("_title", &CharacterSkillInfoSlot::_title)
            .Reference("_name", &CharacterSkillInfoSlot::_name, platform::Need::Required)
            .Reference("_coolTimePanel", &CharacterSkillInfoSlot::_coolTimePanel)
            .Reference("_timerImage", &CharacterSkillInfoSlot::_timerImage)
            .Reference("_colon", &CharacterSkillInfoSlot::_colon)
            .Reference("_coolTime", &CharacterSkillInfoSlot::_coolTime)
            .Reference("_desc", &CharacterSkillInfoSlot::_desc, platform::Need::Required)
            .Reference("_type", &CharacterSkillInfoSlot::_type)
            .Reference("_rankElement", &CharacterSkillInfoSlot::_rankElement)
            .Reference("_rankLine", &CharacterSkillInfoSlot::_rankLine)
            .Reference("_characterRankElement", &CharacterSkillInfoSlot::_characterRankElement);
    }

private:
    void SetLock();
    void SetSkill(int32_t iconId, bool isUltSkill, float coolTime, const std::string& name, const std::string& desc);
    void SetRankUp();

    SkillType _skillType = SkillType::Passive;
    int32_t _fixedRank = 0;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Image> _ultSkill;
    platform::Ref<QvText> _title;
    platform::Ref<QvText> _name;
    platform::Ref<platform::SceneObject> _coolTimePanel;
    platform::Ref<platform::Image> _timerImage;
    platform::Ref<QvText> _colon;
    platform::Ref<QvText> _coolTime;
    platform::Ref<QvText> _desc;
    platform::Ref<QvText> _type;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<platform::Image> _rankLine;
    platform::Ref<Common::RankElement> _characterRankElement;
    bool _isLocked = false;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
