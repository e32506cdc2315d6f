/*
 * Turns the back key into one action per press: close a popup if one is open, else offer to quit,
 * in the lobby only.
 */
#include "app/popup/back_button_controller.h"

#include "app/message_box/message_box.h"
#include "app/popup/base_popup.h"
#include "app/ui_neighbours.h"
#include "platform/ui/ui_system.h"

namespace UI {
namespace {

// Existence is tested first, so Current is not asked for without a UI system.
bool BackKeyPressed() { return platform::UiSystem::Exists() && platform::UiSystem::Current().BackKeyPressedThisFrame(); }

}  // namespace

void BackButtonController::Update() {
    if (UiNeighbours::SceneLoading() || !BackKeyPressed() || UiNeighbours::TutorialStarted()) return;
    if (!BasePopup::IsPopupAllClosed()) {
        BasePopup::ClosePopup();
        return;
    }
    if (UiNeighbours::ContextType() == GameContextType::Lobby) MessageBox::ShowApplicationQuit();
}

}  // namespace UI
