#pragma once

#include <string>
#include <vector>

#include "lobby/characters/info/character_info_mini_slot.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/templates/template_ref.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// The info popup's strip of small portraits of every design character: the party first in slot
// order, then the other owned characters by id, then the rest in load order. Its slots are made
// from the entry template as needed and reused.
class CharacterInfoMIniSlotView : public platform::Component {
public:
    // The strip's order key of a character: its party slot, its id plus 100 when owned outside the
    // party, kNotOwnedKey when not owned.
    static constexpr int64_t kOwnedKeyOffset = 100;
    static constexpr int64_t kNotOwnedKey = 999;
    static int64_t OrderKey(const std::string& characterId);

    void SetData(const std::string& selectedCharacterId, CharacterInfoMIniSlot::Callback onClick);
    void Refresh(const std::string& selectedCharacterId);

    const std::vector<CharacterInfoMIniSlot*>& Elements() const { return _elements; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_root", &CharacterInfoMIniSlotView::_root, platform::Need::Required)
            .NestedTemplate("_element", &CharacterInfoMIniSlotView::_element, platform::Need::Required);
    }

private:
    platform::Ref<platform::RectTransform> _root;
    platform::TemplateRef _element;
    std::vector<CharacterInfoMIniSlot*> _elements;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
