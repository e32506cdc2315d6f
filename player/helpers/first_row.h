#pragma once

#include <memory>

#include "data/tables/key_value_info.h"

// The first row of a design table, in table order, that `matches` accepts; nullptr when the table
// is not registered or no row matches.
template <class TKey, class TValue, class Matches>
const TValue* FirstRow(const std::unique_ptr<KeyValueInfo<TKey, TValue>>& table, Matches matches) {
    if (!table) return nullptr;
    for (const TValue& row : table->GetList()) {
        if (matches(row)) return &row;
    }
    return nullptr;
}
