#pragma once

#include <memory>
#include <type_traits>

#include "data/faults/design_fault.h"
#include "data/static_data/store_tables.h"
#include "foundation/short_type_name.h"

namespace QARVO::StaticData {

// FindRow for a caller that needs the row: a key the table does not hold is reported once, with the table's
// name (see DesignFault), and gives nullptr as FindRow does.
template <class TKey, class TValue>
const TValue* NeededRow(const std::unique_ptr<KeyValueInfo<TKey, TValue>>& table, const std::type_identity_t<TKey>& key) {
    if (const TValue* row = FindRow(table, key)) return row;
    return DesignFault::Found(static_cast<const TValue*>(nullptr), ShortTypeName<TValue>(), key);
}

}  // namespace QARVO::StaticData
