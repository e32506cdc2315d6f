#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform::testing {

// Puts the process in a POSIX time zone ("XST-9" is nine hours ahead of UTC) and restores the
// previous one afterwards, so zone-dependent cases do not depend on the machine they run on.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* previous = std::getenv("TZ");
        if (previous != nullptr) previous_ = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

// A fixed zone in which the local time is now between 12:00 and 13:00, so that a test whose virtual
// clock runs minutes or hours ahead never crosses the local midnight at which the daily resets fall.
inline std::string MiddayZoneNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const int aheadOfUtc = 12 - utc.tm_hour;
    // POSIX zones give the offset west of UTC: "QMD-3" is three hours ahead.
    return "QMD" + std::to_string(-aheadOfUtc);
}

}  // namespace platform::testing
