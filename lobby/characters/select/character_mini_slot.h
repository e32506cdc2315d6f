#pragma once

#include <functional>

#include "foundation/event_disp/params/character_slot_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

// One party slot of the party setup: the portrait of the character in that slot, or nothing.
class CharacterMiniSlot : public platform::Component {
public:
    using Action = std::function<void(CharacterSlotType)>;

    // Shows the slot highlighted.
    void SetData(Action onClick);
    // Highlights only the slot of `selectedSlotType` and dims the others.
    void SetData(CharacterSlotType selectedSlotType, Action onClick);
    void OnClick_Slot();

    CharacterSlotType SlotType() const { return _slotType; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_slotType", &CharacterMiniSlot::_slotType)
            .Reference("_characterImage", &CharacterMiniSlot::_characterImage, platform::Need::Required)
            .Reference("_hide", &CharacterMiniSlot::_hide)
            .Reference("_selected", &CharacterMiniSlot::_selected)
            .Reference("_button", &CharacterMiniSlot::_button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPortrait();

    CharacterSlotType _slotType = CharacterSlotType::Slot1;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::SceneObject> _hide;
    platform::Ref<platform::SceneObject> _selected;
    platform::Ref<platform::Button> _button;
    Action _onClick;
};
