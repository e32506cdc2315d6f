/*
 * Turns the loaded lobby tables into lookup indexes, with rows grouped by an id, type, page or
 * grade and sorted where their order matters. The indexes hold pointers to the table rows, not
 * copies, so the tables must outlive them and keep their rows in place. BuildLobbyIndexes runs the
 * builders, and each index is replaced or cleared before it is filled, so a rebuild does not mix
 * old rows with new ones. A missing table gives an empty index, while a row without a grouping id,
 * a set that cannot be drawn from or a repeated mission id ends the build with a DesignDataError.
 */
#include "data/static_data/lobby_indexes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/tables/design_data_error.h"

using namespace QARVO::StaticData;

namespace {

template <class T>
using Rows = LobbyIndexes::Rows<T>;
template <class K, class V>
using Index = LobbyIndexes::Index<K, V>;

// The text a row is grouped by; a row without it cannot be filed.
const std::string& GroupingId(const std::optional<std::string>& id, const std::string& table) {
    if (!id) throw DesignDataError(table, std::nullopt, table + ": a row has no id to be grouped by");
    return *id;
}

// The rows of a table grouped by `keyOf`, each group in table order.
template <class K, class TKey, class TValue, class KeyOf>
Index<K, Rows<TValue>> Group(const LobbyTables::Table<TKey, TValue>& table, KeyOf keyOf) {
    Index<K, Rows<TValue>> groups;
    if (!table) return groups;
    for (const TValue& row : table->GetList()) groups.GetOrAdd(keyOf(row)).push_back(&row);
    return groups;
}

// The rows of a table grouped by `keyOf`, each group stably sorted by `orderOf`.
template <class K, class TKey, class TValue, class KeyOf, class OrderOf>
Index<K, Rows<TValue>> GroupAndOrder(const LobbyTables::Table<TKey, TValue>& table, KeyOf keyOf, OrderOf orderOf) {
    Index<K, Rows<TValue>> groups = Group<K>(table, keyOf);
    for (auto& [key, group] : groups) {
        // A stable sort keeps rows with equal order values in table order, which the stage columns
        // rely on.
        std::stable_sort(group.begin(), group.end(), [&](const TValue* left, const TValue* right) { return orderOf(*left) < orderOf(*right); });
    }
    return groups;
}

// A group's rows by their own unique key, in ascending key order.
template <class K, class TValue, class KeyOf>
Index<K, const TValue*> Keyed(const Rows<TValue>& group, KeyOf keyOf) {
    Index<K, const TValue*> keyed;
    // Nothing is sorted here: the callers pass groups already ordered by the same key. The result
    // of Add is not tested, since uniqueness is expected from the tables, whose rows are keyed by
    // Id and Grade or by Page and Level.
    for (const TValue* row : group) keyed.Add(keyOf(*row), row);
    return keyed;
}

template <class TValue>
void AddMission(Index<std::string, const TValue*>& index, const std::string& id, const TValue* quest, const std::string& table) {
    // Add returns false when the id is already filed, so a repeat stops the build instead of
    // hiding one of the two missions.
    if (!index.Add(id, quest)) {
        throw DesignDataError(table, id, "PostInit failed, " + table + ", Key : " + id + ", Log : the mission id is used twice");
    }
}

}  // namespace

// A throw part way leaves the indexes built so far new and the later ones as they were.
void LobbyIndexes::BuildLobbyIndexes(LobbyTables& tables) {
    MakeRandomItemSet(tables);
    BuildEventIndexes(tables);
    BuildMapAndRuneIndexes(tables);
    // BuildMissionIndexes only adds to these two. Without the clearing, a second build would meet
    // its own ids from the first and throw.
    _missionInfos.Clear();
    _resetQuestInfos.Clear();
    BuildGrowthIndexes(tables);
    BuildMissionIndexes(tables);
    // The rewards are computed from both tables together, so the step is skipped when either is
    // absent.
    if (tables.AttendanceInfo && tables.AttendanceRewardSetInfo) {
        AttendanceInfo::ComputeRewards(*tables.AttendanceInfo, *tables.AttendanceRewardSetInfo);
    }
}

void LobbyIndexes::MakeRandomItemSet(const LobbyTables& tables) {
    _randomItemSetInfos = GroupAndOrder<std::string>(
        tables.RandomItemSetInfo, [](const RandomItemSetInfo& row) { return GroupingId(row.RandomItemSetId(), "RandomItemSetInfo"); },
        [](const RandomItemSetInfo& row) { return row.SubId(); });
    // A draw picks a row in proportion to its weight, so a set whose weights total nothing (or
    // are no number) could never be drawn from.
    for (const auto& [setId, rows] : _randomItemSetInfos) {
        double total = 0;
        for (const RandomItemSetInfo* row : rows) total += row->Probability;
        // Written as a negated comparison so that a NaN total, which compares false with
        // everything, is refused too; isfinite catches infinity. Weights 1 and 3 total 4 and pass,
        // while 0 and 0 total 0 and throw.
        if (!(total > 0) || !std::isfinite(total)) {
            throw DesignDataError("RandomItemSetInfo", setId,
                                  "RandomItemSetInfo: the set " + setId + " has no positive total Probability to draw by");
        }
    }
}

