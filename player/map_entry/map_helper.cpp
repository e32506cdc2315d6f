/*
 * Decides whether a stage may start by running checks in a fixed order and stopping at the first
 * that fails. CanPlay calls CheckErrorPlayMap for the stage's own rules, then looks at the party
 * and the inventory. A refusal goes through Refuse, which shows one toast, or through the combine
 * offer; both yield false, so a caller can act on the result alone. The notices live in one static
 * slot that SetNotices fills, while player data is read from MyInfo on each call.
 */
#include "player/map_entry/map_helper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/battle_records/actors/character_data.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "foundation/hooks/empty_slot.h"
#include "platform/core/log.h"
#include "player/combine/combine_helper.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"

namespace {

constexpr std::string_view kTicketMark = "tk";
constexpr size_t kSanctuaryPrefixLength = std::string_view("Sanctuary_").size();

// A function-local static, so the slot exists at its first use whatever the order of start-up; it
// holds null until SetNotices runs.
std::shared_ptr<IMapEntryNotices>& Notices() {
    static std::shared_ptr<IMapEntryNotices> notices;
    return notices;
}

const QARVO::StaticData::MapDetailInfo* StageRow(std::string_view mapId) {
    return QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().MapDetailInfo, std::string(mapId));
}

// The sanctuary's character: its group's member name after "Sanctuary_" ("Sanctuary_24" gives "24");
// empty for the family's base member, which names none.
std::string SanctuaryCharacterId(MapGroupType groupType) {
    const std::string name(platform::EnumName(groupType));
    return name.size() > kSanctuaryPrefixLength ? name.substr(kSanctuaryPrefixLength) : std::string();
}

// Stage 1 gives -10 and is raised to 0, stage 5 gives 30, and stage 13 gives 110 and is cut to
// 105.
int32_t SanctuaryLevel(int32_t stageNumber) { return std::clamp(stageNumber * 10 - 20, 0, MapHelper::kMaxSanctuaryLevel); }

// The character's localised name; its id when it has no design record.
std::string CharacterName(const std::string& characterId) {
    const CharacterData* const* record = StaticInfo::Instance().Characters().Find(characterId);
    return record != nullptr && *record != nullptr ? (*record)->GetName().GetValue() : characterId;
}

// One match is enough. An empty party matches nothing, so it passes a ban list but fails a list of
// needed characters.
bool PartyHasAny(const std::vector<std::string>& characterIds) {
    for (const auto& [slot, character] : MyInfo::EquippedCharacters()) {
        if (character && std::find(characterIds.begin(), characterIds.end(), character->Id) != characterIds.end()) return true;
    }
    return false;
}

template <class TTable>
int32_t UnwornCount(const TTable& pieces) {
    int32_t count = 0;
    for (const auto& [serial, piece] : pieces) {
        if (piece && !piece->IsEquipped()) ++count;
    }
    return count;
}

}  // namespace

void MapHelper::SetNotices(std::shared_ptr<IMapEntryNotices> notices) { Notices() = std::move(notices); }

bool MapHelper::HasNotices() { return Notices() != nullptr; }

bool MapHelper::Refuse(CodeLocale text, std::span<const LocaleArg> args) {
    if (const auto& notices = Notices()) {
        notices->ShowToast(text, args);
    } else {
        QARVO::Hooks::ReportEmptySlot("MapHelper::Notices");
        platform::Log::Info("A stage cannot start: " + std::string(platform::EnumName(text)));
    }
    return false;
}

int32_t MapHelper::GetStaminaCost(MapGroupType groupType) {
    // The range test relies on the chapter groups standing together in the enum, from Chapter to
    // Chapter_4; another group declared between them would cost stamina too.
    return groupType >= MapGroupType::Chapter && groupType <= MapGroupType::Chapter_4 ? kChapterStaminaCost : 0;
}

bool MapHelper::CanUseStamina() {
    const auto* stamina = MyInfo::Monies().Find(MoneyType::Stamina);
    return stamina != nullptr && *stamina && (*stamina)->Value() >= kChapterStaminaCost;
}

