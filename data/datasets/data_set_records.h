#pragma once

#include <tuple>

#include "data/json/json_member.h"
#include "data/records/create_data_type.h"
#include "data/records/id_comment_data.h"
#include "data/records/record_hooks.h"
#include "foundation/locale/locale.h"

// The battle data-set records, one kind per data set. Each is keyed by its text Id and answers its
// kind as a constant. The battle's own members join each kind's list as the battle's records are
// built.
template <CreateDataType Kind>
class DataSetRecord : public IDCommentData {
public:
    ::CreateDataType DataType() const override { return Kind; }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(IDCommentData::JsonMembers(), std::tuple{ReadOnly("DataType", &IDCommentData::DataType)});
    }
};

// A character that is not public yet is left out of the store, and so of the item ids.
class CharacterData : public DataSetRecord<CreateDataType::Character>, public INonPublic {
public:
    bool NonPublic = false;

    bool IsNonPublic() const override { return NonPublic; }
    // The character's name, as a locale key.
    Locale GetName() const { return Locale("Data_CharacterData_" + Key() + "_Name"); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("NonPublic", &CharacterData::NonPublic)});
    }
};

class MonsterData : public DataSetRecord<CreateDataType::Monster> {};
class MapGroupData : public DataSetRecord<CreateDataType::MapGroup> {};
class MapData : public DataSetRecord<CreateDataType::Map> {};
class WaveData : public DataSetRecord<CreateDataType::Wave> {};
class WavePatternData : public DataSetRecord<CreateDataType::WavePattern> {};
class EffectData : public DataSetRecord<CreateDataType::Effect> {};
class BuffData : public DataSetRecord<CreateDataType::Buff> {};
class GeneratorData : public DataSetRecord<CreateDataType::Generator> {};
class AreaData : public DataSetRecord<CreateDataType::Area> {};
class ProjectileData : public DataSetRecord<CreateDataType::Projectile> {};
class ActionContainerData : public DataSetRecord<CreateDataType::ActionContainer> {};
class EventsData : public DataSetRecord<CreateDataType::Events> {};
class OptionData : public DataSetRecord<CreateDataType::Option> {};
