#pragma once

// The battle data-set records the design data store indexes by id, one kind per data set. They are the
// battle's own records (data/battle_records/); the store names them here and takes their
// containers in at start-up. The game data sets are listed in StaticInfo.
class CharacterData;
class MonsterData;
class MapData;
class WaveData;
class WavePatternData;
class EffectData;
class BuffData;
class GeneratorData;
class AreaData;
class ProjectileData;
class ActionContainerData;
class EventsData;
class OptionData;
class GameLogicInfo;
