#pragma once

#include "lobby/shell/tutorial/tutorial_lobby.h"

namespace QARVO::Lobby {

// The tutorials' view of the running lobby: its main screen (when one exists), the badge models and
// the popups on top.
class LobbyMainTutorialLobby final : public ITutorialLobby {
public:
    void RefreshIcon() override;
    void RefreshAttendance() override;
    void StartGamePlay() override;
    void RefreshModel(RedDotType type) override;
    void RefreshShopModels() override;
    void RefreshGrowthFoundModels() override;
    void RefreshMissionModels() override;
    platform::SceneObject* IconImage(ContentIconType type) override;
    platform::SceneObject* IconButton(ContentIconType type) override;
    platform::SceneObject* GuideQuestPanel() override;
    platform::SceneObject* PopupTarget(TutorialStepType step) override;
    platform::SceneObject* PopupTarget(SubTutorialStepType step) override;
    void ShowModeStripEnd() override;
    bool SweepBlocked() override;
    bool RuneCarvingShown() override;
    void RequestReview() override;
};

}  // namespace QARVO::Lobby
