/*
 * Decides which stages are open, which one comes next and which one is selected. The clears and
 * the static stage table supply the answers, while the selection lives in the cache and is
 * mirrored to the preferences. Restoring a selection from the preferences writes the cache only;
 * choosing a stage writes both and announces the change.
 */
#include "data/static_data/store_tables.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/helpers/first_row.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"

namespace {

constexpr std::string_view kFirstChapterStage = "Chapter_1";
constexpr std::string_view kFirstHardChapterStage = "Chapter2_1";

const QARVO::StaticData::MapDetailInfo* StageRow(std::string_view mapId) {
    return QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MapDetailInfo, std::string(mapId));
}

// The group's opening stage for groups without a fixed one: the first open stage of the group in
// table order that has no stage before it; empty when the group has none.
std::string OpeningStage(MapGroupType groupType) {
    // Stages under an update lock are passed over, so a group whose opening stages are all locked
    // yields an empty id.
    const auto* opening = FirstRow(QARVO::StaticData::StoreTables().MapDetailInfo, [groupType](const auto& stage) {
        return stage.GroupType == groupType && stage.PrevMapId.empty() && !stage.UpdateLock;
    });
    return opening != nullptr ? opening->Key() : std::string();
}

// The clear of the group's highest-numbered stage; among equal numbers the one cleared last.
std::shared_ptr<QARVO::Model::DB::MapClear> HighestClear(MapGroupType groupType) {
    std::shared_ptr<QARVO::Model::DB::MapClear> highest;
    int32_t highestNumber = 0;
    for (const auto& [id, clear] : MyInfo::MapClears()) {
        const auto* row = clear ? clear->Info() : nullptr;
        // Clears whose stage has no static row are ignored, which lets GetNextMapId use the row of
        // the returned clear without a null check.
        if (row == nullptr || row->GroupType != groupType) continue;
        // The >= lets a later entry win a tie: for numbers 3, 5, 5 the third is returned. The
        // first match is taken whatever its number.
        if (!highest || row->MapUI.Number >= highestNumber) {
            highest = clear;
            highestNumber = row->MapUI.Number;
        }
    }
    return highest;
}

}  // namespace

bool MyInfo::IsClearMap(std::string_view mapId) { return MapClears().Contains(std::string(mapId)); }

// A stage is open once the stage before it is cleared. Stages without a predecessor and the two
// fixed opening stages are open from the start, and an unknown id is closed.
bool MyInfo::HasLicenseMap(std::string_view mapId) {
    const auto* row = StageRow(mapId);
    if (row == nullptr) return false;
    if (row->PrevMapId.empty() || mapId == kFirstChapterStage || mapId == kFirstHardChapterStage) return true;
    return MapClears().Contains(row->PrevMapId);
}

std::string MyInfo::GetNextMapId(MapGroupType groupType) {
    if (const auto clear = HighestClear(groupType)) {
        const auto* row = clear->Info();
        const auto* next = row->NextMap();
        // With no further stage, or one that is missing from the table or locked, the player stays
        // on the highest cleared stage instead of being sent to one that cannot be entered.
        if (row->NextMapId.empty() || next == nullptr || next->UpdateLock) return clear->MapDetailId;
        return row->NextMapId;
    }
    // Reached only when the group has no usable clear, so the player starts at its beginning.
    if (groupType == MapGroupType::Chapter_1) return std::string(kFirstChapterStage);
    if (groupType == MapGroupType::Chapter_2) return std::string(kFirstHardChapterStage);
    return OpeningStage(groupType);
}

std::string MyInfo::GetSelectedMapId(MapGroupType groupType) {
    if (auto found = SelectedMapGroupIds().find(groupType); found != SelectedMapGroupIds().end() && !found->second.empty()) {
        return found->second;
    }
    // Groups other than Chapter_2 all fall back to the first chapter's stage, even when they are
    // not chapters.
    return std::string(groupType == MapGroupType::Chapter_2 ? kFirstHardChapterStage : kFirstChapterStage);
}

MapGroupType MyInfo::GetLastPlayMapGroup(bool onlyChapter) {
    // A caller that can only use chapters gets Chapter_1 when the last played group belongs to
    // another main type.
    if (onlyChapter && MapGroupTypeHelper::GetMainGroupType(LastPlayMapGroup()) != MapGroupType::Chapter) return MapGroupType::Chapter_1;
    return LastPlayMapGroup();
}

void MyInfo::SetSelectedMapGroupIds(const std::map<MapGroupType, std::string>* selection, MapGroupType groupType) {
    // Null means nothing was stored and leaves an empty map, after which GetSelectedMapId answers
    // with its fixed stages.
    SelectedMapGroupIds() = selection ? *selection : std::map<MapGroupType, std::string>{};
    LastPlayMapGroup() = groupType;
}

void MyInfo::SetSelectedMapId(std::string_view mapId) {
    const auto* row = StageRow(mapId);
    // An unknown or closed stage leaves the selection, the preferences and the listeners
    // untouched.
    if (row == nullptr || !HasLicenseMap(mapId)) return;
    SelectedMapId() = std::string(mapId);
    // Each group remembers its own stage, so choosing one in Chapter_2 keeps the choice made in
    // Chapter_1.
    SelectedMapGroupIds()[row->GroupType] = SelectedMapId();
    PlayerPrefsManager::Set(PlayerPrefsKey::User::SelectedMapGroupIds, SelectedMapGroupIds());
    LastPlayMapGroup() = row->GroupType;
    PlayerPrefsManager::Set(PlayerPrefsKey::User::LastPlayMapGroupType, LastPlayMapGroup());
    PlayerPrefsManager::Save();
    // Sent last so that listeners already read the new stage and group. It goes out even when the
    // same stage is chosen again.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnChangeMapId);
}
