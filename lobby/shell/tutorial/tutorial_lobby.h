#pragma once

#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/red_dot/red_dot_type.h"
#include "lobby/shell/tutorial/tutorial_step_type.h"

namespace platform {
class SceneObject;
}

namespace QARVO::Lobby {

using RedDot::RedDotType;

// What the tutorials need of the lobby: its refreshes, the icons and controls they point at, and the
// controls inside popups, each answered only while its popup is on top.
class ITutorialLobby {
public:
    virtual ~ITutorialLobby() = default;

    virtual void RefreshIcon() = 0;
    virtual void RefreshAttendance() = 0;
    virtual void StartGamePlay() = 0;
    virtual void RefreshModel(RedDotType type) = 0;
    // The shop's, the growth fund's and the missions' badge groups.
    virtual void RefreshShopModels() = 0;
    virtual void RefreshGrowthFoundModels() = 0;
    virtual void RefreshMissionModels() = 0;

    // The lobby icon of a kind (its image, which an unlock flies to), and its button.
    virtual platform::SceneObject* IconImage(ContentIconType type) = 0;
    virtual platform::SceneObject* IconButton(ContentIconType type) = 0;
    virtual platform::SceneObject* GuideQuestPanel() = 0;

    // The control a pointer step of the main chain or of a sub tutorial points at inside a popup;
    // none while that popup is not on top or has no such control.
    virtual platform::SceneObject* PopupTarget(TutorialStepType step) = 0;
    virtual platform::SceneObject* PopupTarget(SubTutorialStepType step) = 0;
    // When the mode select popup is on top: ends its entrance at once and scrolls its strip to the
    // far end, where the last modes sit.
    virtual void ShowModeStripEnd() = 0;
    // Whether the top popup is the stage popup with its sweep button disabled, and whether it is the
    // rune enhance popup showing its carving button.
    virtual bool SweepBlocked() = 0;
    virtual bool RuneCarvingShown() = 0;
    // Asks the platform for an in-app review prompt; its failure is ignored.
    virtual void RequestReview() = 0;
};

}  // namespace QARVO::Lobby
