#include "battle/view/panels/battle_panels.h"

#include "battle/view/panels/boss_hp_bar_panel.h"
#include "battle/view/panels/panel_component_types.h"
#include "battle/view/panels/skill_option_panel.h"
#include "battle/view/panels/ui_ingame_top_panel.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Play::View {
namespace {

template <class T>
T* Build(const char* key, platform::SceneObject& canvas) {
    const auto found = platform::UiTemplates::Find(key);
    return found ? found->Instantiate<T>(&canvas) : nullptr;
}

}  // namespace

BattlePanels CreateBattlePanels(platform::SceneObject& canvas) {
    RegisterPanelComponentTypes();
    BattlePanels panels;
    panels.TopPanel = Build<UIIngameTopPanel>("Battle/UIIngameTopPanel", canvas);
    panels.BossHpBar = Build<BossMonster::BossHpBarPanel>("Battle/BossHpBarPanel", canvas);
    panels.OptionPanel = Build<Manager::SkillOptionPanel>("Battle/SkillOptionPanel", canvas);
    return panels;
}

}  // namespace QARVO::Play::View
