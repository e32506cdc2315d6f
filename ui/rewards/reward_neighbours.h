#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/vocabulary/grade.h"
#include "data/vocabulary/material_type.h"
#include "foundation/hooks/empty_slot.h"

namespace platform {
class SceneObject;
}
namespace QARVO::Model::DB {
class GearItem;
}

namespace QARVO::Common::UI {

// What the reward cells, tooltips and reward popups ask of the parts of the game built above them:
// the gear tooltip, the network lock, the character service's automatic rank-up, the lobby's badges,
// flying icons and account element, and the tutorials. The game's composition installs them all; a
// hook left empty does nothing (the rank-up check then finds nothing to do) and its call is reported
// (foundation/hooks/empty_slot.h). Main thread only.
struct RewardNeighbours {
    // EquipmentDescTooltip.Show for a part, rune or relic.
    std::function<void(std::shared_ptr<const QARVO::Model::DB::GearItem>, platform::SceneObject* target, bool isFullPopup,
                       bool showLobby)>
        ShowGearTooltip;
    std::function<void()> ShowNetworkLock;
    std::function<void()> CloseNetworkLock;
    // CharacterService.AutoRankUp: whether it opened the character enhancement popup.
    std::function<bool()> AutoRankUp;
    // LobbyMain.CharacterEnahncePopupOpen.
    std::function<void(bool)> SetCharacterEnahncePopupOpen;
    // MissionRedDotHelper.RefreshMissionModels and RedDotManager.RefreshModel(RedDotType.BagIcon).
    std::function<void()> RefreshMissionModels;
    std::function<void()> RefreshBagIcon;
    // The lobby's flying icons.
    std::function<void(const std::string& id, MaterialType type, int32_t count)> ShowMaterial;
    std::function<void(const std::string& id, Grade grade, bool isRune, int32_t count)> ShowEquipment;
    // The account element of the lobby main screen.
    std::function<void()> RefreshAccountElement;
    // TutorialManager.ClearSubStep with the drop-rate and the tooltip-button steps.
    std::function<void()> ClearRandomRewardProbabilitySteps;
    std::function<void()> ClearItemToolTipButtonSteps;

    // The hooks in force; assign to install or replace them.
    static RewardNeighbours& Installed();
};

}  // namespace QARVO::Common::UI
