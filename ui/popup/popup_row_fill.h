#pragma once

#include <functional>
#include <string>
#include <utility>

#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"

namespace UI {

// A fill step for a popup that shows the row `key` of a design table: gives the row to `show`, or
// closes the popup when the row is gone (reported once, with its table and key). The row is looked up only once the popup is open, as the
// design tables may have been reloaded while its template loaded.
template <class T, class Tables, class Table, class Show>
std::function<void(T&)> FillWithRow(Table Tables::*table, std::string key, Show show) {
    return [table, key = std::move(key), show = std::move(show)](T& popup) mutable {
        if (const auto* row = QARVO::StaticData::NeededRow(StaticInfo::Instance().*table, key)) {
            show(popup, *row);
        } else {
            popup.Close();
        }
    };
}

// The same, with the popup's SetData showing the row.
template <class T, class Tables, class Table>
std::function<void(T&)> FillWithRow(Table Tables::*table, std::string key) {
    return FillWithRow<T>(table, std::move(key), [](T& popup, const auto& row) { popup.SetData(row); });
}

}  // namespace UI
