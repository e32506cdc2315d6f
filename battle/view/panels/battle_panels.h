#pragma once

namespace platform {
class SceneObject;
}

class DropRewardPanel;

namespace QARVO::Play::View {

class UIIngameTopPanel;
namespace BossMonster {
class BossHpBarPanel;
}
namespace Manager {
class SkillOptionPanel;
}

// The panels of the battle screen that hear the battle on their own, made from their templates.
struct BattlePanels {
    UIIngameTopPanel* TopPanel = nullptr;
    BossMonster::BossHpBarPanel* BossHpBar = nullptr;
    Manager::SkillOptionPanel* OptionPanel = nullptr;
    ::DropRewardPanel* DropReward = nullptr;
};

// Makes the top panel, the boss hp bar, the drop reward strip and the option panel under `canvas` (registering their component types first);
// a panel whose template cannot be built is logged and left out.
BattlePanels CreateBattlePanels(platform::SceneObject& canvas);

// Hands the drops the HUD's main panel hears on `canvas` to the drop reward strip; nothing without either.
void ConnectDropRewards(platform::SceneObject& canvas, const BattlePanels& panels);

}  // namespace QARVO::Play::View
