// The battle data sets and the packed design resources, each read the way start-up reads it: the store takes in
// every data set from the asset cache, then runs its post-load step. The first line names the data set's
// container or the resource ("GameLogicInfo", "UISoundInfo"); the other data sets are the shipped ones.
// Seeds: content/data/*.asset {name}
// Seeds: tests/player/fixture/design/data/*.asset {name}
// Seeds: content/Resources/*.asset {name}
// Every run reads the whole design store again (tens of milliseconds under the sanitizers), so the smoke run
// takes a quarter of the usual budget here; scripts/fuzz-run has no such limit.
// Smoke runs: 5000
#include <string>
#include <vector>

#include "data/battle_records/tuning/game_logic_info.h"
#include "data/json/json_document.h"
#include "data/resources/ui_sound_info.h"
#include "support/design_store.h"
#include "support/fuzz_input.h"

namespace {

const std::vector<std::string> kResources{"GameLogicInfo", "UISoundInfo"};

const std::vector<std::string>& Names() {
    static const auto names = [] {
        std::vector<std::string> all(kResources);
        auto add = [&all](const char* container, const auto&) { all.push_back(container); };
        fuzz::DesignStore::Shared().Store().ForEachDataSet(add);
        return all;
    }();
    return names;
}

// What the store does with each resource's text.
void ReadResource(size_t index, std::string_view text) {
    if (index == 0) return static_cast<void>(ReadJsonDocument<::GameLogicInfo>(text));
    ReadJsonDocument<::UISoundInfo>(text).MakeUISoundList();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Names();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzz::SplitFirstLine(fuzz::Bytes(data, size));
    const size_t index = fuzz::PickByName(input.name, Names());
    if (index < kResources.size()) {
        fuzz::ExpectCleanRead([&] { ReadResource(index, input.body); });
        return 0;
    }
    auto& design = fuzz::DesignStore::Shared();
    design.WithAsset(design.Service().Datas, Names()[index], input.body, [&] {
        fuzz::ExpectCleanRead([&] {
            design.Store().InitInfo();
            design.Store().PostInit();
        });
    });
    return 0;
}
