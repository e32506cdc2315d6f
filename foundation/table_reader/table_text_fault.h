#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Where a design table's text stops being JSON: the row being read there (its place among the rows
// of the top-level array, from 0) and that row's "Id" when the text gave it before the fault. A
// table cut short names its last, unfinished row.
struct TableTextFault {
    // False for a text that is JSON throughout.
    bool Found = false;
    std::optional<size_t> Row;
    std::optional<std::string> Id;

    // " at row N (Id X)", " at row N", or nothing when no row was being read.
    std::string Describe() const;
};

TableTextFault LocateTableTextFault(const std::string& text);
