#pragma once

namespace platform {
class SceneObject;
}

namespace QARVO::Play::View {

class BattleHud {
public:
    static constexpr const char* kMainPanel = "Battle/UIPlayMainPanel";
    static constexpr const char* kCutScenePanel = "Battle/CutScenePanel";
    static constexpr const char* kMessagePanel = "Battle/InGameMessagePanel";

    // Builds the battle screen's HUD on the scene's main canvas: the cut-in under the main panel, the
    // monster message above it. A template that cannot be built is logged and left out.
    static void Build(platform::SceneObject& mainCanvas);
};

}  // namespace QARVO::Play::View
