#pragma once

#include <memory>
#include <vector>

#include "data/json/json_context.h"
#include "data/json/json_read.h"
#include "data/json/json_read_error.h"

// The parsed rows of one design table, as the table reader hands them from its worker to the table:
// a copy shares the rows. A JSON null row is a null entry, left for the table to refuse at its place;
// a text that is JSON null gives no list at all (Rows is null).
template <class TValue>
struct TableRows {
    std::shared_ptr<std::vector<std::unique_ptr<TValue>>> Rows;

    // Found by the JSON library when a reader asks for TableRows<TValue>. Each row is read with plain
    // rules (no type names) through TValue's member list; a row that does not fit throws JsonReadError
    // naming the row and member.
    template <class BasicJson>
    friend void from_json(const BasicJson& json, TableRows& rows) {
        if (json.is_null()) {
            rows.Rows = nullptr;
            return;
        }
        if (!json.is_array()) json_detail::ThrowMismatch("an array of rows", json);
        auto list = std::make_shared<std::vector<std::unique_ptr<TValue>>>();
        list->reserve(json.size());
        JsonReadContext context;
        size_t index = 0;
        for (const auto& row : json) {
            try {
                if (row.is_null()) {
                    list->push_back(nullptr);
                } else {
                    auto record = std::make_unique<TValue>();
                    ReadJsonMembers(row, *record, context);
                    list->push_back(std::move(record));
                }
            } catch (JsonReadError& error) {
                error.AddIndexContext(index);
                throw;
            }
            ++index;
        }
        rows.Rows = std::move(list);
    }
};
