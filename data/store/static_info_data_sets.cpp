/*
 * Loads the store's JSON data assets and files their records by id in its data sets. LoadDataSets
 * takes one container type at a time: LoadInfo reads the asset, TakeDataSet hands the container to
 * _containers, and InitDataInfo files plain pointers to its records, which stay valid only while
 * _containers holds it. LoadResources reads the resources that have no keyed records.
 */
#include <exception>
#include <string>

#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/json/json_document.h"
#include "data/store/static_info.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/short_type_name.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"

namespace {

// A data asset of the packed resources, read whole. Throws DesignDataError.
template <class T>
std::shared_ptr<T> LoadResource(const std::string& path) {
    auto asset = platform::Resources::Shared().Load<platform::DataAsset>(path);
    if (!asset) throw DesignDataError(path, std::nullopt, "Resource load failed : " + path);
    auto resource = std::make_shared<T>();
    try {
        ReadJsonDocument(asset->Text(), *resource);
    } catch (const JsonReadError& error) {
        throw DesignDataError(path, std::nullopt, path + ": " + error.what());
    }
    return resource;
}

}  // namespace

// The asset is found by the container type's short name, so renaming the type changes which asset
// is loaded.
template <class T>
std::unique_ptr<T> StaticInfo::LoadInfo() {
    const std::string name = ShortTypeName<T>();
    auto asset = QARVO::Asset::AssetManager::Load<platform::DataAsset>(QARVO::Asset::LabelType::data, name);
    if (!asset) throw DesignDataError(name, std::nullopt, "Resource load failed : " + name);
    auto container = std::make_unique<T>();
    try {
        ReadJsonDocument(asset->Text(), *container);
    } catch (const JsonReadError& error) {
        throw DesignDataError(name, std::nullopt, name + ": " + error.what());
    }
    return container;
}

template <class TRecord>
void StaticInfo::InitDataInfo(DataSet<TRecord>& dataSet, IScriptableData& container, const std::string& containerName) {
    size_t index = 0;
    for (IdKey* entry : container.GetDatas()) {
        // Counted before the filters below, so a message gives the entry's place in GetDatas: with
        // entry 0 hidden, a failing key in entry 1 is reported as "record 1".
        const size_t position = index++;
        // A null entry or one of another type casts to null and is passed over without a note.
        auto* record = dynamic_cast<TRecord*>(entry);
        if (record == nullptr) continue;
        // Tested before Key() is called, so a hidden record without a usable key raises no fault.
        if (const auto* hidden = dynamic_cast<const INonPublic*>(record); hidden != nullptr && hidden->IsNonPublic()) continue;
        std::string id;
        try {
            id = record->Key();
        } catch (const std::exception& error) {
            throw DesignDataError(containerName, std::nullopt,
                                  containerName + ": record " + std::to_string(position) + ": " + error.what());
        }
        // A record without its design object counts as absent, so no reader meets one.
        if (const auto* live = dynamic_cast<const ILiveObjectRecord*>(record)) {
            if (auto fault = live->LiveObjectFault()) {
                platform::Log::Warning(containerName + ", record " + id + ": left out, " + *fault);
                // The warning above must come first, since the fault's text is moved away here.
                _skippedRecords.push_back({containerName, id, std::move(*fault)});
                continue;
            }
        }
        _scriptableKeyDatas.push_back(record);
        dataSet.Set(id, record);
    }
}

template <class TContainer>
void StaticInfo::TakeDataSet(DataSet<typename TContainer::Record>& dataSet) {
    // When every fault is noted, a data set at fault is one fault and the others still load. The container
    // is kept before its records are filed, so the records filed before a fault stay valid.
    try {
        auto container = LoadInfo<TContainer>();
        // The reference is taken before the move empties container; the object itself stays at its
        // address.
        IScriptableData& held = *container;
        _containers.push_back(std::move(container));
        InitDataInfo(dataSet, held, ShortTypeName<TContainer>());
    } catch (const DesignDataError& error) {
        // Without a fault list the first fault ends LoadDataSets: if the monsters fail, the
        // characters are already filed, but the maps and later sets are not loaded.
        if (_everyFault == nullptr) throw;
        Fault(error);
    }
}

void StaticInfo::LoadDataSets() {
    TakeDataSet<CharacterInfo>(_characters);
    TakeDataSet<MonsterInfo>(_monsters);
    TakeDataSet<MapInfo>(_maps);
    TakeDataSet<WaveInfo>(_waves);
    TakeDataSet<WavePatternInfo>(_wavePatterns);
    TakeDataSet<EffectInfo>(_effects);
    TakeDataSet<BuffDataInfo>(_buffs);
    TakeDataSet<GeneratorDataInfo>(_generators);
    TakeDataSet<AreaDataInfo>(_areas);
    TakeDataSet<ProjectileDataInfo>(_projectiles);
    TakeDataSet<ActionContainerDataInfo>(_actionContainers);
    TakeDataSet<EventsDataInfo>(_events);
    TakeDataSet<OptionDataInfo>(_option);
}

void StaticInfo::LoadResources() {
    // The leading :: picks the type, because the plain name means the member here. Faults from
    // these loads leave the function even when _everyFault is set.
    GameLogicInfo = LoadResource<::GameLogicInfo>("GameLogicInfo");
    UISoundInfo = LoadResource<::UISoundInfo>("UISoundInfo");
    UISoundInfo->MakeUISoundList();
    BanWordInfo = std::make_unique<::BanWordInfo>();
}
