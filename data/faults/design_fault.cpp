/*
 * Remembers reported pairs in one locked set and logs just the first report of each.
 */
#include "data/faults/design_fault.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/core/log.h"

namespace DesignFault {

namespace {

struct Reported {
    std::mutex lock;
    std::set<std::pair<std::string, std::string>, std::less<>> keys;
};

Reported& ReportedFaults() {
    static Reported reported;
    return reported;
}

}  // namespace

void Report(std::string_view table, std::string_view key, std::string_view problem) {
    Reported& reported = ReportedFaults();
    {
        std::scoped_lock hold(reported.lock);
        // A different problem under the same pair is dropped too.
        if (!reported.keys.emplace(std::string(table), std::string(key)).second) return;
    }
    // The lock is already released, so threads checking the set do not wait for the log.
    platform::Log::Warning(std::string(table) + ", record " + std::string(key) + ": " + std::string(problem));
}

}  // namespace DesignFault
