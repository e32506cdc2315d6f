/*
 * Draws a character's worn pieces into a list of slot elements and turns a tap on one into its
 * slot number. A place's position in the list alone decides that number, so the order of the
 * referenced elements matters. SetPanel has to run again to show another character or to change
 * the callback.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "lobby/characters/gear/gear_kinds.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::Gear {

// The six places a rune or relic can go, each showing what the character wears there; a tap on a
// place, worn or empty, picks its slot number (1 to 6). Main thread only.
template <class Kind>
class GearSlotChoicePanel : public platform::Component {
public:
    void SetPanel(const Model::DB::Character& character, std::function<void(uint8_t slot)> onClick) {
        for (size_t i = 0; i < _elements.size(); ++i) {
            // The animator's object is switched on even when the place has no element to fill.
            if (i < _animators.size() && _animators[i]) _animators[i]->Owner().SetActive(true);
            Common::ItemSlotElement* element = _elements[i].Get();
            if (!element) continue;
            // Index 0 is slot 1 and index 5 is slot 6; a missing element is skipped without
            // shifting the numbers after it.
            const auto slot = static_cast<uint8_t>(i + 1);
            // The piece handed over is ignored, and each place keeps its own copy of the callback
            // and number.
            Kind::ShowWorn(*element, slot, character, [onClick, slot](const auto&) {
                if (onClick) onClick(slot);
            });
        }
    }

    Common::ItemSlotElement* GetFirstElement() const { return _elements.empty() ? nullptr : _elements.front().Get(); }
    // The index counts from 0, so GetElement(2) gives slot 3; past the end it gives null.
    Common::ItemSlotElement* GetElement(size_t index) const { return index < _elements.size() ? _elements[index].Get() : nullptr; }
    UI::QvButton* CancelButton() const { return _cancelButton.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_elements", &GearSlotChoicePanel::_elements, platform::Need::Required)
            .ReferenceList("_animators", &GearSlotChoicePanel::_animators)
            .Reference("_cancelButton", &GearSlotChoicePanel::_cancelButton);
    }

private:
    std::vector<platform::Ref<Common::ItemSlotElement>> _elements;
    // Matched to _elements by index; it may be shorter, and places beyond its end go without.
    std::vector<platform::Ref<platform::Animator>> _animators;
    platform::Ref<UI::QvButton> _cancelButton;
};

}  // namespace QARVO::Lobby::Gear

namespace QARVO::Lobby::Runes {
class RuneEquipPanel : public Gear::GearSlotChoicePanel<Gear::RuneKind> {};
}  // namespace QARVO::Lobby::Runes

namespace QARVO::Lobby::Relics {
class RelicEquipPanel : public Gear::GearSlotChoicePanel<Gear::RelicKind> {};
}  // namespace QARVO::Lobby::Relics
