#pragma once

#include "platform/docdb/value.h"

namespace platform {

// The total order that queries filter and sort by, the same in every store:
// null < booleans < numbers < timestamps < strings < bytes < arrays < maps.
// Integers and doubles compare by numeric value (1 == 1.0), NaN before every other number and equal to
// itself; strings and bytes compare byte by byte; arrays element by element, then by length; maps
// entry by entry in key order (key, then value), then by size.
// Returns <0, 0 or >0.
int CompareValues(const Value& a, const Value& b);

// The rank used across types: Integer and Double share one rank.
int TypeRank(ValueType type);

}  // namespace platform
