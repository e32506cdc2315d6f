/*
 * Fills the platform's component registry with the game's UI classes, pairing each class with a
 * text name. The work is one run of Register calls behind a run-once flag, and the calls do not
 * use each other's results. A class and its name meet only in this list, so a new component needs
 * both its header among the includes and a line in the function.
 */
#include "app/ui_component_types.h"

#include "app/lobby_common/rank_element.h"
#include "app/lobby_common/system_message_panel.h"
#include "app/lobby_common/system_message_view.h"
#include "app/message_box/check_message_box.h"
#include "app/message_box/desc_tooltip.h"
#include "app/message_box/message_box.h"
#include "app/message_box/privacy_consent_popup.h"
#include "app/message_box/tooltip_popup.h"
#include "app/lock_screen.h"
#include "app/network_lock.h"
#include "app/popup/back_button_controller.h"
#include "app/popup/touch_action.h"
#include "app/popup/touch_close.h"
#include "app/popup/ui_canvases.h"
#include "app/popup/ui_main_camera.h"
#include "app/popup/ui_touch_close.h"
#include "app/reward_popups/box_reward_popup.h"
#include "app/reward_popups/level_up_reward_popup.h"
#include "app/reward_popups/random_reward_probability_popup.h"
#include "app/reward_popups/reward_item_container.h"
#include "app/reward_popups/reward_popup.h"
#include "app/rewards/item_tooltip.h"
#include "app/rewards/reward_container_element.h"
#include "app/rewards/shortcut_button_ctrl.h"
#include "app/ui_helpers/game_object_variation.h"
#include "app/ui_helpers/ui_button_animation.h"
#include "app/visual/force_update_child_ui.h"
#include "app/visual/remain_timer.h"
#include "app/visual/slam_effect.h"
#include "app/visual/ui_variation.h"
#include "app/widgets/button_click_sound.h"
#include "app/widgets/icon_price.h"
#include "app/widgets/long_button.h"
#include "app/widgets/qv_button.h"
#include "app/widgets/qv_tab_button.h"
#include "app/widgets/qv_text.h"
#include "platform/ui/templates/component_types.h"

namespace UI {

// Can be called from several start-up paths, since calls after the first return at once. The flag
// lasts for the whole process and has no reset, so a restart of the game within the same process
// does not register the types again.
void RegisterComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using platform::ComponentTypes;
    // The names are plain strings that the compiler does not check against the classes. Renaming a
    // class leaves its string as it was, and a misspelt string still compiles, so anything that
    // looks a component up by name depends on these exact spellings.
    ComponentTypes::Register<QvText>("QvText");
    ComponentTypes::Register<QvButton>("QvButton");
    ComponentTypes::Register<QvTabButton>("QvTabButton");
    ComponentTypes::Register<IconPrice>("IconPrice");
    ComponentTypes::Register<LongButton>("LongButton");
    ComponentTypes::Register<ButtonClickSound>("ButtonClickSound");
    ComponentTypes::Register<MessageBox>("MessageBox");
    ComponentTypes::Register<CheckMessageBox>("CheckMessageBox");
    ComponentTypes::Register<PrivacyConsentPopup>("PrivacyConsentPopup");
    ComponentTypes::Register<DescTooltip>("DescTooltip");
    ComponentTypes::Register<TooltipPopup>("TooltipPopup");
    ComponentTypes::Register<TouchAction>("TouchAction");
    ComponentTypes::Register<TouchClose>("TouchClose");
    // A separate type from TouchClose with a name of its own; the two entries are not
    // interchangeable.
    ComponentTypes::Register<UITouchClose>("UITouchClose");
    ComponentTypes::Register<UICanvases>("UICanvases");
    ComponentTypes::Register<UIMainCamera>("UIMainCamera");
    ComponentTypes::Register<BackButtonController>("BackButtonController");
    // The names leave out the namespace, here and in the entries from QARVO::Common::UI below. Two
    // classes of the same name in different namespaces would therefore claim one string, so names
    // have to be unique across the whole list.
    ComponentTypes::Register<QARVO::Lobby::Common::SystemMessagePanel>("SystemMessagePanel");
    ComponentTypes::Register<QARVO::Lobby::Common::SystemMessageView>("SystemMessageView");
    ComponentTypes::Register<QARVO::Lobby::Common::RankElement>("RankElement");
    ComponentTypes::Register<QARVO::Common::UI::RewardElement>("RewardElement");
    ComponentTypes::Register<QARVO::Common::UI::RewardContainerElement>("RewardContainerElement");
    ComponentTypes::Register<QARVO::Common::UI::BoxRewardItemElement>("BoxRewardItemElement");
    ComponentTypes::Register<QARVO::Common::UI::ItemTooltip>("ItemTooltip");
    ComponentTypes::Register<QARVO::Common::UI::ShortcutButtonCtrl>("ShortcutButtonCtrl");
    ComponentTypes::Register<RewardItemContainer>("RewardItemContainer");
    ComponentTypes::Register<RewardPopup>("RewardPopup");
    ComponentTypes::Register<LevelUpRewardPopup>("LevelUpRewardPopup");
    ComponentTypes::Register<BoxRewardPopup>("BoxRewardPopup");
    ComponentTypes::Register<RandomRewardProbabilityPopup>("RandomRewardProbabilityPopup");
    // Has no include under its own name: the class comes in through one of the headers above, as
    // do BoxRewardItemElement, DestroyAwake, ColorVariation and ImageVariation. Removing a header
    // that seems unused can break such an entry.
    ComponentTypes::Register<RandomRewardProbabilityElement>("RandomRewardProbabilityElement");
    ComponentTypes::Register<UIButtonAnimation>("UIButtonAnimation");
    ComponentTypes::Register<GameObjectVariation>("GameObjectVariation");
    ComponentTypes::Register<DestroyAwake>("DestroyAwake");
    ComponentTypes::Register<RemainTimer>("RemainTimer");
    ComponentTypes::Register<SlamEffect>("SlamEffect");
    ComponentTypes::Register<ColorVariation>("ColorVariation");
    ComponentTypes::Register<ImageVariation>("ImageVariation");
    ComponentTypes::Register<ForceUpdateChildUI>("ForceUpdateChildUI");
    ComponentTypes::Register<NetworkLock>("NetworkLock");
    ComponentTypes::Register<LockScreen>("LockScreen");
}

}  // namespace UI
