#pragma once

#include <string>

#include "platform/datetime/date_time.h"

// Dates written as text: local (unspecified kind) and UTC.
inline platform::DateTime At(const std::string& text) { return platform::DateTime::Parse(text); }
inline platform::DateTime Utc(const std::string& text) {
    return platform::DateTime::SpecifyKind(At(text), platform::DateTimeKind::Utc);
}
