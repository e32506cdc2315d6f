/*
 * Polls the back key on each update and hands a press to the popup stack or, when that is empty in
 * the lobby, to the quit question.
 */
#include "ui/popup/back_button_controller.h"

#include "platform/ui/ui_system.h"
#include "ui/message_box/message_box.h"
#include "ui/popup/base_popup.h"
#include "ui/ui_neighbours.h"

namespace UI {
namespace {

bool BackKeyPressed() { return platform::UiSystem::Exists() && platform::UiSystem::Current().BackKeyPressedThisFrame(); }

}  // namespace

void BackButtonController::Update() {
    if (UiNeighbours::SceneLoading() || !BackKeyPressed() || UiNeighbours::TutorialStarted()) return;
    // The test counts stack entries, so a press may go into dropping those of destroyed popups.
    if (!BasePopup::IsPopupAllClosed()) {
        BasePopup::ClosePopup();
        return;
    }
    if (UiNeighbours::ContextType() == GameContextType::Lobby) MessageBox::ShowApplicationQuit();
}

}  // namespace UI
