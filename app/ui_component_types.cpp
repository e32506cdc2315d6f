#include "app/ui_component_types.h"

#include "app/lobby_common/rank_element.h"
#include "app/lobby_common/system_message_panel.h"
#include "app/lobby_common/system_message_view.h"
#include "app/message_box/check_message_box.h"
#include "app/message_box/desc_tooltip.h"
#include "app/message_box/message_box.h"
#include "app/message_box/privacy_consent_popup.h"
#include "app/message_box/tooltip_popup.h"
#include "app/popup/back_button_controller.h"
#include "app/popup/touch_action.h"
#include "app/popup/touch_close.h"
#include "app/popup/ui_canvases.h"
#include "app/popup/ui_main_camera.h"
#include "app/popup/ui_touch_close.h"
#include "app/widgets/button_click_sound.h"
#include "app/widgets/icon_price.h"
#include "app/widgets/long_button.h"
#include "app/widgets/qv_button.h"
#include "app/widgets/qv_tab_button.h"
#include "app/widgets/qv_text.h"
#include "platform/ui/templates/component_types.h"

namespace UI {

void RegisterComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using platform::ComponentTypes;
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
    ComponentTypes::Register<QARVO::Lobby::Common::SystemMessagePanel>("SystemMessagePanel");
    ComponentTypes::Register<QARVO::Lobby::Common::SystemMessageView>("SystemMessageView");
    ComponentTypes::Register<QARVO::Lobby::Common::RankElement>("RankElement");
}

}  // namespace UI
