#pragma once

#include <cstdint>

#include "data/collections/insertion_ordered_map.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"

class CharacterData;

namespace QARVO::Lobby::CharacterPanel {

// One status icon of a party card, shown while at least one reason holds it (two buffs with the same
// icon keep it up until both are gone).
class StatusElement : public platform::Component {
public:
    int32_t count = 0;

    void SetData(int32_t iconId);
    // One reason more (true) or less (false); never below none.
    void SetActive(bool value);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &StatusElement::_icon);
    }

private:
    platform::Ref<platform::Image> _icon;
};

// The row of status icons of a party card, one element per icon id, made on first use.
class StatusIconGroupView : public platform::Component {
public:
    // Empties the row for a new character.
    void SetData(const CharacterData* characterData);
    StatusElement* CreateElement(int32_t iconId);
    // Icon id 0 stands for no icon and is ignored.
    void ActiveIcon(int32_t iconId, bool value);
    void ActiveAll(bool value);

    // nullptr when the icon was never shown. Valid while the row keeps the element.
    StatusElement* Find(int32_t iconId) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_root", &StatusIconGroupView::_root).NestedTemplate("_element", &StatusIconGroupView::_element);
    }

private:
    platform::Ref<platform::RectTransform> _root;
    platform::TemplateRef _element;
    InsertionOrderedMap<int32_t, platform::Ref<StatusElement>> _statusElements;
};

}  // namespace QARVO::Lobby::CharacterPanel
