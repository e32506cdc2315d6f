/*
 * Keeps a growing pool of list entries that are looked up by index or character id and hidden
 * rather than removed. AppendEntrance works on one entry and uses none of the pool's state.
 */
#include "lobby/characters/select/character_element_list.h"

#include <string>

#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "player/db/character.h"

namespace QARVO::Lobby::CharacterPanel::Select {

CharacterSelectElement* CharacterElementList::At(size_t index, const platform::TemplateRef& entry, platform::RectTransform& root) {
    // Fills every gap up to the index: with 2 entries, asking for index 4 makes entries 2, 3 and
    // 4. If one cannot be made, those made before it stay in the pool.
    while (elements_.size() <= index) {
        CharacterSelectElement* made = entry.Instantiate<CharacterSelectElement>(&root.Owner());
        if (!made) return nullptr;
        // Named after its place in the list, so that each entry has a path of its own.
        made->Owner().SetName("CharacterSelectElement_" + std::to_string(elements_.size()));
        elements_.push_back(made);
    }
    return elements_[index];
}

void CharacterElementList::HideAll() {
    for (CharacterSelectElement* element : elements_) element->Owner().SetActive(false);
}

CharacterSelectElement* CharacterElementList::Find(const std::string& characterId) const {
    for (CharacterSelectElement* element : elements_) {
        // Entries that hold no character are passed over; hidden ones that still hold one can be
        // found.
        if (element->Character() && element->Character()->Id == characterId) return element;
    }
    return nullptr;
}

void CharacterElementList::AppendEntrance(platform::Sequence& sequence, CharacterSelectElement& element, float seconds) {
    platform::CanvasGroup* group = element.CanvasGroup();
    if (!group) return;
    platform::SceneObject& object = group->Owner();
    const platform::Vector3 shown{kShownScale, kShownScale, kShownScale};
    group->SetAlpha(0);
    // The scale tween is given only its start of 0, so the size it grows to is set first.
    object.GetTransform().SetLocalScale(shown);
    sequence.Append(platform::FadeTo(*group, 1, seconds));
    sequence.Join(platform::ScaleFrom(object, 0.0f, seconds));
    // The callback holds a Ref instead of a pointer, so an entry that is gone by then is skipped.
    platform::Ref<platform::CanvasGroup> kept(*group);
    sequence.AppendCallback([kept, shown] {
        if (platform::CanvasGroup* live = kept.Get()) {
            live->SetAlpha(1);
            live->Owner().GetTransform().SetLocalScale(shown);
        }
    });
}

}  // namespace QARVO::Lobby::CharacterPanel::Select
