/*
 * Drives the design data load as a frame routine and turns its outcome into report lines. Run
 * starts LoadDesignData on a scene component, then steps the loop until the shared CheckRun is
 * marked done or the time limit passes. The routine brings up the asset service before the store,
 * which writes its faults into the CheckRun while it loads. The contents are described only when
 * no error was recorded.
 */
#include "apps/qarvo-data/design_data_check.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "data/store/static_info.h"
#include "data/tables/design_data_error.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"

namespace {

// State shared by the routine and the loop that waits for it. Both hold it by shared_ptr, so it
// stays valid for the routine even if Run gives up and returns first.
struct CheckRun {
    bool done = false;
    // What stopped the load before the store could note its faults.
    std::optional<std::string> error;
    std::vector<StaticInfo::LoadFailureInfo> faults;
};

void CountLine(DesignDataReport& report, const std::string& what, size_t count, const char* unit) {
    report.Lines.push_back(what + ": " + std::to_string(count) + " " + unit);
}

// Call only after a load without errors: the sound and banned-word resources are dereferenced
// without a test.
void DescribeStore(StaticInfo& store, DesignDataReport& report) {
    for (const IKeyValueInfo* table : store.RegisteredTables()) {
        CountLine(report, "table " + table->TableName(), static_cast<size_t>(table->Count()), "rows");
    }
    store.ForEachDataSet([&](const char* container, const auto& dataSet) {
        CountLine(report, std::string("data set ") + container, dataSet.Size(), "records");
    });
    CountLine(report, "item ids", store.ItemKeys().size(), "ids");
    report.Lines.push_back("resource GameLogicInfo: loaded");
    size_t sounds = 0;
    for (const auto& [context, ids] : store.UISoundInfo->SoundList) sounds += ids.size();
    CountLine(report, "resource UISoundInfo", sounds, "sounds");
    CountLine(report, "resource banword", store.BanWordInfo->Count(), "words");
}

// "table FixedRewardInfo, key Reward_1: Verify failed, ...": where the fault is, then what it is.
// Many load messages begin with "<table>: " themselves; the table is named once.
std::string DescribeFailure(const StaticInfo::LoadFailureInfo& failure) {
    std::string where = "table " + failure.Table;
    if (failure.Key) where += ", key " + *failure.Key;
    std::string_view message = failure.Message;
    const std::string namedTable = failure.Table + ": ";
    // For table T and key K, the message "T: bad row" becomes "table T, key K: bad row".
    if (message.starts_with(namedTable)) message.remove_prefix(namedTable.size());
    return where + ": " + std::string(message);
}

std::string DescribeFailure(const std::exception& error) {
    // Only a DesignDataError carries a table and key; any other exception is reported by its text
    // alone.
    const auto* design = dynamic_cast<const DesignDataError*>(&error);
    if (design == nullptr) return error.what();
    return DescribeFailure(StaticInfo::LoadFailureInfo{design->Table(), design->Key(), design->what()});
}

platform::FrameRoutine LoadDesignData(std::shared_ptr<CheckRun> run) {
    auto service = std::make_shared<QARVO::Asset::AddressableAssetService>();
    co_yield QARVO::Asset::AssetManager::InitService(service);
    if (!service->IsInited()) {
        run->error = "the asset service could not load the content root (see the log)";
    } else {
        // The store writes through this pointer from here on, so it has to be set before InitInfo
        // and withdrawn before the CheckRun goes away.
        StaticInfo::Instance().ReportEveryFault(&run->faults);
        try {
            StaticInfo::Instance().InitInfo();
        } catch (const std::exception& error) {
            run->error = DescribeFailure(error);
        }
    }
    // A failed service or InitInfo leaves nothing to build on, so the table load is skipped, but
    // the clean-up below still runs.
    if (!run->error) {
        try {
            co_yield StaticInfo::Instance().InitExcelData();
        } catch (const std::exception& error) {
            run->error = DescribeFailure(error);
        }
    }
    // Withdrawn before done is set, so a finished run leaves no pointer into its faults behind.
    StaticInfo::Instance().ReportEveryFault(nullptr);
    run->done = true;
}

}  // namespace

DesignDataReport DesignDataCheck::Run(platform::GameLoop& loop, std::chrono::seconds limit) {
    auto run = std::make_shared<CheckRun>();
    auto& host = platform::SceneObject::Create("design data check").AddComponent<platform::Component>();
    // The lambda captures the pointer by value, giving the routine its own share of the state.
    host.StartRoutine([run] { return LoadDesignData(run); });
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!run->done && std::chrono::steady_clock::now() < giveUp) {
        // Each pass advances the loop by a fixed 1/60 second, while the limit is measured in real
        // time.
        loop.RunFrames(1, 1.0 / 60.0);
        if (!run->done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    DesignDataReport report;
    if (!run->done) {
        // The routine did not reach its own withdrawal, so the store is detached here. The
        // time-out is then the only error reported.
        StaticInfo::Instance().ReportEveryFault(nullptr);
        report.Errors.push_back("the load did not finish within " + std::to_string(limit.count()) + " seconds");
        return report;
    }
    // Collected faults come first, followed by the error that ended the load, if there was one.
    for (const auto& fault : run->faults) report.Errors.push_back(DescribeFailure(fault));
    if (run->error) report.Errors.push_back(*run->error);
    if (report.Errors.empty()) {
        try {
            DescribeStore(StaticInfo::Instance(), report);
        } catch (const std::exception& error) {
            report.Errors.push_back(error.what());
        }
    }
    return report;
}
