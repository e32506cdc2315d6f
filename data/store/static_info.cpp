/*
 * Loads the design data store in two stages. InitInfo empties the store, registers the tables and
 * reads data sets and resources in one go; InitExcelData then steps the table routines frame by
 * frame and ends with PostInit, which checks and links the rows. Errors caught on the way go to
 * Fault, which throws or, when a fault list is set, notes them and lets the load continue.
 */
#include "data/store/static_info.h"

#include <exception>
#include <utility>

#include "data/records/id_comment_data.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/table_reader/table_text_fault.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"

namespace {

// A table whose text stops being JSON is named with the row where it stops, and that row's Id as the
// key: the text is read again from the asset cache, which still holds it.
StaticInfo::LoadFailureInfo NamingTheRowOfABrokenText(const DesignDataError& error, const std::string& table) {
    StaticInfo::LoadFailureInfo failure{error.Table(), error.Key(), error.what()};
    const std::string prefix = table + ": ";
    // Only a failure without a key whose message starts with the table's name is refined; others
    // are returned unchanged.
    if (failure.Key || failure.Message.rfind(prefix, 0) != 0) return failure;
    const auto text = QARVO::Asset::AssetManager::Load<platform::TextAsset>(QARVO::Asset::LabelType::excel, table);
    if (!text) return failure;
    const TableTextFault fault = LocateTableTextFault(text->Text());
    if (!fault.Found || !fault.Row) return failure;
    failure.Key = fault.Id;
    // Puts the place between table name and reason: "T: bad" becomes "T", the described place,
    // then ": bad".
    failure.Message = table + fault.Describe() + ": " + failure.Message.substr(prefix.size());
    return failure;
}

}  // namespace

StaticInfo::StaticInfo() = default;
StaticInfo::~StaticInfo() = default;

void StaticInfo::InitInfo() {
    // A second load must not keep records of the first: data sets are refilled from empty.
    ClearContents();
    Owner().KeepAcrossSceneLoads();
    RegisterTables();
    // Data sets and resources have separate try blocks so that, with a fault list set, a failed
    // data set does not keep the resources from loading.
    try {
        LoadDataSets();
    } catch (const DesignDataError& error) {
        Fault(error);
    }
    try {
        LoadResources();
    } catch (const DesignDataError& error) {
        Fault(error);
    }
}

platform::FrameRoutine StaticInfo::InitExcelData() {
    // The flag also stays set after a load that threw. InitInfo does not reset it; UnInit does.
    if (_initProcessing) co_return;
    _initProcessing = true;
    std::vector<std::unique_ptr<StepRoutine>> routines;
    routines.reserve(_keyValueInfos.size());
    // Entry i belongs to table i of the registration list. StepTableRoutines uses that index to
    // name the table at fault, so entries must not be erased or reordered.
    for (IKeyValueInfo* table : _keyValueInfos) routines.push_back(table->Init());
    while (true) {
        const bool complete = StepTableRoutines(routines);
        co_yield platform::WaitNextFrame{};
        if (complete) {
            FinishLoad();
            co_return;
        }
    }
}

bool StaticInfo::StepTableRoutines(std::vector<std::unique_ptr<StepRoutine>>& routines) {
    bool complete = true;
    for (size_t i = 0; i < routines.size(); ++i) {
        if (!routines[i]) continue;
        try {
            // Finished routines stay in the list and are stepped again while others run, so
            // MoveNext must keep answering false after its end.
            if (routines[i]->MoveNext()) complete = false;
        } catch (const DesignDataError& error) {
            // Dropped before Fault, which may throw. If it returns, the empty entry is skipped
            // from then on and counts as finished.
            routines[i].reset();
            Fault(NamingTheRowOfABrokenText(error, _keyValueInfos[i]->TableName()));
        } catch (const std::exception& error) {
            routines[i].reset();
            Fault(LoadFailureInfo{_keyValueInfos[i]->TableName(), std::nullopt, error.what()});
        }
    }
    return complete;
}

void StaticInfo::FinishLoad() {
    try {
        PostInit();
    } catch (const DesignDataError& error) {
        Fault(error);
    } catch (const std::exception& error) {
        Fault(LoadFailureInfo{"PostInit", std::nullopt, error.what()});
    }
    // Not reached when Fault throws, so the store stays uninitialized. With a fault list set, it
    // is reached even after faults.
    _initProcessing = false;
}

