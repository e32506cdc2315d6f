/*
 * Ties the names written in the event templates to the C++ classes that are built for them.
 * EventPopup loads a view's template by event type and asks only for an AbstractEventView, so the
 * concrete class comes from the name registered here. The registration has to run before the first
 * of these templates is instantiated.
 */
#include "lobby/screens/event/event_component_types.h"

#include "lobby/screens/event/achievement_event_views.h"
#include "lobby/screens/event/attendance_event_view.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "lobby/screens/event/gacha_event_popup.h"
#include "lobby/screens/event/gacha_event_result_popups.h"
#include "lobby/screens/event/lottery_board_element.h"
#include "lobby/screens/event/stack_point_event_popup.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Event {

void RegisterEventComponentTypes() {
    using platform::ComponentTypes;
    // The string is what a template refers to, so changing one means changing the templates too,
    // while a class can be renamed freely.
    ComponentTypes::Register<EventPopup>("EventPopup");
    ComponentTypes::Register<::EventViewTab>("EventViewTab");
    ComponentTypes::Register<AttendanceElement>("AttendanceElement");
    // The shared base AttendanceEventView has a protected constructor, so only the two boards,
    // which pass it their addProgress value, are registered.
    ComponentTypes::Register<Attendance7EventView>("Attendance7EventView");
    ComponentTypes::Register<Attendance21EventView>("Attendance21EventView");
    ComponentTypes::Register<AchievementEventRewardElement>("AchievementEventRewardElement");
    ComponentTypes::Register<AchievementEventCellView>("AchievementEventCellView");
    ComponentTypes::Register<AchievementEventListView>("AchievementEventListView");
    ComponentTypes::Register<AchievementEventView>("AchievementEventView");
    ComponentTypes::Register<AchievementStackEventView>("AchievementStackEventView");
    ComponentTypes::Register<EventShortcutPopup>("EventShortcutPopup");
    ComponentTypes::Register<EventShortcutButtonCtrl>("EventShortcutButtonCtrl");
    ComponentTypes::Register<StackPointEventPopup>("StackPointEventPopup");
    ComponentTypes::Register<StackPointElement>("StackPointElement");
    ComponentTypes::Register<GachaEventPopup>("GachaEventPopup");
    ComponentTypes::Register<GachaEventV1ResultPopup>("GachaEventV1ResultPopup");
    ComponentTypes::Register<GachaEventV2ResultPopup>("GachaEventV2ResultPopup");
    ComponentTypes::Register<GachaEventV2Animation>("GachaEventV2Animation");
    ComponentTypes::Register<LotteryBoardElement>("LotteryBoardElement");
}

}  // namespace QARVO::Lobby::Event
