#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/records/i_key_value_data.h"
#include "data/store/static_info.h"
#include "data/tables/key_value_info.h"
#include "data/tables/table_rows.h"
#include "platform/scene/game_loop.h"

// A fresh design data store on a headless game loop, every lobby table registered and empty, for
// tests that fill tables with rows of their own and then run the store's post-load step.
class TestStore {
public:
    TestStore() { Store().RegisterTables(); }

    StaticInfo& Store() { return StaticInfo::Instance(); }

    // Reads a JSON array of rows as the table reader does and files each under its key.
    template <class TKey, class TValue>
    static void AddRows(const std::unique_ptr<KeyValueInfo<TKey, TValue>>& table, std::string_view rowsJson) {
        auto rows = nlohmann::ordered_json::parse(rowsJson).get<TableRows<TValue>>();
        for (auto& row : *rows.Rows) {
            const TKey key = static_cast<const IKeyValueData<TKey>&>(*row).Key();
            table->Add(key, std::move(row));
        }
    }

private:
    platform::GameLoop loop_;
};
