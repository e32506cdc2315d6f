/*
 * Forwards what a component asks of its object, scene manager and routine scheduler through
 * owner_, which is null until the component is attached. A change of the enabled flag is recorded
 * here and handed to the manager to act on. Routines start and stop with this component as their
 * host.
 */
#include "platform/scene/component.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// The routine owns `body`, so whatever the body captured lives as long as the routine it made.
FrameRoutine KeepAlive(std::function<FrameRoutine()> body) { co_yield body(); }

}  // namespace

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag changes; there is no manager to tell yet.
    if (owner_) owner_->Manager().SyncComponent(*this);
}

bool Component::IsDestroyRequested() const { return destroyRequested_ || tornDown_ || owner_->IsDestroyRequested(); }

RoutineHandle Component::StartRoutine(FrameRoutine routine) {
    if (!owner_) {
        Log::Error("Cannot start a frame routine on a component before it is attached to a scene object");
        return {};
    }
    return owner_->Manager().Routines().Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<FrameRoutine()> body) {
    if (!body) {
        Log::Error("Cannot start a frame routine without a body");
        return {};
    }
    // The wrapper is suspended when created, so `body` is not called until the scheduler takes the
    // first step; the routine it returns then runs nested in the wrapper.
    return StartRoutine(KeepAlive(std::move(body)));
}

void Component::StopRoutine(RoutineHandle handle) { owner_->Manager().Routines().Stop(*this, handle); }

void Component::StopAllRoutines() { owner_->Manager().Routines().StopAll(*this); }

}  // namespace platform
