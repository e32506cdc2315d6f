/*
 * Turns a held pointer into repeats: a press arms the longest wait, Update adds play time each
 * frame while the button is interactable, and release or re-enabling clears the hold.
 */
#include "ui/widgets/long_button.h"

#include <algorithm>

#include "ui/ui_neighbours.h"

namespace UI {

void LongButton::OnPointerDown(platform::PointerEventData& event) {
    platform::Button::OnPointerDown(event);
    _pointerDown = true;
    _requiredHoldTime = _maxTime;
}

void LongButton::OnPointerUp(platform::PointerEventData& event) {
    platform::Button::OnPointerUp(event);
    _pointerDown = false;
    _pointerDownTimer = 0;
    _onClickEnd.Invoke();
}

void LongButton::OnEnable() {
    _pointerDown = false;
    _pointerDownTimer = 0;
}

void LongButton::Update() {
    if (!_pointerDown || !IsInteractable()) return;
    _pointerDownTimer += UiNeighbours::PlayTimeDelta();
    if (_pointerDownTimer < _requiredHoldTime) return;
    _onLongClick.Invoke();
    _pointerDownTimer = 0;
    // With the default fields the waits run 0.5, 0.45, 0.4 and so on, down to 0.05.
    _requiredHoldTime = std::max(_requiredHoldTime - _deltaTime, _minTime);
}

}  // namespace UI
