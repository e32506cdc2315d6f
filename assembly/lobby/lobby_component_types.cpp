/*
 * Registers under a text name each component class that the lobby's UI templates may ask for.
 * RegisterComponentTypes is the entry point: it runs the app-wide UI registration, then once per
 * run the shared lobby widgets, followed by one registration function per screen area, the battle
 * HUD and battle panels included. InstallLobbyShell calls it before it registers the lobby scene,
 * so the names are in place when BuildLobbyScene instantiates the lobby template.
 */
#include "assembly/lobby/lobby_component_types.h"

#include "battle/view/hud/hud_component_types.h"
#include "battle/view/panels/panel_component_types.h"
#include "lobby/characters/bag/bag_component_types.h"
#include "lobby/characters/characters_component_types.h"
#include "lobby/characters/gear/gear_component_types.h"
#include "lobby/screens/event/event_component_types.h"
#include "lobby/screens/mail/mail_component_types.h"
#include "lobby/screens/mail/mail_panel.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/main/lobby_manager.h"
#include "lobby/screens/modes/modes_component_types.h"
#include "lobby/screens/quest/guide_quest_panel.h"
#include "lobby/screens/quest/quest_component_types.h"
#include "lobby/screens/shop/shop_component_types.h"
#include "lobby/screens/social/social_component_types.h"
#include "lobby/shell/common/battle_power_element.h"
#include "lobby/shell/common/battle_power_view.h"
#include "lobby/shell/common/equipment_slot_row_element.h"
#include "lobby/shell/common/grade_option_element.h"
#include "lobby/shell/common/item_slot_element.h"
#include "lobby/shell/common/level_info_element.h"
#include "lobby/shell/common/move_speed_element.h"
#include "lobby/shell/common/stat_element.h"
#include "lobby/shell/loading/loading_page.h"
#include "lobby/shell/main/content_icon.h"
#include "lobby/shell/main/lobby_party_slots.h"
#include "lobby/shell/nickname/change_nick_name_popup.h"
#include "lobby/shell/patrol/patrol_popup.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "lobby/shell/setting/setting_panel.h"
#include "lobby/shell/top/account_element.h"
#include "lobby/shell/top/character_soul_element.h"
#include "lobby/shell/top/lobby_top_main.h"
#include "lobby/shell/top/money_detail.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "lobby/shell/tutorial/tutorial_canvas.h"
#include "platform/ui/templates/component_types.h"
#include "ui/ui_component_types.h"

namespace QARVO::Lobby {

// The lobby shell's own screens and widgets.
void RegisterShellComponentTypes() {
    using platform::ComponentTypes;
    // The string is the key and the template argument is the class made for it, so renaming a
    // class in C++ must leave the string alone unless the templates change with it. The names
    // carry no namespace: Setting::SettingPanel is known as plain "SettingPanel", so a class of
    // the same name elsewhere would ask for the same key.
    ComponentTypes::Register<LoadingPage>("LoadingPage");
    // BuildLobbyScene instantiates the lobby template as this type, so the lobby depends on this
    // entry.
    ComponentTypes::Register<LobbyManager>("LobbyManager");
    ComponentTypes::Register<LobbyMain>("LobbyMain");
    ComponentTypes::Register<MainView::UIContentIcon>("UIContentIcon");
    ComponentTypes::Register<MainView::CharacterLobbySlotElement>("CharacterLobbySlotElement");
    ComponentTypes::Register<MainView::CharacterLobbySlotPanel>("CharacterLobbySlotPanel");
    ComponentTypes::Register<MainView::Top::LobbyTopMain>("LobbyTopMain");
    ComponentTypes::Register<MainView::Top::MoneyElement>("MoneyElement");
    ComponentTypes::Register<MainView::Top::StaminaElement>("StaminaElement");
    ComponentTypes::Register<MainView::Top::CharacterSoulElement>("CharacterSoulElement");
    ComponentTypes::Register<MainView::Top::MoneyDetail>("MoneyDetail");
    ComponentTypes::Register<MainView::Top::AccountElement>("AccountElement");
    ComponentTypes::Register<MainView::Top::UIMoveIcons>("UIMoveIcons");
    ComponentTypes::Register<Setting::SettingPanel>("SettingPanel");
    ComponentTypes::Register<Setting::SettingSliderElement>("SettingSliderElement");
    ComponentTypes::Register<Setting::SettingButtonElement>("SettingButtonElement");
    ComponentTypes::Register<Setting::PerformanceSettingElement>("PerformanceSettingElement");
    ComponentTypes::Register<Setting::LoginElement>("LoginElement");
    ComponentTypes::Register<NickName::ChangeNickNamePopup>("ChangeNickNamePopup");
    ComponentTypes::Register<Shop::PatrolPopup>("PatrolPopup");
    ComponentTypes::Register<TutorialCanvas>("TutorialCanvas");
}

// The app-wide registration sits before the check and so runs on every call; repeat calls are left
// for it to handle. Only the lobby's own part below is held to one run. With two calls,
// UI::RegisterComponentTypes runs twice and the lines after the check once.
void RegisterComponentTypes() {
    UI::RegisterComponentTypes();
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that came back here from one of the functions below
    // would return at once instead of registering again. It is a plain flag with no lock, which
    // means calls have to come from one thread.
    registered = true;
    using platform::ComponentTypes;
    ComponentTypes::Register<RedDot::RedDotView>("RedDotView");
    ComponentTypes::Register<Common::ItemSlotElement>("ItemSlotElement");
    ComponentTypes::Register<Common::EquipmentSlotRowElement>("EquipmentSlotRowElement");
    ComponentTypes::Register<Common::BattlePowerElement>("BattlePowerElement");
    ComponentTypes::Register<Common::BattlePowerView>("BattlePowerView");
    ComponentTypes::Register<Common::MoveSpeedElement>("MoveSpeedElement");
    ComponentTypes::Register<Common::GradeOptionElement>("GradeOptionElement");
    ComponentTypes::Register<Common::LevelInfoElement>("LevelInfoElement");
    ComponentTypes::Register<Common::StatElement>("StatElement");
    // A new widget belongs in its area's own function; a new area needs a call in this list, or
    // its templates will name classes that were not registered here.
    Gear::RegisterGearComponentTypes();
    Bag::RegisterBagComponentTypes();
    Shop::RegisterShopComponentTypes();
    // This function has no run-once check of its own and relies on the one above.
    RegisterShellComponentTypes();
    Modes::RegisterModesComponentTypes();
    Social::RegisterSocialComponentTypes();
    Mail::RegisterMailComponentTypes();
    Quest::RegisterQuestComponentTypes();
    Event::RegisterEventComponentTypes();
    CharacterPanel::RegisterCharacterComponentTypes();
    // The battle views are registered along with the lobby, through the same single call.
    Play::View::RegisterHudComponentTypes();
    Play::View::RegisterPanelComponentTypes();
}

}  // namespace QARVO::Lobby
