/*
 * Walks every record that the store's ForEachDataSet hands out as typed JSON and reports each id
 * under a known member name that its data set lacks. Each record then goes to the CheckRecord
 * overload for its kind, which tests rules a bare id lookup cannot, and the stages come last. The
 * constructor fills the table from member name to data set that the walk reads. The current
 * container and id are kept in members, so a rule can report a fault by its text alone. Faults
 * gather in one list that Run moves out, so a Checker serves a single Run.
 */
#include "data/battle_records/checks/battle_data_set_check.h"

#include <functional>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/json/generic_json_serializer.h"
#include "data/store/static_info.h"

namespace {

using Json = nlohmann::ordered_json;

// The data set that the ids under a member name must be found in. Every record is walked in its typed
// JSON form, the embedded design objects included, so the names below cover every kind.
struct Reference {
    const char* DataSet;
    // Type-erased, so that data sets of different record types fit in one map.
    std::function<bool(const std::string&)> Exists;
};

class Checker {
public:
    explicit Checker(const StaticInfo& store) : store_(store) {
        // The returned test holds a reference to the store's data set, not a copy, so the store
        // must outlive the Checker.
        const auto in = [](const auto& dataSet) { return [&dataSet](const std::string& id) { return dataSet.Contains(id); }; };
        const Reference area{"AreaDataInfo", in(store.Areas())};
        const Reference buff{"BuffDataInfo", in(store.Buffs())};
        const Reference effect{"EffectInfo", in(store.Effects())};
        const Reference event{"EventsDataInfo", in(store.Events())};
        const Reference generator{"GeneratorDataInfo", in(store.Generators())};
        // Matching is by member name alone, at any depth and in any kind of record, so a name
        // added here must mean the same data set wherever it occurs. Id members with other names
        // go unchecked.
        references_ = {
            {"AreaId", area},
            {"ProjectileId", {"ProjectileDataInfo", in(store.Projectiles())}},
            {"GeneratorId", generator},
            {"GeneratorIds", generator},
            {"Rank_ActionId", {"ActionContainerDataInfo", in(store.ActionContainers())}},
            {"MonsterId", {"MonsterInfo", in(store.Monsters())}},
            {"ActorId", {"MonsterInfo", in(store.Monsters())}},
            {"WavePatternId", {"WavePatternInfo", in(store.WavePatterns())}},
            {"MapDataId", {"MapInfo", in(store.Maps())}},
            {"EventId", event},
            {"EventIds", event},
            {"InactiveEventIds", event},
            {"BuffId", buff},
            {"TargetBuffId", buff},
            {"AttachBuffId", buff},
            {"DetachBuffId", buff},
            {"BuffIds", buff},
            {"StartingBuffIds", buff},
            {"ConflictBuffIds", buff},
            {"BuffsToTargetWhenHit", buff},
            {"GiveBuffsWhenInside", buff},
            {"GiveBuffsToTarget", buff},
            {"EffectId", effect},
            {"StartingEffectId", effect},
            {"CutSceneEffectId", effect},
            {"TrapEffectId", effect},
            {"Base", effect},
            {"Hit", effect},
            {"Pierce", effect},
            {"Destroy", effect},
        };
    }

    std::vector<BattleDataFault> Run() {
        // The loop below cannot reach records the store left out, so their stored reasons are
        // reported first.
        for (const auto& skipped : store_.SkippedDataSetRecords()) Fault(skipped.Container, skipped.Id, skipped.Reason);
        store_.ForEachDataSet([this](const char* container, const auto& dataSet) {
            for (const auto& [id, record] : dataSet) {
                // Both must be set before the two checks, because the one-argument Fault reads
                // them.
                container_ = container;
                id_ = id;
                WalkReferences(Json::parse(GenericJsonSerializer::Serialize(*record)));
                // Overload resolution picks the rules by record type, so a data set added to
                // ForEachDataSet needs a CheckRecord overload before this compiles.
                CheckRecord(*record);
            }
        });
        CheckStages();
        // A member is not moved implicitly on return; without std::move the list would be copied.
        return std::move(faults_);
    }

private:
    void Fault(std::string container, std::string id, std::string rule, std::string kind = "data set") {
        faults_.push_back({std::move(kind), std::move(container), std::move(id), std::move(rule)});
    }
    void Fault(std::string rule) { Fault(container_, id_, std::move(rule)); }

    // Accepts a plain array or the typed form {"$type": ..., "$values": [...]}. The result points
    // into the given value; null means it is no list and is to be read as a single id.
    static const Json* ListValues(const Json& value) {
        if (value.is_array()) return &value;
        if (value.is_object() && value.contains("$values")) return &value["$values"];
        return nullptr;
    }

    void CheckIds(const std::string& member, const Json& value, const Reference& reference) {
        const auto check = [&](const Json& id) {
            if (!id.is_string()) return;
            const auto& text = id.get_ref<const std::string&>();
            // An empty id counts as naming nothing: of ["", "buff_x"], only "buff_x" is looked up.
            if (!text.empty() && !reference.Exists(text)) {
                Fault(member + " names \"" + text + "\", which has no record in " + reference.DataSet);
            }
        };
        if (const Json* list = ListValues(value)) {
            for (const Json& id : *list) check(id);
        } else {
            check(value);
        }
    }

    // The ids of every known member name, and the design objects held as JSON text.
    void WalkReferences(const Json& value) {
        if (value.is_array()) {
            for (const Json& element : value) WalkReferences(element);
            return;
        }
        if (!value.is_object()) return;
        for (const auto& [name, member] : value.items()) {
            // A known name ends the descent: its value is read as an id or a list of ids and not
            // walked further.
            if (const auto found = references_.find(name); found != references_.end()) {
                CheckIds(name, member, found->second);
            } else if (name.ends_with("Json") && member.is_string() && !member.get_ref<const std::string&>().empty()) {
                // With exceptions off, text that does not parse comes back discarded and is passed
                // over. Parsed text is walked like any other value, so JSON text nested inside it
                // is followed too.
                const auto parsed = Json::parse(member.get_ref<const std::string&>(), nullptr, false);
                if (!parsed.is_discarded()) WalkReferences(parsed);
            } else {
                WalkReferences(member);
            }
        }
    }

