/*
 * Supplies a clock-based seed and fresh generators, keeping no state between calls.
 */
#include "foundation/collections/list_extension.h"

#include "platform/datetime/date_time.h"

int64_t ListExtension::GetSeed() { return platform::DateTime::UtcNow().Ticks(); }

platform::Random ListExtension::GetRandom() { return platform::Random(); }
