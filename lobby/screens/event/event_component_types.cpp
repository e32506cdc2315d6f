#include "lobby/screens/event/event_component_types.h"

#include "lobby/screens/event/achievement_event_views.h"
#include "lobby/screens/event/attendance_event_view.h"
#include "lobby/screens/event/event_popup.h"
#include "platform/ui/templates/component_types.h"

namespace QARVO::Lobby::Event {

void RegisterEventComponentTypes() {
    using platform::ComponentTypes;
    ComponentTypes::Register<EventPopup>("EventPopup");
    ComponentTypes::Register<::EventViewTab>("EventViewTab");
    ComponentTypes::Register<AttendanceElement>("AttendanceElement");
    ComponentTypes::Register<Attendance7EventView>("Attendance7EventView");
    ComponentTypes::Register<Attendance21EventView>("Attendance21EventView");
    ComponentTypes::Register<AchievementEventRewardElement>("AchievementEventRewardElement");
    ComponentTypes::Register<AchievementEventCellView>("AchievementEventCellView");
    ComponentTypes::Register<AchievementEventListView>("AchievementEventListView");
    ComponentTypes::Register<AchievementEventView>("AchievementEventView");
    ComponentTypes::Register<AchievementStackEventView>("AchievementStackEventView");
}

}  // namespace QARVO::Lobby::Event
