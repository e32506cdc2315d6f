#pragma once

#include <string>

#include "platform/datetime/date_time.h"

// How a date-time stands in JSON text: an ISO 8601 string, seconds with the fraction that is not
// zero and the kind ("2026-03-01T00:00:00Z" for a UTC time, no suffix for an unspecified one).

std::string JsonDateTimeText(platform::DateTime time);

// Reads the form above (a date alone, or without seconds, reads too). A time written with an offset
// is read as the same instant in UTC, so what a design text means never depends on the machine's
// time zone. Throws JsonReadError naming the text when it is no date-time.
platform::DateTime ReadJsonDateTime(const std::string& text);
