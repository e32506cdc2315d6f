#include "battle/core/entities/trigger_delegate.h"

#include <utility>

#include "battle/core/play_time/play_time_info.h"
#include "platform/scene/scene_object.h"

void TriggerDelegate::Init(Owner* owner, ContactEvent enterEvent, ContactEvent stayEvent, ContactEvent exitEvent,
                           std::weak_ptr<const void> world) {
    _owner = owner;
    _bound = !world.expired();
    _world = std::move(world);
    _enterEvent = std::move(enterEvent);
    _stayEvent = std::move(stayEvent);
    _exitEvent = std::move(exitEvent);
}

void TriggerDelegate::OnTriggerEnter2D(const platform::SceneObject* other) {
    if (_enterEvent && !PlayTimeInfo::StopTime) _enterEvent(GetOwner(), OtherOwner(other));
}

void TriggerDelegate::OnTriggerStay2D(const platform::SceneObject* other) {
    if (_stayEvent && !PlayTimeInfo::StopTime) _stayEvent(GetOwner(), OtherOwner(other));
}

void TriggerDelegate::OnTriggerExit2D(const platform::SceneObject* other) {
    if (_exitEvent) _exitEvent(GetOwner(), OtherOwner(other));
}

TriggerDelegate::Owner* TriggerDelegate::OtherOwner(const platform::SceneObject* other) const {
    if (other == nullptr) return nullptr;
    // The bridge type is final, so its exact type finds what GetComponent's cast would.
    const TriggerDelegate* bridge = other->GetComponentOfExactType<TriggerDelegate>();
    return bridge != nullptr ? bridge->GetOwner() : nullptr;
}
