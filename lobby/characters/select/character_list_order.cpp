/*
 * Filters the design's records by mode and sorts them by party slot, ownership and, in one mode,
 * battle power. Each record's keys are looked up once before sorting, so the comparison itself
 * reads no player data.
 */
#include "lobby/characters/select/character_list_order.h"

#include <algorithm>

#include "data/battle_records/actors/character_data.h"
#include "data/store/static_info.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::CharacterPanel::Select {
namespace {

struct Keyed {
    const CharacterData* record;
    int32_t partyKey;
    bool owned;
    float dps;
};

}  // namespace

int32_t CharacterListOrder::PartyKey(const std::string& characterId) {
    const auto character = MyInfo::Characters().Get(characterId);
    // kNoSlot is 999, so characters outside the party sort behind those in the lower-numbered
    // party slots.
    return character && character->IsEquipped() ? character->EquippedSlot : kNoSlot;
}

std::vector<const CharacterData*> CharacterListOrder::Ordered(const std::vector<const CharacterData*>& records, int32_t mode) {
    std::vector<Keyed> keyed;
    for (const CharacterData* record : records) {
        if (!record) continue;
        // These two modes double as MoveType values, 0 and 1; the other modes let each record
        // through.
        if ((mode == kNormal || mode == kPierce) && static_cast<int32_t>(record->MoveType) != mode) continue;
        const std::string id = record->Id.value_or("");
        const auto owned = MyInfo::Characters().Get(id);
        // Battle power is measured only for owned characters in the mode that sorts by it;
        // elsewhere it stays 0.
        const float dps = (mode == kBattlePower && owned) ? Common::CharacterStatManager::Instance().GetDps(owned.get()) : 0;
        keyed.push_back({record, PartyKey(id), owned != nullptr, dps});
    }
    // Stable, so that full ties keep the input order. By battle power, a party member with 300
    // still precedes unequipped owned characters with 800 and 500, in that order, and characters
    // not owned come last.
    std::stable_sort(keyed.begin(), keyed.end(), [mode](const Keyed& a, const Keyed& b) {
        if (a.partyKey != b.partyKey) return a.partyKey < b.partyKey;
        if (a.owned != b.owned) return a.owned;
        return mode == kBattlePower && a.dps > b.dps;
    });
    std::vector<const CharacterData*> ordered;
    ordered.reserve(keyed.size());
    for (const Keyed& entry : keyed) ordered.push_back(entry.record);
    return ordered;
}

std::vector<const CharacterData*> CharacterListOrder::DesignRecords() {
    std::vector<const CharacterData*> records;
    for (const CharacterData* record : StaticInfo::Instance().Characters().Values()) records.push_back(record);
    return records;
}

}  // namespace QARVO::Lobby::CharacterPanel::Select
