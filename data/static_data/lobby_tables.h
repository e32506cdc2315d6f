#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "data/keys/key_type.h"
#include "data/static_data/account_character_tables.h"
#include "data/static_data/attendance_tables.h"
#include "data/static_data/equipment_growth_tables.h"
#include "data/static_data/equipment_info.h"
#include "data/static_data/equipment_stat_tables.h"
#include "data/static_data/event_info.h"
#include "data/static_data/event_mission_tables.h"
#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/growth_fund_tables.h"
#include "data/static_data/item_tables.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/map_drop_info.h"
#include "data/static_data/monthly_fee_info.h"
#include "data/static_data/patrol_info.h"
#include "data/static_data/product_info.h"
#include "data/static_data/quest_tables.h"
#include "data/static_data/random_reward_info.h"
#include "data/static_data/season_pass_tables.h"
#include "data/static_data/stack_point_event_info.h"
#include "data/static_data/totem_info.h"
#include "data/static_data/unloaded_event_rows.h"
#include "data/tables/key_value_info.h"

// The keyed lobby tables of the design data store, reached by name (StaticInfo::Instance()
// .MapDetailInfo). Each is null until the store registers it, then filled by the store's load.
//
// Lifetime: the tables belong to the store; records and pointers to them live as long as it does.
class LobbyTables {
public:
    template <class TKey, class TValue>
    using Table = std::unique_ptr<KeyValueInfo<TKey, TValue>>;
    using TextIntKey = KeyType<std::optional<std::string>, int32_t>;

    Table<int32_t, QARVO::StaticData::AccountLevelUpInfo> AccountLevelUpInfo;
    Table<std::string, ::DailyQuestInfo> DailyQuestInfo;
    Table<std::string, ::WeeklyQuestInfo> WeeklyQuestInfo;
    Table<std::string, ::AchievementInfo> AchievementInfo;
    Table<std::string, ::GuideQuestInfo> GuideQuestInfo;
    Table<std::string, ::RaidQuestInfo> RaidQuestInfo;
    Table<std::string, QARVO::StaticData::FixedRewardInfo> FixedRewardInfo;
    Table<std::string, QARVO::StaticData::RandomRewardInfo> RandomRewardInfo;
    Table<TextIntKey, QARVO::StaticData::RandomItemSetInfo> RandomItemSetInfo;
    Table<int32_t, QARVO::StaticData::SeasonPassInfo> SeasonPassInfo;
    Table<KeyType<int32_t, int32_t>, QARVO::StaticData::SeasonPassRewardInfo> SeasonPassRewardInfo;
    Table<std::string, QARVO::StaticData::BoxInfo> BoxInfo;
    Table<std::string, QARVO::StaticData::MaterialInfo> MaterialInfo;
    Table<std::string, QARVO::StaticData::RuneInfo> RuneInfo;
    Table<std::string, QARVO::StaticData::SubStatInfo> SubStatInfo;
    Table<KeyType<std::string, ::Grade>, QARVO::StaticData::MainStatInfo> MainStatInfo;
    Table<std::string, QARVO::StaticData::PartsInfo> PartsInfo;
    Table<std::string, QARVO::StaticData::RelicInfo> RelicInfo;
    Table<int32_t, QARVO::StaticData::EquipmentLevelUpInfo> EquipmentLevelUpInfo;
    Table<::Grade, QARVO::StaticData::EquipmentMaxLevelInfo> EquipmentMaxLevelInfos;
    Table<int32_t, QARVO::StaticData::EquipmentAmplifyingInfo> EquipmentAmplifyingInfo;
    Table<std::string, QARVO::StaticData::ProductInfo> ProductInfo;
    Table<uint8_t, QARVO::StaticData::GrowthFoundInfo> GrowthFoundInfos;
    Table<KeyType<uint8_t, int32_t>, QARVO::StaticData::GrowthFoundRewardInfo> GrowthFoundRewardInfos;
    Table<int32_t, QARVO::StaticData::MonthlyFeeInfo> MonthlyFeeInfos;
    Table<int32_t, QARVO::StaticData::CharacterRankUpInfo> CharacterRankUpInfo;
    Table<int32_t, QARVO::StaticData::CharacterLevelUpInfo> CharacterLevelUpInfo;
    Table<int32_t, QARVO::StaticData::CharacterMaxLevelInfo> CharacterMaxLevelInfo;
    Table<std::string, QARVO::StaticData::EventInfo> EventInfo;
    Table<std::string, QARVO::StaticData::EventRewardInfo> EventRewardInfo;
    Table<std::string, QARVO::StaticData::AttendanceInfo> AttendanceInfo;
    Table<TextIntKey, QARVO::StaticData::AttendanceRewardSetInfo> AttendanceRewardSetInfo;
    Table<std::string, QARVO::StaticData::AchievementEventInfo> AchievementEventInfo;
    Table<std::string, QARVO::StaticData::MapDetailInfo> MapDetailInfo;
    Table<std::string, QARVO::StaticData::MapDropInfo> MapDropInfo;
    Table<TextIntKey, QARVO::StaticData::CharacterBookInfo> CharacterBookInfo;
    Table<std::string, QARVO::StaticData::CharacterAchievementInfo> CharacterAchievementInfo;
    Table<std::string, ::TotemInfo> TotemInfo;
    Table<std::string, ::PatrolInfo> PatrolInfo;

    // Declared and never registered or loaded: every lookup in them finds nothing.
    Table<std::string, QARVO::StaticData::DailyPointEventInfo> DailyPointEventInfo;
    Table<KeyType<int32_t, int32_t>, QARVO::StaticData::ExchangeEventInfo> ExchangeEventInfo;
    // Registered and loaded, unlike the two above.
    Table<KeyType<int32_t, int32_t>, QARVO::StaticData::StackPointEventInfo> StackPointEventInfo;
    Table<std::string, QARVO::StaticData::GachaEventInfo> GachaEventInfo;

    // Out of line, so that only one source compiles the tables' code (each table type brings its
    // whole load routine with it).
    LobbyTables();
    ~LobbyTables();
    LobbyTables(const LobbyTables&) = delete;
    LobbyTables& operator=(const LobbyTables&) = delete;

    // The ids of the lobby tables that name items: parts, runes, relics, boxes, materials, fixed and
    // random rewards, totems and patrol bands.
    void AddLobbyItemKeys(std::unordered_set<std::string>& keys) const;
};
