#pragma once

#include <functional>
#include <memory>

#include "lobby/characters/info/character_equipment_view.h"
#include "lobby/characters/select/character_select_type.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_text.h"

class CharacterData;
namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Select {

// One character of the character lists: portrait, name, rank and level of an owned character, its
// party badge, and below either its battle power with the new mark or what it wears of one gear kind.
// A character the player does not own is drawn grey, with a placeholder record of level -1.
class CharacterSelectElement : public platform::Component {
public:
    using CharacterRef = std::shared_ptr<QARVO::Model::DB::Character>;
    using Action = std::function<void(const CharacterRef&)>;

    void SetData(CharacterSelectType selectType, const CharacterData* characterInfo, bool isSelected, Action onClick);
    // An invisible, untouchable placeholder (true), or the entry's look back.
    void SetEmpty(bool empty);
    // Hides the new mark and opens the character's information.
    void OnClick_Info();

    const CharacterRef& Character() const { return character_; }
    void SetCharacter(CharacterRef character) { character_ = std::move(character); }
    platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    // Whether the new-character mark shows.
    bool ShowsNewMark() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &CharacterSelectElement::_canvasGroup, platform::Need::Required)
            .Reference("_bt", &CharacterSelectElement::_bt, platform::Need::Required)
            .Reference("_infoBt", &CharacterSelectElement::_infoBt)
            .Reference("_grSelectedBG", &CharacterSelectElement::_grSelectedBG)
            .Reference("_grEquippedSlot", &CharacterSelectElement::_grEquippedSlot)
            .Reference("_equippedSlotText", &CharacterSelectElement::_equippedSlotText)
            .Reference("_grCharacter", &CharacterSelectElement::_grCharacter)
            .Reference("_characterImage", &CharacterSelectElement::_characterImage, platform::Need::Required)
            .Reference("_nameText", &CharacterSelectElement::_nameText)
            .Reference("_bgImage", &CharacterSelectElement::_bgImage)
            .Reference("_backGlowImage", &CharacterSelectElement::_backGlowImage)
            .Reference("_rankElement", &CharacterSelectElement::_rankElement)
            .Reference("_levelText", &CharacterSelectElement::_levelText)
            .Reference("_grBattlePower", &CharacterSelectElement::_grBattlePower)
            .Reference("_battlePower", &CharacterSelectElement::_battlePower)
            .Reference("_characterEquipmentView", &CharacterSelectElement::_characterEquipmentView)
            .Reference("_redDotView", &CharacterSelectElement::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOwned(CharacterSelectType selectType, const CharacterData& record);

    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _bt;
    platform::Ref<platform::Button> _infoBt;
    platform::Ref<platform::SceneObject> _grSelectedBG;
    platform::Ref<platform::SceneObject> _grEquippedSlot;
    platform::Ref<QvText> _equippedSlotText;
    platform::Ref<platform::SceneObject> _grCharacter;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<QvText> _nameText;
    platform::Ref<platform::Image> _bgImage;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<QvText> _levelText;
    platform::Ref<platform::SceneObject> _grBattlePower;
    platform::Ref<QvText> _battlePower;
    platform::Ref<Info::CharacterEquipmentView> _characterEquipmentView;
    platform::Ref<RedDot::RedDotView> _redDotView;
    CharacterRef character_;
    Action _onClick;
};

}  // namespace QARVO::Lobby::CharacterPanel::Select
