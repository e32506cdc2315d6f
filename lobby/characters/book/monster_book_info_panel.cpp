/*
 * Shows one monster on a detail page and reports the close button to whoever opened it. SetData
 * stores the close callback, fills the large slot and starts the flight from the tapped one; the
 * button later runs that callback, and hiding the page is left to it.
 */
#include "lobby/characters/book/monster_book_info_panel.h"

#include <utility>

#include "ui/visual/fly_in_sequence.h"

namespace QARVO::Lobby::Book {

void MonsterBookInfoPanel::Awake() {
    if (platform::Button* button = _btClose.Get()) button->onClick.AddListener([this] { OnClick_Clise(); });
}

void MonsterBookInfoPanel::OnDestroy() {
    if (platform::Button* button = _btClose.Get()) button->onClick.RemoveAllListeners();
}

// The selected slot flies in from the tapped one, at its size, then the options fade in.
void MonsterBookInfoPanel::SetData(const ::MonsterData& monster, platform::RectTransform* origin, Action onClose) {
    _onClose = std::move(onClose);
    _origin = platform::Ref<platform::RectTransform>(origin);
    Modes::MonsterElement* slot = _selectedSlot.Get();
    // No click callback is passed: the enlarged monster is for display.
    if (slot) slot->SetData(&monster, nullptr);
    // Hidden at once, so details from an earlier opening do not show during the flight.
    if (platform::CanvasGroup* group = _grBookOption.Get()) group->SetAlpha(0);
    auto* rect = slot ? slot->Owner().GetComponent<platform::RectTransform>() : nullptr;
    ::UI::PlayFlyIn(flyIn_, rect, origin, ::UI::FlyInSize::FromOrigin, MoveTime, _grBookOption.Get(), FadeTime);
}

void MonsterBookInfoPanel::OnClick_Clise() {
    if (_onClose) _onClose();
}

}  // namespace QARVO::Lobby::Book
