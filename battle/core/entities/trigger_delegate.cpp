#include "battle/core/entities/trigger_delegate.h"

#include <utility>

#include "battle/core/play_time/play_time_info.h"
#include "platform/scene/scene_object.h"

void TriggerDelegate::Init(Owner* owner, ContactEvent enterEvent, ContactEvent stayEvent, ContactEvent exitEvent) {
    _owner = owner;
    _enterEvent = std::move(enterEvent);
    _stayEvent = std::move(stayEvent);
    _exitEvent = std::move(exitEvent);
}

void TriggerDelegate::OnTriggerEnter2D(const platform::SceneObject* other) {
    if (_enterEvent && !PlayTimeInfo::StopTime) _enterEvent(_owner, OtherOwner(other));
}

void TriggerDelegate::OnTriggerStay2D(const platform::SceneObject* other) {
    if (_stayEvent && !PlayTimeInfo::StopTime) _stayEvent(_owner, OtherOwner(other));
}

void TriggerDelegate::OnTriggerExit2D(const platform::SceneObject* other) {
    if (_exitEvent) _exitEvent(_owner, OtherOwner(other));
}

TriggerDelegate::Owner* TriggerDelegate::OtherOwner(const platform::SceneObject* other) const {
    const TriggerDelegate* bridge = other != nullptr ? other->GetComponent<TriggerDelegate>() : nullptr;
    return bridge != nullptr ? bridge->GetOwner() : nullptr;
}
