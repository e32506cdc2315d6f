/*
 * Registers the battle panel classes with the platform's component types, each under a string
 * name. Only the first call does the work; later calls return at once.
 */
#include "battle/view/panels/panel_component_types.h"

#include "battle/view/cutscene/in_game_message_panel.h"
#include "battle/view/panels/boss_hp_bar_panel.h"
#include "battle/view/panels/challenge_indicator.h"
#include "battle/view/panels/chapter_indicator.h"
#include "battle/view/panels/fever_panel.h"
#include "battle/view/panels/drop_reward_panel.h"
#include "battle/view/panels/gauge_delta.h"
#include "battle/view/panels/skill_option_panel.h"
#include "battle/view/panels/skill_option_select_slot.h"
#include "battle/view/panels/ui_ingame_top_panel.h"
#include "battle/view/panels/wave_indicator.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Play::View {

void RegisterPanelComponentTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the first Register call, so the list is gone through once per process however
    // many callers ask for it.
    registered = true;
    platform::ComponentTypes::Register<UIIngameTopPanel>("UIIngameTopPanel");
    // The top panel's speech panel is built with the panels.
    platform::ComponentTypes::Register<InGameMessagePanel>("InGameMessagePanel");
    platform::ComponentTypes::Register<ChapterIndicator>("ChapterIndicator");
    platform::ComponentTypes::Register<WaveIndicator>("WaveIndicator");
    platform::ComponentTypes::Register<ChallengeIndicator>("ChallengeIndicator");
    platform::ComponentTypes::Register<FeverPanel>("FeverPanel");
    // The names leave out the namespace, here and for GaugeDelta and SkillOptionPanel, so a new
    // panel needs a short name that no other entry uses.
    platform::ComponentTypes::Register<BossMonster::BossHpBarPanel>("BossHpBarPanel");
    platform::ComponentTypes::Register<BossMonster::GaugeDelta>("GaugeDelta");
    platform::ComponentTypes::Register<Manager::SkillOptionPanel>("SkillOptionPanel");
    platform::ComponentTypes::Register<SkillOptionSelectSlot>("SkillOptionSelectSlot");
    // This class lives in the global namespace, unlike its neighbours, and is found from here by
    // ordinary lookup.
    platform::ComponentTypes::Register<DropRewardPanel>("DropRewardPanel");
}

}  // namespace QARVO::Play::View
