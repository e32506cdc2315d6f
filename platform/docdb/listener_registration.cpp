/*
 * Clears the shared flag before detaching the bookkeeping, so queued deliveries are already off by
 * then; a default-constructed handle has no control and does nothing.
 */
#include "platform/docdb/listener_registration.h"

#include "platform/docdb/listener_control.h"

namespace platform {

ListenerRegistration::ListenerRegistration(std::shared_ptr<detail::ListenerControl> control)
    : control_(std::move(control)) {}

void ListenerRegistration::Remove() {
    if (!control_) return;
    control_->active = false;
    if (control_->detach) control_->detach();
}

bool ListenerRegistration::IsActive() const { return control_ && control_->active; }

}  // namespace platform
