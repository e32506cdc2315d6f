/*
 * Makes the battle panels from their templates and links the drop strip to the HUD.
 * CreateBattlePanels comes first, since ConnectDropRewards works on the pointers it returns, each
 * of which may be null.
 */
#include "battle/view/panels/battle_panels.h"

#include "battle/view/cutscene/in_game_message_panel.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "battle/view/panels/boss_hp_bar_panel.h"
#include "battle/view/panels/drop_reward_panel.h"
#include "battle/view/panels/panel_component_types.h"
#include "battle/view/panels/skill_option_panel.h"
#include "battle/view/panels/ui_ingame_top_panel.h"
#include "platform/ui/templates/ui_template.h"
#if QARVO_CHEAT_PANEL
#include "battle/view/panels/cheat_panel.h"
#endif

namespace QARVO::Play::View {
namespace {

template <class T>
T* Build(const char* key, platform::SceneObject& canvas) {
    const auto found = platform::UiTemplates::Find(key);
    return found ? found->Instantiate<T>(&canvas) : nullptr;
}

}  // namespace

BattlePanels CreateBattlePanels(platform::SceneObject& canvas) {
    // Comes before any template is built, because the templates refer to these component types.
    RegisterPanelComponentTypes();
    BattlePanels panels;
    panels.TopPanel = Build<UIIngameTopPanel>("Battle/UIIngameTopPanel", canvas);
    // The message panel is made only when there is a top panel to hold it, and is not part of the
    // returned struct.
    if (panels.TopPanel != nullptr) panels.TopPanel->SetMessagePanel(Build<InGameMessagePanel>("Battle/InGameMessagePanel", canvas));
    panels.BossHpBar = Build<BossMonster::BossHpBarPanel>("Battle/BossHpBarPanel", canvas);
    panels.DropReward = Build<DropRewardPanel>("Battle/DropRewardPanel", canvas);
    panels.OptionPanel = Build<Manager::SkillOptionPanel>("Battle/SkillOptionPanel", canvas);
#if QARVO_CHEAT_PANEL
    // The developers' tool, over everything else; Debug builds only.
    CheatPanel::Create(canvas);
#endif
    return panels;
}

void ConnectDropRewards(platform::SceneObject& canvas, const BattlePanels& panels) {
    if (panels.DropReward == nullptr) return;
    // The hook can outlive the strip, so it captures a Ref, which is tested at each call, and not
    // the raw pointer.
    platform::Ref<DropRewardPanel> strip(panels.DropReward);
    // Only direct children of the canvas are searched, and the loop does not stop at a hit: each
    // main panel found gets the hook.
    for (platform::SceneObject* child : canvas.Children()) {
        auto* main = child->GetComponent<GamePlayCharacter::UIPlayMainPanel>();
        if (main == nullptr) continue;
        main->SetDropRewardHook([strip](std::shared_ptr<EventDisp::UpdateIngameReward> drop) {
            if (strip && drop) strip->Show(drop->DropRewardInfo, drop->DeadMonsterEntity);
        });
    }
}

}  // namespace QARVO::Play::View
