#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "data/static_data/lobby_tables.h"

// The indexes the design data store derives from the lobby tables once they have loaded and been
// post-processed. Each is rebuilt from scratch from its table in load order; a grouping keeps its
// groups in the order their keys first occur, and an ordering is a stable ascending sort.
//
// Lifetime: the indexes point at records of the store's tables and are valid as long as they are.
class LobbyIndexes {
public:
    template <class K, class V>
    using Index = InsertionOrderedMap<K, V>;
    template <class T>
    using Rows = std::vector<const T*>;

    const Index<std::string, Rows<QARVO::StaticData::RandomItemSetInfo>>& RandomItemSetInfos() const { return _randomItemSetInfos; }
    const Index<std::string, Rows<QARVO::StaticData::EventRewardInfo>>& EventRewardInfos() const { return _eventRewardInfos; }
    const Index<std::string, Rows<QARVO::StaticData::AchievementEventInfo>>& AchievementEventInfos() const {
        return _achievementEventInfos;
    }
    // Per group, its stages by world-map column, columns ascending.
    const Index<MapGroupType, Index<int32_t, Rows<QARVO::StaticData::MapDetailInfo>>>& SortedMapsByGroupType() const {
        return _sortedMapsByGroupType;
    }
    const Index<::Grade, Rows<QARVO::StaticData::SubStatInfo>>& RandomRuneSubStatInfo() const { return _randomRuneSubStatInfo; }
    const Index<std::string, Index<::Grade, const QARVO::StaticData::MainStatInfo*>>& MainStatInfos() const { return _mainStatInfos; }
    const Index<uint8_t, Index<int32_t, const QARVO::StaticData::GrowthFoundRewardInfo*>>& GrowthFoundRewardInfoDic() const {
        return _growthFoundRewardInfoDic;
    }
    const Index<std::string, Rows<QARVO::StaticData::CharacterBookInfo>>& CharacterBookInfos() const { return _characterBookInfos; }
    const Index<MapGroupType, Rows<::RaidQuestInfo>>& RaidQuestInfos() const { return _raidQuestInfos; }
    // Daily, weekly and achievement quests by id.
    const Index<std::string, const ::AbstractQuestInfo*>& MissionInfos() const { return _missionInfos; }
    // Daily and weekly quests by id.
    const Index<std::string, const ::QuestInfo*>& ResetQuestInfos() const { return _resetQuestInfos; }

    // Builds every index, then gives the attendance rows their day rewards. Throws DesignDataError
    // for a row without the id it is grouped by and for a mission id met twice among the daily,
    // weekly and achievement quests.
    void BuildLobbyIndexes(LobbyTables& tables);

private:
    void MakeRandomItemSet(const LobbyTables& tables);
    void BuildEventIndexes(const LobbyTables& tables);
    void BuildMapAndRuneIndexes(const LobbyTables& tables);
    void BuildGrowthIndexes(const LobbyTables& tables);
    void BuildMissionIndexes(const LobbyTables& tables);

    Index<MapGroupType, Index<int32_t, Rows<QARVO::StaticData::MapDetailInfo>>> _sortedMapsByGroupType;
    Index<std::string, const ::AbstractQuestInfo*> _missionInfos;
    Index<std::string, const ::QuestInfo*> _resetQuestInfos;
    Index<std::string, Rows<QARVO::StaticData::EventRewardInfo>> _eventRewardInfos;
    Index<std::string, Rows<QARVO::StaticData::AchievementEventInfo>> _achievementEventInfos;
    Index<std::string, Rows<QARVO::StaticData::RandomItemSetInfo>> _randomItemSetInfos;
    Index<::Grade, Rows<QARVO::StaticData::SubStatInfo>> _randomRuneSubStatInfo;
    Index<std::string, Index<::Grade, const QARVO::StaticData::MainStatInfo*>> _mainStatInfos;
    Index<uint8_t, Index<int32_t, const QARVO::StaticData::GrowthFoundRewardInfo*>> _growthFoundRewardInfoDic;
    Index<std::string, Rows<QARVO::StaticData::CharacterBookInfo>> _characterBookInfos;
    Index<MapGroupType, Rows<::RaidQuestInfo>> _raidQuestInfos;
};
