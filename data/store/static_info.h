#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/banword/ban_word_info.h"
#include "data/collections/insertion_ordered_map.h"
#include "data/datasets/data_set_records.h"
#include "data/records/i_scriptable_data.h"
#include "data/records/record_hooks.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/lobby_indexes.h"
#include "data/static_data/lobby_tables.h"
#include "data/tables/i_key_value_info.h"
#include "data/tables/key_value_info.h"
#include "foundation/singleton_for_component.h"
#include "platform/scene/frame_routine.h"

// A battle data set as the store keeps it: from record id to record, in the order the ids were first
// taken in.
template <class TRecord>
using DataSet = InsertionOrderedMap<std::string, const TRecord*>;

// The design data store: every keyed design table, the battle data sets, the item ids and derived
// indexes built after loading, the battle tuning and interface sound assets and the banned-word list.
// Start-up calls InitInfo, then runs InitExcelData to its end; from then on it is read-only. Main
// thread only; only the tables' parses run on workers.
//
// A failed load is never silent: the load routine ends with the error (which names the table, and
// the key where one record is at fault), logs it, keeps it in LoadFailure, and IsInitialized() stays
// false, so start-up can stop instead of going on with a half-filled store.
//
// Lifetime: tables, data sets and records belong to the store; references and pointers to them stay
// valid until UnInit or the store's destruction.
class StaticInfo : public SingletonForComponent<StaticInfo>, public LobbyTables, public LobbyIndexes {
public:
    struct LoadFailureInfo {
        // The table, data set or resource at fault.
        std::string Table;
        std::optional<std::string> Key;
        std::string Message;
    };

    // Out of line, so that sources using the store never compile the table types.
    StaticInfo();
    ~StaticInfo() override;

    // Empties what an earlier load left, registers the tables, takes in the data sets and loads the
    // resources. Throws DesignDataError when a data set or resource is missing or does not read.
    void InitInfo();

    // Loads every registered table, all parsing side by side, stepping each table's routine once per
    // frame; the frame after every table has finished, runs PostInit. Yield it from a frame routine; a
    // failure ends it with the error, rethrown at the yield. Ends at once, doing nothing, while another
    // load runs or after one has failed.
    platform::FrameRoutine InitExcelData();

    // The post-load step: item ids, then each table's verification and record hooks in registration
    // order, then the hooks of the data-set records. Run by the load routine.
    void PostInit();

    // True when no load is running: before the first, and after one that succeeded.
    bool IsInitialized() const { return !_initProcessing; }

    // Files every lobby table, empty, without loading anything: for tools and tests that fill the
    // tables with rows of their own.
    void RegisterTables();

    // Discards the store's contents and its scene object; the next Instance() is a fresh, empty store.
    static void UnInit();

    // Files a new, empty table in `member` and in the registration list.
    template <class TKey, class TValue>
    void Register(std::unique_ptr<KeyValueInfo<TKey, TValue>>& member) {
        member = std::make_unique<KeyValueInfo<TKey, TValue>>();
        _keyValueInfos.push_back(member.get());
        keyValueInfosByType[std::type_index(typeid(TValue))] = member.get();
    }

    const std::unordered_map<std::type_index, IKeyValueInfo*>& KeyValueInfosByType() const { return keyValueInfosByType; }
    // The registered tables, in registration order.
    const std::vector<IKeyValueInfo*>& RegisteredTables() const { return _keyValueInfos; }

    const DataSet<CharacterData>& Characters() const { return _characters; }
    const DataSet<MonsterData>& Monsters() const { return _monsters; }
    const DataSet<MapData>& Maps() const { return _maps; }
    const DataSet<WaveData>& Waves() const { return _waves; }
    const DataSet<WavePatternData>& WavePatterns() const { return _wavePatterns; }
    const DataSet<EffectData>& Effects() const { return _effects; }
    const DataSet<BuffData>& Buffs() const { return _buffs; }
    const DataSet<GeneratorData>& Generators() const { return _generators; }
    const DataSet<AreaData>& Areas() const { return _areas; }
    const DataSet<ProjectileData>& Projectiles() const { return _projectiles; }
    const DataSet<ActionContainerData>& ActionContainers() const { return _actionContainers; }
    const DataSet<EventsData>& Events() const { return _events; }
    const DataSet<OptionData>& Option() const { return _option; }

    // Calls f(containerName, dataSet) for each battle data set, in load order.
    template <class F>
    void ForEachDataSet(F&& f) const {
        VisitDataSets(*this, f);
    }

