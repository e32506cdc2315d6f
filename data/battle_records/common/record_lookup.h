#pragma once

#include <string>
#include <vector>

#include "data/battle_records/events/event_action_info.h"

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

// The battle records of the design data store by id. An empty id or one that names no record finds
// nothing. The pointers stay valid while the store keeps its data (see StaticInfo).
namespace BattleRecords {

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

// The effect list of the event action of every listed event that has a record, in order; an event
// already on the walk's path (`visited`) is not followed again.
std::vector<std::string> EventEffects(const std::vector<std::string>& eventIds, VisitedEventIds& visited);

// Appends the effect ids a record kind gives when its record exists: an area's Base, Hit and Destroy
// (or Base and Hit without `withDestroy`); a projectile's Base, Hit, Destroy and Pierce; a buff's
// effect.
void AddAreaEffects(std::vector<std::string>& list, const std::string& areaId, bool withDestroy = true);
void AddProjectileEffects(std::vector<std::string>& list, const std::string& projectileId);
void AddBuffEffect(std::vector<std::string>& list, const std::string& buffId);

}  // namespace BattleRecords
