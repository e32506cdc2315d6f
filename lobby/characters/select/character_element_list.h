#pragma once

#include <string>
#include <vector>

#include "lobby/characters/select/character_select_element.h"
#include "platform/tween/sequence.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/template_ref.h"

namespace QARVO::Lobby::CharacterPanel::Select {

// The entries of a character list: made from the entry template as the list grows, reused between
// fills and never destroyed while the list lives. The entries belong to the list's root object.
class CharacterElementList {
public:
    static constexpr float kShownScale = 0.7f;

    // Entry `index`, made under `root` when fewer exist; nullptr when the template makes none.
    CharacterSelectElement* At(size_t index, const platform::TemplateRef& entry, platform::RectTransform& root);
    void HideAll();
    CharacterSelectElement* Find(const std::string& characterId) const;
    const std::vector<CharacterSelectElement*>& Elements() const { return elements_; }

    // Starts the entry invisible and appends its pop-in: a fade to full alpha joined with a scale up
    // from nothing, over `seconds`, the entry left at 70 % size.
    static void AppendEntrance(platform::Sequence& sequence, CharacterSelectElement& element, float seconds);

private:
    std::vector<CharacterSelectElement*> elements_;
};

}  // namespace QARVO::Lobby::CharacterPanel::Select