void LobbyIndexes::BuildEventIndexes(const LobbyTables& tables) {
    // Rewards at 30, 10 and 20 points are listed as 10, 20, 30. EventId is a plain string, so a
    // row with an empty one is grouped under the empty id instead of throwing.
    _eventRewardInfos = GroupAndOrder<std::string>(
        tables.EventRewardInfo, [](const EventRewardInfo& row) { return row.EventId; },
        [](const EventRewardInfo& row) { return row.ProgressValue; });
    _achievementEventInfos = GroupAndOrder<std::string>(
        tables.AchievementEventInfo, [](const AchievementEventInfo& row) { return row.EventId; },
        [](const AchievementEventInfo& row) { return row.Count; });
}

void LobbyIndexes::BuildMapAndRuneIndexes(const LobbyTables& tables) {
    _sortedMapsByGroupType.Clear();
    // Sorting by column first means the columns below are added in ascending order. Stages A in
    // column 2, B in column 1 and C in column 2 become column 1 with B, then column 2 with A and
    // C.
    const auto groups = GroupAndOrder<MapGroupType>(
        tables.MapDetailInfo, [](const MapDetailInfo& row) { return row.GroupType; },
        [](const MapDetailInfo& row) { return row.MapUI.Column; });
    for (const auto& [group, stages] : groups) {
        Index<int32_t, Rows<MapDetailInfo>> columns;
        for (const MapDetailInfo* stage : stages) columns.GetOrAdd(stage->MapUI.Column).push_back(stage);
        _sortedMapsByGroupType.Add(group, std::move(columns));
    }
    // Cleared before the table test, so a missing table leaves no rows of an earlier build.
    _randomRuneSubStatInfo.Clear();
    if (!tables.SubStatInfo) return;
    for (const SubStatInfo& row : tables.SubStatInfo->GetList()) {
        if (row.ItemType == ::ItemType::Rune) _randomRuneSubStatInfo.GetOrAdd(row.Grade).push_back(&row);
    }
}

void LobbyIndexes::BuildGrowthIndexes(const LobbyTables& tables) {
    _mainStatInfos.Clear();
    // A temporary grouping by id, sorted by grade; the loop turns each group into a grade lookup,
    // so a main stat is found by id and then by grade.
    const auto mainStats = GroupAndOrder<std::string>(
        tables.MainStatInfo, [](const MainStatInfo& row) { return row.Id; }, [](const MainStatInfo& row) { return row.Grade; });
    for (const auto& [id, rows] : mainStats) {
        _mainStatInfos.Add(id, Keyed<::Grade, MainStatInfo>(rows, [](const MainStatInfo& row) { return row.Grade; }));
    }
    _growthFoundRewardInfoDic.Clear();
    // The same two steps for the growth fund: page 1 with rows for levels 20 and 10 becomes a
    // lookup under page 1 listing level 10, then 20.
    const auto pages = GroupAndOrder<uint8_t>(
        tables.GrowthFoundRewardInfos, [](const GrowthFoundRewardInfo& row) { return row.Page; },
        [](const GrowthFoundRewardInfo& row) { return row.Level; });
    for (const auto& [page, rows] : pages) {
        _growthFoundRewardInfoDic.Add(page, Keyed<int32_t, GrowthFoundRewardInfo>(rows, [](const GrowthFoundRewardInfo& row) { return row.Level; }));
    }
    _characterBookInfos = GroupAndOrder<std::string>(
        tables.CharacterBookInfo, [](const CharacterBookInfo& row) { return GroupingId(row.CharacterId(), "CharacterBookInfo"); },
        [](const CharacterBookInfo& row) { return row.Rank(); });
    // Grouped without sorting, so raid quests stay in table order within each group type.
    _raidQuestInfos = Group<MapGroupType>(tables.RaidQuestInfo, [](const ::RaidQuestInfo& row) { return row.GroupType; });
}

void LobbyIndexes::BuildMissionIndexes(const LobbyTables& tables) {
    // Daily and weekly quests are filed twice: among all missions, and among the reset quests,
    // which leave achievements out. The lambda is generic because it is called with two different
    // tables.
    const auto addResetQuests = [&](const auto& table, const std::string& name) {
        if (!table) return;
        for (const auto& quest : table->GetList()) {
            // This index is shared by the daily, weekly and achievement tables, so an id must be
            // unique across all three. An id used by a daily and a weekly quest throws here while
            // the weekly table is filed, and the error names that table.
            AddMission<::AbstractQuestInfo>(_missionInfos, quest.Key(), &quest, name);
            AddMission<::QuestInfo>(_resetQuestInfos, quest.Key(), &quest, name);
        }
    };
    addResetQuests(tables.DailyQuestInfo, "DailyQuestInfo");
    addResetQuests(tables.WeeklyQuestInfo, "WeeklyQuestInfo");
    if (!tables.AchievementInfo) return;
    for (const ::AchievementInfo& quest : tables.AchievementInfo->GetList()) {
        AddMission<::AbstractQuestInfo>(_missionInfos, quest.Key(), &quest, "AchievementInfo");
    }
}
