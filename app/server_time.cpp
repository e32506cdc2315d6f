/*
 * Keeps UTC as the one moving value and works out local time on request, so advancing never
 * touches the offset.
 */
#include "app/server_time.h"

#include "foundation/time/date_time_extension.h"

void ServerTime::SetServerTime(platform::DateTime utc, platform::TimeSpan offset) {
    Utc = utc;
    Offset = offset;
}

void ServerTime::Advance(double unscaledSeconds) { Utc = Utc.AddSeconds(unscaledSeconds); }

platform::DateTime ServerTime::Local() const { return DateTimeExtension::ToLocalTime(Utc, Offset); }
