// The design tables, each read the way start-up reads it: its text from the asset cache, parsed on a worker,
// filed row by row under each row's key, then the store's post-load step (verification, record hooks, derived
// indexes). The first line names the table (the short name of its record type); the other tables and the data
// sets are empty.
// Seeds: content/excel/*.json {name}
// Seeds: tests/player/fixture/design/excel/*.json {name}
#include <string>
#include <vector>

#include "support/design_store.h"
#include "support/fuzz_input.h"

namespace {

const std::vector<std::string>& TableNames() {
    static const auto names = [] {
        std::vector<std::string> all;
        StaticInfo& store = fuzz::DesignStore::Shared().Store();
        store.RegisterTables();
        for (const IKeyValueInfo* table : store.RegisteredTables()) all.push_back(table->TableName());
        return all;
    }();
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TableNames();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    const size_t index = fuzz::PickByName(input.name, TableNames());
    auto& design = fuzz::DesignStore::Shared();
    design.WithAsset(design.Service().ExcelDatas, TableNames()[index], input.body, [&] {
        fuzz::ExpectCleanRead([&] {
            StaticInfo& store = design.EmptyStore();
            auto routine = store.RegisteredTables()[index]->Init();
            fuzz::DesignStore::RunToEnd(*routine);
            store.PostInit();
        });
    });
    return 0;
}