    // The info is passed by dereferencing the record's design object, which relies on the store
    // leaving out records whose object could not be built.
    template <class TInfo>
    void CheckOwnId(const TInfo& info) {
        if (info.Id != id_) Fault("the design object's Id \"" + info.Id + "\" differs from the record's");
    }

    void CheckRecord(const CharacterData& character) {
        // The battle indexes the skill lists by rank step for every rank a character can reach.
        const auto steps = static_cast<size_t>((CharacterData::MAX_RANK + 2) / 3 + 1);
        if (character.RankSkills.size() < steps) {
            Fault("RankSkills holds " + std::to_string(character.RankSkills.size()) + " entries, fewer than the " +
                  std::to_string(steps) + " the ranks up to " + std::to_string(CharacterData::MAX_RANK) + " need");
        }
        // This division rounds down, so a MAX_RANK of 5 would need 5 / 3 + 1 = 2 entries. An empty
        // list is accepted; only one that is started but too short is a fault.
        const auto ultSteps = static_cast<size_t>(CharacterData::MAX_RANK / 3 + 1);
        if (!character.RankUltSkills.empty() && character.RankUltSkills.size() < ultSteps) {
            Fault("RankUltSkills holds " + std::to_string(character.RankUltSkills.size()) + " entries, fewer than the " +
                  std::to_string(ultSteps) + " the ranks up to " + std::to_string(CharacterData::MAX_RANK) + " need");
        }
    }

    void CheckRecord(const MapData& map) {
        if (map.SpawnPoses.size() < MapData::kSpawnPositions) {
            Fault("SpawnPoses holds " + std::to_string(map.SpawnPoses.size()) + " positions, fewer than 4");
        }
        if (map.Tiles.size() < 2) Fault("Tiles holds fewer than 2 path tiles");
    }

    void CheckRecord(const WaveData& wave) {
        // Every other type falls through to the endless rules, so a new wave type would be
        // required to have InfinityInfo.
        if (wave.WaveInfoType == WaveInfoType::Noraml) {
            if (wave.MonsterWaveInfos.empty()) Fault("a normal stage without monster waves cannot be played");
            for (size_t index = 0; index < wave.MonsterWaveInfos.size(); ++index) {
                if (wave.MonsterWaveInfos[index].BigWaveInfos.empty()) Fault("monster wave " + std::to_string(index) + " has no big wave");
            }
            return;
        }
        // The order matters: the pointer is tested before it is followed, and the list before
        // front(). Only the first wave list is examined.
        const bool playable = wave.InfinityInfo && !wave.InfinityInfo->BigWaveInfoLists.empty() &&
                              !wave.InfinityInfo->BigWaveInfoLists.front().BigWaveInfos.empty();
        if (!playable) Fault("an endless stage needs a first wave list with a big wave");
    }

    void CheckRecord(const WavePatternData& pattern) {
        if (pattern.SpawnPosTypes.empty()) Fault("SpawnPosTypes is empty");
        if (pattern.Count < 1) Fault("Count is below 1");
    }

    void CheckRecord(const EventsData& event) {
        CheckOwnId(*event.EventInfo);
        // Tested separately, so an event that lacks both gets two faults.
        if (!event.EventInfo->EventTriggerInfo) Fault("the event has no trigger");
        if (!event.EventInfo->EventActionInfo) Fault("the event has no action");
    }

    void CheckRecord(const OptionData& option) {
        CheckOwnId(*option.OptionInfo);
        // The cast gives null for other option kinds, which have no event to require.
        const auto* addEvent = dynamic_cast<const AddEventOption*>(option.OptionInfo.get());
        if (addEvent != nullptr && !addEvent->EventInfo) Fault("an event card without its event");
    }

    void CheckRecord(const BuffData& buff) { CheckOwnId(*buff.BuffInfo); }
    void CheckRecord(const AreaData& area) { CheckOwnId(*area.AreaInfo); }
    void CheckRecord(const ProjectileData& projectile) { CheckOwnId(*projectile.ProjectileInfo); }
    void CheckRecord(const GeneratorData& generator) { CheckOwnId(*generator.GeneratorInfo); }
    void CheckRecord(const ActionContainerData& skill) { CheckOwnId(*skill.ActionContainerInfo); }
    // No rules of their own, but the overloads must exist for Run to compile; the ids in these
    // records are still checked by the walk.
    void CheckRecord(const MonsterData&) {}
    void CheckRecord(const EffectData&) {}

    void CheckStages() {
        // Without the stage table there is nothing to compare, and that is not reported here.
        if (!store_.MapDetailInfo) return;
        for (const auto& stage : store_.MapDetailInfo->GetList()) {
            // Unlike in CheckIds, an empty WaveId is not excused but looked up like any other.
            if (!store_.Waves().Contains(stage.WaveId)) {
                Fault("MapDetailInfo", stage.Id.value_or(""), "WaveId names \"" + stage.WaveId + "\", which has no record in WaveInfo",
                      "table");
            }
        }
    }

    const StaticInfo& store_;
    std::unordered_map<std::string, Reference> references_;
    std::vector<BattleDataFault> faults_;
    std::string container_;
    std::string id_;
};

}  // namespace

std::vector<BattleDataFault> BattleDataSetCheck::Run(const StaticInfo& store) { return Checker(store).Run(); }
