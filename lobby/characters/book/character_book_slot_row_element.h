#pragma once

#include <vector>

#include "lobby/characters/book/character_book_slot_element.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/virtual_list_cell.h"

namespace QARVO::Lobby::Book {

// One row of five characters in the book's grid. A fill sets every slot again (the list reuses rows)
// and gives back the sequence in which the slots pop in one after another.
class CharacterBookSlotRowElement : public platform::VirtualListCell {
public:
    // The scale the slots of a grid row are shown at.
    static constexpr float kSlotScale = 0.7f;

    platform::Sequence SetData(const std::vector<const CharacterData*>& characters, const CharacterBookSlotElement::OnClick& onClick,
                               float fadeTime);
    CharacterBookSlotElement* GetElement(size_t index) const { return index < _views.size() ? _views[index].Get() : nullptr; }
    size_t Width() const { return _views.size(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.ReferenceList("_views", &CharacterBookSlotRowElement::_views, platform::Need::Required);
    }

private:
    std::vector<platform::Ref<CharacterBookSlotElement>> _views;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Book
