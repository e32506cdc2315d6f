/*
 * Measures reading one large generated JSON table at three depths, so the cost of each layer shows
 * as the difference between them: the JSON library alone, the parse into typed rows, and a
 * complete load through the asset service. All three use the same text and report the same rows
 * and bytes per second, which makes their figures directly comparable. The full load needs a game
 * loop and a folder on disk, and these are prepared once, before its timed loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/records/string_key_data.h"
#include "data/tables/key_value_info.h"
#include "data/tables/table_rows.h"
#include "data/vocabulary/grade.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/table_reader/json_reader.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/game_loop.h"
#include "tests/support/temporary_folder.h"

// A design row of typical width: key, numbers, a grade, texts and a short list.
class BenchRewardRow : public StringKeyData {
public:
    int32_t Count = 0;
    float Rate = 0;
    ::Grade Grade = ::Grade::Undefined;
    std::string IconId;
    // Optional because the column may be null, as it is in every generated row.
    std::optional<std::string> FixedRewardId;
    std::vector<int32_t> Days;
    bool Locked = false;
    // The base class's members are joined in front, so the key is read along with the row's own
    // columns. A new field has to be listed here as well as declared.
    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("Count", &BenchRewardRow::Count), Member("Rate", &BenchRewardRow::Rate),
                                         Member("Grade", &BenchRewardRow::Grade), Member("IconId", &BenchRewardRow::IconId),
                                         Member("FixedRewardId", &BenchRewardRow::FixedRewardId),
                                         Member("Days", &BenchRewardRow::Days), Member("Locked", &BenchRewardRow::Locked)});
    }
};

namespace {

constexpr int kRows = 100'000;

const std::string& TableText() {
    // Built on the first call and kept for the whole process, so later calls return the same
    // string.
    static const std::string text = [] {
        std::string rows = "[";
        for (int i = 0; i < kRows; ++i) {
            // The separator goes before every row but the first, since JSON allows no comma after
            // the last element.
            if (i > 0) rows += ",\n";
            // Row 100, for example, gets Count 100 % 97 = 3, Grade 1 + 100 % 10 = 1 and icon 100 %
            // 31 = 7. Grades stay within 1 to 10, and every Id is different.
            rows += R"({"Id": "reward_)" + std::to_string(i) + R"(", "Count": )" + std::to_string(i % 97) +
                    R"(, "Rate": 0.25, "Grade": )" + std::to_string(1 + i % 10) + R"(, "IconId": "icon_reward_)" +
                    std::to_string(i % 31) + R"(", "FixedRewardId": null, "Days": [1, 2, 3], "Locked": false})";
        }
        return rows + "]";
    }();
    return text;
}

void SetRowsPerSecond(benchmark::State& state) {
    // Ten iterations count as 1,000,000 rows.
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(TableText().size()));
}

// nlohmann-json's own parse of the text into its document, nothing more.
void BareParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(TableText()));
    SetRowsPerSecond(state);
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);

// The worker's part of a table load: the parse and every row read through its member list.
void ParseRows(benchmark::State& state) {
    for (auto _ : state) {
        auto rows = JsonReader<TableRows<BenchRewardRow>, BenchRewardRow>::ReadFrom(TableText());
        benchmark::DoNotOptimize(rows.Rows->size());
    }
    SetRowsPerSecond(state);
}
BENCHMARK(ParseRows)->Unit(benchmark::kMillisecond);

// A whole table load as the store runs it: the text from the asset cache, the parse on a worker, and
// every row filed under its key.
class InstalledTable {
public:
    InstalledTable() {
        for (const char* label : {"atlas", "data", "font", "excel", "material"}) std::filesystem::create_directories(root_ / label);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the service starts.
        std::ofstream(root_ / "excel" / "BenchRewardRow.json") << TableText();
        auto service = std::make_shared<QARVO::Asset::AddressableAssetService>(std::make_shared<platform::AssetStore>(root_));
        auto& host = platform::SceneObject::Create("host").AddComponent<platform::Component>();
        host.StartRoutine(QARVO::Asset::AssetManager::InitService(service));
        // The routine advances with the loop's frames, so they are run here until the service
        // reports ready; the short sleep leaves time to other threads.
        while (!service->IsInited()) {
            loop_.RunFrames(1, 1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    // Order matters: the loop must exist before the constructor creates a scene object, and the
    // folder before its path is copied into the root.
    platform::GameLoop loop_;
    test_support::TemporaryFolder folder_;
    std::filesystem::path root_ = folder_.Path();
};

void LoadTable(benchmark::State& state) {
    InstalledTable installed;
    for (auto _ : state) {
        // A new table each time, so no iteration starts with rows already filed.
        KeyValueInfo<std::string, BenchRewardRow> table;
        // The load routine is stepped by hand, without frames, so the frame rate does not limit
        // the result.
        auto routine = table.Init();
        while (routine->MoveNext()) std::this_thread::yield();
        // Rows are counted by key, and the keys are unique, so a full load gives exactly 100,000.
        if (table.Count() != kRows) state.SkipWithError("the table did not load every row");
    }
    SetRowsPerSecond(state);
}
// Wall time is used because the parse runs on a worker, whose work the main thread's CPU time
// would leave out.
BENCHMARK(LoadTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
