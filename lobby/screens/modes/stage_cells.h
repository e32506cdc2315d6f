/*
 * Declares the slot component that shows one character or an empty place. Its widgets and slot
 * type are bound through DeclareFields, and SetData then drives them and keeps the character for
 * later queries.
 */
#pragma once

#include <memory>

#include "foundation/event_disp/params/character_slot_type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "player/db/character.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/popup/base_ui.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Modes {

// A party slot of a stage popup: the character's portrait, name, stars and level, or the empty look.
class CharacterSlotElement : public UI::BaseUI {
public:
    // Null is a valid argument and means an empty slot. The slot shares ownership of the character
    // but draws it only here, so later changes to it need another call.
    void SetData(const std::shared_ptr<Model::DB::Character>& character);

    CharacterSlotType SlotType() const { return _slotType; }
    const std::shared_ptr<Model::DB::Character>& ShownCharacter() const { return _character; }
    platform::Image* Portrait() const { return _characterImage.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Only the name and level texts are required; a template may omit the others, and SetData
        // tests every reference before use.
        fields.Value("_slotType", &CharacterSlotElement::_slotType)
            .Reference("_canvasGroup", &CharacterSlotElement::_canvasGroup)
            .Reference("_rank6Glow", &CharacterSlotElement::_rank6Glow)
            .Reference("_characterImage", &CharacterSlotElement::_characterImage)
            .Reference("_nameText", &CharacterSlotElement::_nameText, platform::Need::Required)
            .Reference("_bgImage", &CharacterSlotElement::_bgImage)
            .Reference("_backGlowImage", &CharacterSlotElement::_backGlowImage)
            .Reference("_rankElement", &CharacterSlotElement::_rankElement)
            .Reference("_levelText", &CharacterSlotElement::_levelText, platform::Need::Required)
            .Reference("_emptySlot", &CharacterSlotElement::_emptySlot);
    }

private:
    // Used until the template supplies its own value; SetData never changes it.
    CharacterSlotType _slotType = CharacterSlotType::Slot1;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::SceneObject> _rank6Glow;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<QvText> _nameText;
    platform::Ref<platform::Image> _bgImage;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<QvText> _levelText;
    platform::Ref<platform::SceneObject> _emptySlot;
    // Null before the first SetData and for an empty slot, so users of ShownCharacter must test
    // it.
    std::shared_ptr<Model::DB::Character> _character;
};

}  // namespace QARVO::Lobby::Modes
