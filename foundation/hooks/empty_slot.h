#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace QARVO::Hooks {

// Where a lower part calls a higher one through a hook slot, an empty slot answers as if the higher
// part were idle. Once the game's composition has been assembled every slot should be filled, so a
// call to an empty one is a wiring fault: it is logged once per slot name and, in Debug builds,
// stops the program. Before the composition (tools and tests that run a part on its own) empty
// slots are expected and only logged once. Main thread only.
void MarkComposed(bool composed);
bool IsComposed();

// Reports a call to the empty slot `name` ("UiNeighbours::CurrentContextType").
void ReportEmptySlot(std::string_view name);

// Forgets which slots were already reported (for a fresh start in the same process).
void ResetEmptySlotReports();

// Calls the hook when something is installed in it; else reports the slot and does nothing.
template <class... Params, class... Args>
void CallHook(std::string_view name, const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    } else {
        ReportEmptySlot(name);
    }
}

// As CallHook, answering `fallback` from an empty slot.
template <class R, class... Params, class... Args>
R CallHookOr(std::string_view name, const std::function<R(Params...)>& hook, R fallback, Args&&... args) {
    if (hook) return hook(std::forward<Args>(args)...);
    ReportEmptySlot(name);
    return fallback;
}

}  // namespace QARVO::Hooks
