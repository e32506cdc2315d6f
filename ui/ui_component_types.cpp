/*
 * Ties the string by which a UI template names a component to the C++ class that stands behind it.
 * It is one flat list that runs once: a flag makes later calls return early, and ComponentTypes
 * keeps the result. To add a component to this list, include its header above and register it
 * below, before any template that names it is created.
 */
#include "ui/ui_component_types.h"

#include "platform/ui/templates/component_types.h"
#include "ui/helpers/game_object_variation.h"
#include "ui/helpers/ui_button_animation.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/lobby_common/system_message_view.h"
#include "ui/lock_screen.h"
#include "ui/message_box/check_message_box.h"
#include "ui/message_box/desc_tooltip.h"
#include "ui/message_box/message_box.h"
#include "ui/message_box/privacy_consent_popup.h"
#include "ui/message_box/tooltip_popup.h"
#include "ui/network_lock.h"
#include "ui/popup/back_button_controller.h"
#include "ui/popup/touch_action.h"
#include "ui/popup/touch_close.h"
#include "ui/popup/ui_canvases.h"
#include "ui/popup/ui_main_camera.h"
#include "ui/popup/ui_touch_close.h"
#include "ui/reward_popups/box_reward_popup.h"
#include "ui/reward_popups/level_up_reward_popup.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/reward_popups/reward_item_container.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/rewards/item_tooltip.h"
#include "ui/rewards/reward_container_element.h"
#include "ui/rewards/shortcut_button_ctrl.h"
#include "ui/visual/force_update_child_ui.h"
#include "ui/visual/remain_timer.h"
#include "ui/visual/slam_effect.h"
#include "ui/visual/ui_variation.h"
#include "ui/widgets/button_click_sound.h"
#include "ui/widgets/icon_price.h"
#include "ui/widgets/long_button.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_tab_button.h"
#include "ui/widgets/qv_text.h"

namespace UI {

void RegisterComponentTypes() {
    // Lasts for the whole run of the program and cannot be reset from outside. It is a plain bool
    // without a lock, so the calls have to come from one thread.
    static bool registered = false;
    if (registered) return;
    // Set before the list rather than after it, so a call made while the list is still running
    // would also return at once.
    registered = true;
    using platform::ComponentTypes;
    // The compiler checks the class but not the string. Renaming a class can leave its string as
    // it is, whereas changing a string makes every template that still uses the old one fail.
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
    ComponentTypes::Register<UITouchClose>("UITouchClose");
    ComponentTypes::Register<UICanvases>("UICanvases");
    ComponentTypes::Register<UIMainCamera>("UIMainCamera");
    ComponentTypes::Register<BackButtonController>("BackButtonController");
    // The strings leave out the namespace, so a template cannot tell two classes with the same
    // short name apart. A new class needs a string that is not yet in this list, whatever
    // namespace it lives in.
    ComponentTypes::Register<QARVO::Lobby::Common::SystemMessagePanel>("SystemMessagePanel");
    ComponentTypes::Register<QARVO::Lobby::Common::SystemMessageView>("SystemMessageView");
    ComponentTypes::Register<QARVO::Lobby::Common::RankElement>("RankElement");
    // RewardElement and BoxRewardItemElement have no include of their own name above; they arrive
    // through other headers in the list. Check for such classes before removing an include that
    // seems to serve nothing.
    ComponentTypes::Register<QARVO::Common::UI::RewardElement>("RewardElement");
    ComponentTypes::Register<QARVO::Common::UI::RewardContainerElement>("RewardContainerElement");
    ComponentTypes::Register<QARVO::Common::UI::BoxRewardItemElement>("BoxRewardItemElement");
    ComponentTypes::Register<QARVO::Common::UI::ItemTooltip>("ItemTooltip");
    ComponentTypes::Register<QARVO::Common::UI::ShortcutButtonCtrl>("ShortcutButtonCtrl");
    // From here on the classes are found from inside namespace UI and need no qualifier.
    ComponentTypes::Register<RewardItemContainer>("RewardItemContainer");
    ComponentTypes::Register<RewardPopup>("RewardPopup");
    ComponentTypes::Register<LevelUpRewardPopup>("LevelUpRewardPopup");
    ComponentTypes::Register<BoxRewardPopup>("BoxRewardPopup");
    ComponentTypes::Register<RandomRewardProbabilityPopup>("RandomRewardProbabilityPopup");
    // Registered apart from its popup, because each class that a template names needs an entry of
    // its own.
    ComponentTypes::Register<RandomRewardProbabilityElement>("RandomRewardProbabilityElement");
    ComponentTypes::Register<UIButtonAnimation>("UIButtonAnimation");
    ComponentTypes::Register<GameObjectVariation>("GameObjectVariation");
    // DestroyAwake, like ColorVariation and ImageVariation below, also comes from a header with a
    // different name.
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
