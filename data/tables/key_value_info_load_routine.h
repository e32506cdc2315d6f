#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/design_data_error.h"
#include "data/tables/key_value_info.h"
#include "data/tables/table_rows.h"
#include "foundation/table_reader/reader_factory.h"
#include "foundation/table_reader/resource_load_failed_exception.h"
#include "platform/async/task.h"

// The load routine of one table. The first step fetches the table's text from the asset cache and
// starts its parse on a worker; every step then checks the parse once and, while it runs, asks for
// one more frame. The step that finds it done files every row in text order and ends the routine. It
// never blocks.
//
// Failures end the routine and name the table: "Resource load failed : MapDetailInfo" when the text
// cannot be fetched or the parse cannot start; the parse error, a text that is JSON null, or a row
// that is null or has no key otherwise (rows before a bad row stay filed).
//
// Lifetime: the routine refers to its table, which must outlive it.
template <class TKey, class TValue>
class KeyValueInfoLoadRoutine final : public StepRoutine {
public:
    explicit KeyValueInfoLoadRoutine(KeyValueInfo<TKey, TValue>& table) : table_(table) {}

    bool MoveNext() override {
        if (finished_) return false;
        if (!readTask_) StartRead();
        if (!readTask_->IsCompleted()) return true;
        finished_ = true;
        FileRows();
        return false;
    }

private:
    void StartRead() {
        try {
            auto reader = ReaderFactory::Create<TableRows<TValue>, TValue>();
            readTask_ = reader->ReadAsync();
        } catch (const std::exception&) {
            // Leaves no task, which fails the load below like a text that cannot be fetched.
        }
        if (!readTask_ || !readTask_->IsValid()) {
            finished_ = true;
            throw ResourceLoadFailedException(table_.TableName());
        }
    }

    void FileRows() {
        const std::string name = table_.TableName();
        TableRows<TValue> rows;
        try {
            rows = readTask_->Result();
        } catch (const std::exception& error) {
            throw DesignDataError(name, std::nullopt, name + ": " + error.what());
        }
        readTask_.reset();
        if (!rows.Rows) throw DesignDataError(name, std::nullopt, name + ": the table text is JSON null");
        size_t index = 0;
        for (auto& row : *rows.Rows) {
            try {
                table_.AddInfo(std::move(row));
            } catch (const std::exception& error) {
                throw DesignDataError(name, std::nullopt, name + ": row " + std::to_string(index) + ": " + error.what());
            }
            ++index;
        }
    }

    KeyValueInfo<TKey, TValue>& table_;
    bool finished_ = false;
    std::optional<platform::Task<TableRows<TValue>>> readTask_;
};
