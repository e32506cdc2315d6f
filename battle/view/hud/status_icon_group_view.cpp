/*
 * Keeps a row of status icons keyed by icon id and shows each while its count is above zero.
 * ActiveIcon finds or makes the element and then adds or removes one reason.
 */
#include "battle/view/hud/status_icon_group_view.h"

#include "platform/scene/scene_object.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::CharacterPanel {

void StatusElement::SetData(int32_t iconId) {
    if (platform::Image* icon = _icon.Get()) icon->SetSprite(UI::Constant::GetStatusIcon(iconId));
}

void StatusElement::SetActive(bool value) {
    // Two calls with true and one with false leave 1, so the icon stays; a further false hides it.
    count = value ? count + 1 : (count > 0 ? count - 1 : 0);
    Owner().SetActive(count > 0);
}

void StatusIconGroupView::SetData(const CharacterData* /*characterData*/) {
    if (platform::RectTransform* root = _root.Get()) {
        for (platform::SceneObject* child : root->Owner().Children()) platform::Destroy(child);
    }
    _statusElements.Clear();
}

StatusElement* StatusIconGroupView::CreateElement(int32_t iconId) {
    platform::SceneObject* parent = _root ? &_root->Owner() : &Owner();
    StatusElement* element = _element.Instantiate<StatusElement>(parent);
    if (element == nullptr) {
        // Without a usable template a bare element keeps the count, though it has no image to
        // show.
        element = &parent->CreateChild("StatusElement").AddComponent<StatusElement>();
    }
    element->SetData(iconId);
    // Hides the object directly, so the count stays 0 and the first reason brings it to 1.
    element->Owner().SetActive(false);
    return element;
}

StatusElement* StatusIconGroupView::Find(int32_t iconId) const {
    const platform::Ref<StatusElement>* found = _statusElements.Find(iconId);
    return found != nullptr ? found->Get() : nullptr;
}

void StatusIconGroupView::ActiveIcon(int32_t iconId, bool value) {
    if (iconId == 0) return;
    StatusElement* element = Find(iconId);
    if (element == nullptr) {
        element = CreateElement(iconId);
        _statusElements.Set(iconId, platform::Ref<StatusElement>(element));
    }
    element->SetActive(value);
}

void StatusIconGroupView::ActiveAll(bool value) {
    // Adds or removes one reason per icon: false on a count of 2 leaves that icon visible.
    for (auto& [id, element] : _statusElements) {
        if (StatusElement* live = element.Get()) live->SetActive(value);
    }
}

}  // namespace QARVO::Lobby::CharacterPanel
