/*
 * Answers questions about a map group, mostly by first reducing it to its family with
 * GetMainGroupType. Unlocks and tickets are fixed per group, except that a sanctuary's material
 * also depends on what MyInfo holds at the time of the call. The text and skill keys are built
 * from the enumerator names, so renaming an enumerator changes the keys that are looked up.
 */
#include "player/helpers/map_group_type_helper.h"

#include <optional>

#include "foundation/locale/locale_manager.h"
#include "platform/core/enum_reflection.h"
#include "platform/core/log.h"
#include "platform/format/format.h"
#include "player/my_info/my_info.h"

namespace {

using enum MapGroupType;

constexpr std::string_view kSanctuaryTicket = "mat_tk_sanctuary";
constexpr std::string_view kSoulStonePrefix = "mat_Epic_S_SoulStone_";
constexpr std::string_view kSanctuaryNamePrefix = "Sanctuary_";
constexpr std::string_view kTypeLocaleFormat = "Data_Types_MapGroupType_{0}";

bool InRange(MapGroupType type, MapGroupType first, MapGroupType last) {
    // Both ends belong to the range.
    return static_cast<int32_t>(type) >= static_cast<int32_t>(first) && static_cast<int32_t>(type) <= static_cast<int32_t>(last);
}

std::string Name(MapGroupType type) { return platform::EnumToString(type); }

// The soul stone of a numbered sanctuary; the bare family member has no number and no stone, so it
// asks for the ticket, which the entry rules then report as missing.
std::string SanctuaryMaterial(MapGroupType type) {
    // A held ticket goes first, whichever sanctuary is asked for; the soul stone is the fallback
    // once the count is below 1.
    if (const auto* ticket = MyInfo::Consumes().Find(std::string(kSanctuaryTicket)); ticket != nullptr && *ticket && (*ticket)->Count >= 1) {
        return std::string(kSanctuaryTicket);
    }
    const std::string name = Name(type);
    // The prefix ends in an underscore, so the bare name "Sanctuary" does not match it and takes
    // this exit.
    if (!name.starts_with(kSanctuaryNamePrefix) || name.size() == kSanctuaryNamePrefix.size()) return std::string(kSanctuaryTicket);
    // Sanctuary_7 gives "mat_Epic_S_SoulStone_7".
    return std::string(kSoulStonePrefix) + name.substr(kSanctuaryNamePrefix.size());
}

}  // namespace

MapGroupType MapGroupTypeHelper::GetMainGroupType(MapGroupType groupType) {
    // The tests rely on the numeric order of the enumerators: a member added after the last one
    // named here falls to Undefined until its range is widened.
    if (InRange(groupType, Chapter, Chapter_4)) return Chapter;
    if (InRange(groupType, Dungeon, Dungeon_5)) return Dungeon;
    if (InRange(groupType, Rift, Rift_3)) return Rift;
    if (InRange(groupType, Raid, Raid_4)) return Raid;
    if (InRange(groupType, Infinity, Infinity_4)) return Infinity;
    if (InRange(groupType, Sanctuary, Sanctuary_30)) return Sanctuary;
    return Undefined;
}

bool MapGroupTypeHelper::IsChallengeMap(MapGroupType groupType) {
    const MapGroupType main = GetMainGroupType(groupType);
    return main == Raid || main == Infinity;
}

bool MapGroupTypeHelper::IsMainBossType(MapGroupType groupType) {
    const MapGroupType main = GetMainGroupType(groupType);
    return main == Dungeon || main == Rift || main == Sanctuary;
}

RankingType MapGroupTypeHelper::GetRankingType(MapGroupType groupType) {
    // Every group outside the Infinity family gets the raid ranking, Undefined included, so
    // callers have to ask for ranked groups only.
    return GetMainGroupType(groupType) == Infinity ? RankingType::ChallengeInfinityScore : RankingType::ChallengeRaidScore;
}

int32_t MapGroupTypeHelper::UnLockChapter(MapGroupType groupType) {
    switch (groupType) {
        case Dungeon_1: return 8;
        case Dungeon_2: return 28;
        case Dungeon_3: return 48;
        case Dungeon_4: return 38;
        case Dungeon_5: return 13;
        case Rift_1: return 50;
        case Rift_2: return 80;
        case Rift_3: return 140;
        default: break;
    }
    // Each value above Sanctuary_1 adds ten stages: Sanctuary_1 opens at 100, the next value at
    // 110.
    if (InRange(groupType, Sanctuary_1, Sanctuary_30)) return 100 + 10 * (static_cast<int32_t>(groupType) - static_cast<int32_t>(Sanctuary_1));
    // Groups without a rule of their own, such as chapters, raids and the bare family values, open
    // with stage 1.
    return 1;
}

std::string MapGroupTypeHelper::GetNeedMaterialGroupType(MapGroupType groupType) {
    switch (groupType) {
        // The bare Dungeon and Rift values share the ticket of their first member.
        case Dungeon:
        case Dungeon_1: return "mat_tk_dungeon_1";
        case Dungeon_2: return "mat_tk_dungeon_2";
        case Dungeon_3: return "mat_tk_dungeon_3";
        case Dungeon_4: return "mat_tk_dungeon_4";
        case Dungeon_5: return "mat_tk_dungeon_5";
        case Rift:
        case Rift_1: return "mat_tk_rift_1";
        case Rift_2: return "mat_tk_rift_2";
        case Rift_3: return "mat_tk_rift_3";
        default: break;
    }
    if (IsChallengeMap(groupType)) return "mat_tk_challenge";
    if (GetMainGroupType(groupType) == Sanctuary) return SanctuaryMaterial(groupType);
    return {};
}

std::string MapGroupTypeHelper::GetLocale(MapGroupType groupType) {
    const MapGroupType main = GetMainGroupType(groupType);
    std::string name;
    // Raid and Infinity groups share one family text, so Raid_3 gives
    // "Data_Types_MapGroupType_Raid", while Dungeon_3 keeps its own name.
    if (main == Raid || main == Infinity) {
        name = Name(main);
    } else if (InRange(groupType, Chapter_2, Chapter_4) || main == Dungeon || main == Rift || main == Sanctuary) {
        name = Name(groupType);
    } else {
        // Whatever is left, including Undefined, uses the text of Chapter_1.
        name = Name(Chapter_1);
    }
    return platform::Format(kTypeLocaleFormat, name);
}

std::string MapGroupTypeHelper::GetNameLocale(MapGroupType groupType) { return platform::Format("Data_MapGroupType_{0}_Name", Name(groupType)); }

std::string MapGroupTypeHelper::GetDescLocale(MapGroupType groupType) { return platform::Format("Data_MapGroupType_{0}_Desc", Name(groupType)); }

std::string MapGroupTypeHelper::GetSkillId(MapGroupType groupType) { return platform::Format("{0}_Skill", Name(groupType)); }

std::string MapGroupTypeHelper::GetLocaleName(MapGroupType groupType) {
    // Unlike GetLocale, this uses the group's own name without folding it into the family.
    const std::string key = platform::Format(kTypeLocaleFormat, Name(groupType));
    std::optional<std::string> text;
    // The lookup must succeed and also deliver a text; otherwise the key itself is returned, so
    // the caller still has something to show.
    if (LocaleManager::Instance().TryGet(key, text, {}) && text) return *text;
    platform::Log::Warning("No text for the locale key " + key);
    return key;
}
