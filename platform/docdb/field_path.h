#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/docdb/value.h"

namespace platform {

// Dotted field paths: "Stats.Level" names the "Level" entry of the map field "Stats". Updates and
// queries take them; a field whose own name holds a "." can be written whole by a set but cannot be
// addressed by an update, a filter or an ordering.

// Splits a dotted path; throws DocDbError(InvalidArgument) for an empty path or an empty segment.
std::vector<std::string> SplitFieldPath(std::string_view fieldPath);

// The value at a dotted path, or null when a step is missing or is not a map.
const Value* FindField(const Fields& fields, std::string_view fieldPath);

// Sets the value at a dotted path, creating (or replacing with) maps along the way.
void SetField(Fields& fields, std::string_view fieldPath, Value value);

}  // namespace platform
