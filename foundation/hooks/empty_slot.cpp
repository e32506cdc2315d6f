/*
 * Keeps two process-wide states, the composed flag and the set of slot names already reported, and
 * uses them to decide how loudly a call to an empty slot is logged.
 */
#include "foundation/hooks/empty_slot.h"

#include <cassert>
#include <set>
#include <string>

#include "platform/core/log.h"

namespace QARVO::Hooks {
namespace {

bool& Composed() {
    static bool composed = false;
    return composed;
}

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

}  // namespace

void MarkComposed(bool composed) { Composed() = composed; }

bool IsComposed() { return Composed(); }

void ReportEmptySlot(std::string_view name) {
    // A name reported before composition stays quiet afterwards too, until ResetEmptySlotReports
    // clears the set.
    if (Reported().contains(name)) return;
    Reported().emplace(name);
    const std::string message = "The hook " + std::string(name) + " was called but nothing is installed in it";
    if (!IsComposed()) {
        platform::Log::Info(message);
        return;
    }
    platform::Log::Error(message);
    assert(!"a hook slot of the assembled game was called while empty");
}

void ResetEmptySlotReports() { Reported().clear(); }

}  // namespace QARVO::Hooks