    // Every id that names an item.
    const std::unordered_set<std::string>& ItemKeys() const { return _itemKeys; }
    // Every data-set record taken in, in load order, repeated ids included.
    const std::vector<IKey<>*>& ScriptableKeyDatas() const { return _scriptableKeyDatas; }

    const std::optional<LoadFailureInfo>& LoadFailure() const { return _loadFailure; }

    // For a checker: the next loads note every fault in `faults` and go on past it (a table whose parse
    // failed is left empty, a record at fault is left out of the rest of its pass) instead of ending at
    // the first; LoadFailure() still holds the first. nullptr restores the start-up behaviour.
    void ReportEveryFault(std::vector<LoadFailureInfo>* faults) { _everyFault = faults; }

    // A data-set record left out because its design object could not be built from its JSON text.
    struct SkippedRecord {
        std::string Container;
        std::string Id;
        std::string Reason;
    };
    // Every record left out so, in load order; each was logged once when its data set was taken in.
    const std::vector<SkippedRecord>& SkippedDataSetRecords() const { return _skippedRecords; }

    std::shared_ptr<::GameLogicInfo> GameLogicInfo;
    std::shared_ptr<::UISoundInfo> UISoundInfo;
    std::unique_ptr<::BanWordInfo> BanWordInfo;

private:
    // The lobby tables in registration order, in four groups, each compiled in a source of its own:
    // every table type brings its whole load routine, and one source for all forty took 3.6 GB to
    // compile.
    void RegisterQuestAndRewardTables();
    void RegisterItemAndGearTables();
    void RegisterShopCharacterAndEventTables();
    void RegisterMapAndCollectionTables();
    void LoadDataSets();
    void LoadResources();
    void ClearContents();

    // The one list of the battle data sets, for the const and the clearing walk alike.
    template <class Self, class F>
    static void VisitDataSets(Self& self, F& f) {
        f("CharacterInfo", self._characters);
        f("MonsterInfo", self._monsters);
        f("MapInfo", self._maps);
        f("WaveInfo", self._waves);
        f("WavePatternInfo", self._wavePatterns);
        f("EffectInfo", self._effects);
        f("BuffDataInfo", self._buffs);
        f("GeneratorDataInfo", self._generators);
        f("AreaDataInfo", self._areas);
        f("ProjectileDataInfo", self._projectiles);
        f("ActionContainerDataInfo", self._actionContainers);
        f("EventsDataInfo", self._events);
        f("OptionDataInfo", self._option);
    }

    // The container asset of label "data" named after T, read whole. Throws DesignDataError.
    template <class T>
    std::unique_ptr<T> LoadInfo();
    // Takes the container's records into the data set and the record list.
    template <class TRecord>
    void InitDataInfo(DataSet<TRecord>& dataSet, IScriptableData& container, const std::string& containerName);
    template <class TContainer>
    void TakeDataSet(DataSet<typename TContainer::Record>& dataSet);

    // One pass over the table routines; answers whether every one had finished.
    bool StepTableRoutines(std::vector<std::unique_ptr<StepRoutine>>& routines);
    void FinishLoad();
    void BuildItemKeys();
    void PostInitInfos();
    void PostProcessDataSetRecords(const std::function<void(const DesignDataError&)>& report);
    [[noreturn]] void Fail(LoadFailureInfo failure);
    // Fail, unless every fault is being noted: then the fault is noted and the load goes on.
    void Fault(LoadFailureInfo failure);
    void Fault(const DesignDataError& error) { Fault(LoadFailureInfo{error.Table(), error.Key(), error.what()}); }

    std::unordered_map<std::type_index, IKeyValueInfo*> keyValueInfosByType;
    std::vector<IKeyValueInfo*> _keyValueInfos;
    std::vector<IKey<>*> _scriptableKeyDatas;
    std::vector<SkippedRecord> _skippedRecords;
    bool _initProcessing = false;
    std::optional<LoadFailureInfo> _loadFailure;
    std::vector<LoadFailureInfo>* _everyFault = nullptr;

    std::vector<std::unique_ptr<IScriptableData>> _containers;
    DataSet<CharacterData> _characters;
    DataSet<MonsterData> _monsters;
    DataSet<MapData> _maps;
    DataSet<WaveData> _waves;
    DataSet<WavePatternData> _wavePatterns;
    DataSet<EffectData> _effects;
    DataSet<BuffData> _buffs;
    DataSet<GeneratorData> _generators;
    DataSet<AreaData> _areas;
    DataSet<ProjectileData> _projectiles;
    DataSet<ActionContainerData> _actionContainers;
    DataSet<EventsData> _events;
    DataSet<OptionData> _option;

    std::unordered_set<std::string> _itemKeys;
};
