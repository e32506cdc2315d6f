#pragma once

#include <string>

#include "foundation/type_name.h"

// A type's name without its namespaces ("ProductInfo" for QARVO::StaticData::ProductInfo): the name
// that design tables are filed under and that messages about a type show.
template <class T>
std::string ShortTypeName() {
    const std::string full = QARVO::TypeName<T>();
    const size_t separator = full.rfind("::");
    return separator == std::string::npos ? full : full.substr(separator + 2);
}
