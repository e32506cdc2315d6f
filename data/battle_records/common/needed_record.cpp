/*
 * Pairs each plain record lookup with a report when the record is missing. Every function runs the
 * lookup of the same name in BattleRecords and passes the result through Need, which adds the data
 * set's name and the id for DesignFault.
 */
#include "data/battle_records/common/needed_record.h"

#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/data_sets/data_set_containers.h"
#include "data/faults/design_fault.h"
#include "foundation/short_type_name.h"

namespace BattleRecords::Needed {

namespace {

// The data set is named as its container is when the store loads it.
template <class TContainer>
const typename TContainer::Record* Need(const typename TContainer::Record* found, const std::string& id) {
    // Each container type has its own static, so the name is worked out once per data set.
    static const std::string table = ShortTypeName<TContainer>();
    return DesignFault::Found(found, table, id);
}

}  // namespace

// The BattleRecords:: prefix is required: unqualified, the name would find this very function and
// recurse without end. The container argument fixes the record type that Need accepts, so pairing
// a lookup with another kind's container does not compile.
const ActionContainerData* ActionContainer(const std::string& id) {
    return Need<ActionContainerDataInfo>(BattleRecords::ActionContainer(id), id);
}
const AreaData* Area(const std::string& id) { return Need<AreaDataInfo>(BattleRecords::Area(id), id); }
const BuffData* Buff(const std::string& id) { return Need<BuffDataInfo>(BattleRecords::Buff(id), id); }
const CharacterData* Character(const std::string& id) { return Need<CharacterInfo>(BattleRecords::Character(id), id); }
const EffectData* Effect(const std::string& id) { return Need<EffectInfo>(BattleRecords::Effect(id), id); }
const EventsData* Event(const std::string& id) { return Need<EventsDataInfo>(BattleRecords::Event(id), id); }
const GeneratorData* Generator(const std::string& id) { return Need<GeneratorDataInfo>(BattleRecords::Generator(id), id); }
const MapData* Map(const std::string& id) { return Need<MapInfo>(BattleRecords::Map(id), id); }
const MonsterData* Monster(const std::string& id) { return Need<MonsterInfo>(BattleRecords::Monster(id), id); }
const OptionData* Option(const std::string& id) { return Need<OptionDataInfo>(BattleRecords::Option(id), id); }
const ProjectileData* Projectile(const std::string& id) { return Need<ProjectileDataInfo>(BattleRecords::Projectile(id), id); }
const WaveData* Wave(const std::string& id) { return Need<WaveInfo>(BattleRecords::Wave(id), id); }
const WavePatternData* WavePattern(const std::string& id) { return Need<WavePatternInfo>(BattleRecords::WavePattern(id), id); }

}  // namespace BattleRecords::Needed
