/*
 * Checks that the rows which gates and entries depend on exist in the loaded tables. Run reduces
 * the stage table to one representative stage per group, then tests each group's unlock chapter,
 * the hard map's gate and, for sanctuary groups, the random box. Faults are collected, not thrown,
 * so one run reports them all.
 */
#include "apps/qarvo-data/stage_gate_check.h"

#include <cctype>
#include <map>

#include "data/static_data/map_detail_info.h"
#include "data/static_data/random_reward_info.h"
#include "data/store/static_info.h"
#include "lobby/screens/modes/map_popup.h"
#include "player/helpers/map_group_type_helper.h"

namespace {

// The hard map is the second chapter group.
constexpr ::MapGroupType kHardChapters = ::MapGroupType::Chapter_2;

}  // namespace

std::vector<std::string> StageGateCheck::Run(const StaticInfo& store) {
    std::vector<std::string> faults;
    // Without a stage table there is nothing to gate, so the result is empty.
    if (!store.MapDetailInfo) return faults;
    const auto& stages = *store.MapDetailInfo;
    // The first stage of each group, in table order, stands for the group.
    std::map<::MapGroupType, std::string> firstOfGroup;
    // emplace ignores a group already present, which is what keeps the first stage. One stage per
    // group also means a missing gate is reported once per group, not once per stage.
    for (const auto& stage : stages.GetList()) firstOfGroup.emplace(stage.GroupType, stage.Key());
    const auto need = [&](const std::string& stage, const std::string& gate, const std::string& rule) {
        if (!stages.Exist(gate)) faults.push_back("table MapDetailInfo, key " + stage + ": " + rule + " \"" + gate + "\", which has no row");
    };
    for (const auto& [group, stage] : firstOfGroup) {
        const int32_t chapter = MapGroupTypeHelper::UnLockChapter(group);
        // An unlock chapter of 3 looks up the stage "Chapter_3". A value of 1 or less is not
        // checked.
        if (chapter > 1) need(stage, "Chapter_" + std::to_string(chapter), "its group " + platform::EnumToString(group) + " opens after");
        if (group == kHardChapters) {
            need(stage, QARVO::Lobby::Modes::MapPopup::kHardModeGateStage, "the hard map opens after");
        }
        // A sanctuary's entry shows only with the random box of its group.
        if (MapGroupTypeHelper::GetMainGroupType(group) == ::MapGroupType::Sanctuary) {
            std::string box = platform::EnumToString(group) + "_random_box";
            // The box key is the group's enum name plus the suffix, all in lower case. The cast to
            // unsigned char is needed because tolower is undefined for negative values.
            for (char& c : box) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // A missing reward table counts the same as a missing row.
            if (!store.RandomRewardInfo || !store.RandomRewardInfo->Exist(box)) {
                faults.push_back("table MapDetailInfo, key " + stage + ": its group " + platform::EnumToString(group) +
                                 " shows its entry with the box \"" + box + "\", which has no row in RandomRewardInfo");
            }
        }
    }
    return faults;
}
