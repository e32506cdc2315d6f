/*
 * Tracks by enter and exit events whether the pointer is over the object, and polls the held state
 * every frame.
 */
#include "ui/popup/touch_action.h"

#include "platform/ui/ui_system.h"

namespace UI {

void TouchAction::OnPointerEnter(platform::PointerEventData&) { _isPointerEnter = true; }

void TouchAction::OnPointerExit(platform::PointerEventData&) { _isPointerEnter = false; }

// Without this, a component enabled again could still count as hovered from before.
void TouchAction::OnDisable() { _isPointerEnter = false; }

bool TouchAction::PointerHeld() {
    return platform::UiSystem::Exists() && platform::UiSystem::Current().Events().IsPrimaryPointerHeld();
}

void TouchAction::Update() {
    if (PointerHeld() && !_isPointerEnter && Action) Action();
}

}  // namespace UI