bool MapHelper::CheckEpisodeEntryLimit(std::string_view mapDetailId) {
    const auto* stage = StageRow(mapDetailId);
    if (stage == nullptr) return false;
    const std::string entryItem = MapGroupTypeHelper::GetNeedMaterialGroupType(stage->GroupType);
    if (entryItem.empty()) return true;
    // An entry item whose id contains "tk" anywhere is a ticket and needs 1; any other id counts
    // as a soul stone and needs 3, so holding 2 is refused.
    const int32_t needed = entryItem.find(kTicketMark) != std::string::npos ? kTicketCount : kSoulStoneCount;
    const auto* held = MyInfo::Consumes().Find(entryItem);
    return held != nullptr && *held && (*held)->Count >= needed;
}

bool MapHelper::CheckErrorPlayMap(std::string_view mapId) {
    const auto* stage = StageRow(mapId);
    if (stage == nullptr || stage->UpdateLock) return Refuse(CodeLocale::Service_UI_Map_WaitNextUpdate);
    if (!MyInfo::HasLicenseMap(mapId)) return Refuse(CodeLocale::Service_UI_Map_NoLicense);
    // A group that costs 0 passes even with an empty balance, since 0 is not below 0.
    if (MyInfo::GetMoney(MoneyType::Stamina)->Value() < GetStaminaCost(stage->GroupType)) {
        return Refuse(CodeLocale::Service_UI_NotEnough_Stamina);
    }
    if (!CheckEpisodeEntryLimit(mapId)) return Refuse(CodeLocale::Service_UI_NotEnough_Ticket);
    if (MapGroupTypeHelper::GetMainGroupType(stage->GroupType) == MapGroupType::Sanctuary) {
        const std::string characterId = SanctuaryCharacterId(stage->GroupType);
        const int32_t level = SanctuaryLevel(stage->MapUI.Number);
        const auto* owned = MyInfo::Characters().Find(characterId);
        // A character not owned is refused with the same text as one below the level, so the toast
        // names both the character and the level needed.
        if (owned == nullptr || !*owned || (*owned)->Level < level) {
            const std::vector<LocaleArg> args{CharacterName(characterId), level};
            return Refuse(CodeLocale::Service_UI_Map_LockCharacterLevel, args);
        }
    }
    // Three stars waive the ban and need lists below, but not the licence, stamina, entry item or
    // sanctuary checks above.
    if (const auto* clear = MyInfo::MapClears().Find(std::string(mapId)); clear != nullptr && *clear && (*clear)->RewardedStar > 2) {
        return true;
    }
    if (!stage->BenCharacters.empty() && PartyHasAny(stage->BenCharacters)) return Refuse(CodeLocale::Service_UI_Use_BanCharacter);
    if (stage->NeedCharacters.empty() || PartyHasAny(stage->NeedCharacters)) return true;
    return Refuse(CodeLocale::Service_UI_NotUse_NeedCharacter);
}

bool MapHelper::CanPlay(std::string_view mapId) {
    if (!CheckErrorPlayMap(mapId)) return false;
    if (MyInfo::EquippedCharacters().Size() == 0) return Refuse(CodeLocale::Service_UI_NotExistEquppedCharacter);
    using Combine = EnhanceHelper::CombineHelper;
    const auto offer = [](IMapEntryNotices::CombineKind kind) {
        if (const auto& notices = Notices()) {
            notices->OfferCombineAll(kind);
        } else {
            QARVO::Hooks::ReportEmptySlot("MapHelper::Notices");
        }
        return false;
    };
    // The count must pass 200 and a combination must be ready: 200 unworn parts do not stop play,
    // nor do 201 with nothing to combine. Parts are tested first and return at once, so at most
    // one offer opens per call.
    if (UnwornCount(MyInfo::Equipments()) > kMaxUnwornPieces && Combine::CanPartsCombineAll()) {
        return offer(IMapEntryNotices::CombineKind::Parts);
    }
    if (UnwornCount(MyInfo::Runes()) > kMaxUnwornPieces && Combine::CanRuneCombineAll()) {
        return offer(IMapEntryNotices::CombineKind::Rune);
    }
    return true;
}
