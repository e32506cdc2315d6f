#pragma once

#include <string>

class ActionContainerData;
class AreaData;
class BuffData;
class CharacterData;
class EffectData;
class EventsData;
class GeneratorData;
class MapData;
class MonsterData;
class OptionData;
class ProjectileData;
class WaveData;
class WavePatternData;

// The battle record lookups (see record_lookup.h) for a record the caller needs: a non-empty id that names no
// record is reported once, with its data set and id (see DesignFault), before the caller falls back on
// finding nothing. A lookup that only asks whether a record exists uses record_lookup.h.
namespace BattleRecords::Needed {

const ActionContainerData* ActionContainer(const std::string& id);
const AreaData* Area(const std::string& id);
const BuffData* Buff(const std::string& id);
const CharacterData* Character(const std::string& id);
const EffectData* Effect(const std::string& id);
const EventsData* Event(const std::string& id);
const GeneratorData* Generator(const std::string& id);
const MapData* Map(const std::string& id);
const MonsterData* Monster(const std::string& id);
const OptionData* Option(const std::string& id);
const ProjectileData* Projectile(const std::string& id);
const WaveData* Wave(const std::string& id);
const WavePatternData* WavePattern(const std::string& id);

}  // namespace BattleRecords::Needed