void StaticInfo::PostInit() {
    // Item ids come first so that rows can ask IsItemKey while being verified; the lobby indexes
    // come last, over rows already linked.
    BuildItemKeys();
    PostInitInfos();
    BuildLobbyIndexes(*this);
}

void StaticInfo::BuildItemKeys() {
    _itemKeys.clear();
    for (const std::string& id : _characters.Keys()) _itemKeys.insert(id);
    AddLobbyItemKeys(_itemKeys);
}

void StaticInfo::RegisterTables() {
    RegisterQuestAndRewardTables();
    RegisterItemAndGearTables();
    RegisterShopCharacterAndEventTables();
    RegisterMapAndCollectionTables();
}

void StaticInfo::PostInitInfos() {
    // Both ways handle tables before data-set records; without a fault list the first error ends
    // the pass.
    if (_everyFault == nullptr) {
        for (IKeyValueInfo* table : _keyValueInfos) table->PostInit();
        PostProcessDataSetRecords([](const DesignDataError& error) { throw error; });
        return;
    }
    const auto note = [this](const DesignDataError& error) { Fault(error); };
    for (IKeyValueInfo* table : _keyValueInfos) table->PostInitReportingEach(note);
    PostProcessDataSetRecords(note);
}

void StaticInfo::PostProcessDataSetRecords(const std::function<void(const DesignDataError&)>& report) {
    for (IKey<>* record : _scriptableKeyDatas) {
        try {
            // Both hooks are optional, as a record lacking the interface casts to null. If
            // PostProcess throws, that record's PeriodInit is skipped.
            if (auto* processable = dynamic_cast<IPostProcessable*>(record)) processable->PostProcess();
            if (auto* dated = dynamic_cast<IHasPeriod*>(record)) dated->PeriodInit();
        } catch (const std::exception& error) {
            const auto* data = dynamic_cast<const IDCommentData*>(record);
            const std::string kind = data ? platform::EnumToString(data->DataType()) + "Data" : "data set";
            std::optional<std::string> key = data && data->Id ? data->Id : std::nullopt;
            report(DesignDataError(kind, key, "Post-process failed, " + kind + ", Key : " + key.value_or("") + ", Log : " + error.what()));
        }
    }
}

void StaticInfo::Fault(LoadFailureInfo failure) {
    // Fail does not return, so the lines below run only with a fault list set.
    if (_everyFault == nullptr) Fail(std::move(failure));
    platform::Log::Error("Design data load failed: " + failure.Message);
    if (!_loadFailure) _loadFailure = failure;
    _everyFault->push_back(std::move(failure));
}

void StaticInfo::Fail(LoadFailureInfo failure) {
    platform::Log::Error("Design data load failed: " + failure.Message);
    // Copied, because the throw below moves parts out of failure.
    _loadFailure = failure;
    throw DesignDataError(std::move(failure.Table), std::move(failure.Key), failure.Message);
}

void StaticInfo::ClearContents() {
    // The indexes point into the tables' rows, which the next registration replaces.
    static_cast<LobbyIndexes&>(*this) = LobbyIndexes{};
    keyValueInfosByType.clear();
    _keyValueInfos.clear();
    _scriptableKeyDatas.clear();
    _skippedRecords.clear();
    // The list given to ReportEveryFault is kept, since it applies to the loads that follow.
    _loadFailure.reset();
    auto clear = [](const char*, auto& dataSet) { dataSet.Clear(); };
    VisitDataSets(*this, clear);
    // Released only after the data sets and the record list, which hold plain pointers to the
    // containers' records, are empty.
    _containers.clear();
    _itemKeys.clear();
    GameLogicInfo.reset();
    UISoundInfo.reset();
    BanWordInfo.reset();
}

void StaticInfo::UnInit() {
    if (!platform::GameLoop::Exists()) return;
    // Searches the scenes instead of calling Instance(), which could create a new store just to
    // discard it.
    for (StaticInfo* store : platform::GameLoop::Current().GetSceneManager().FindAll<StaticInfo>()) {
        store->ClearContents();
        store->_initProcessing = false;
        platform::Destroy(store->Owner());
    }
}
