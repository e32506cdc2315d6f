/*
 * Answers small questions about the cached player without changing the cache. Lookups that find
 * nothing give a stand-alone result, such as slot 0, a null pointer or an empty balance, and
 * callers have to know which one applies.
 */
#include "player/my_info/my_info.h"

#include "foundation/cipher/aes_encryption.h"

int64_t MyInfo::OidAccount() { return AESEncryption::GetOidAccount(AuthOidAccount()); }

// A token enciphers "{prefix}.{number}" in chained blocks, so its first block is the same for every
// account; the last characters before the Base64 padding come from the block holding the number.
std::string MyInfo::GetSimpleAuthOidAccount(std::string_view authOidAccount) {
    const size_t end = authOidAccount.find_last_not_of('=');
    // A token that is empty or all padding gives npos and is used whole. If the length were 4,
    // "abcdEF==" would lose its padding and yield "cdEF".
    const std::string_view text = end == std::string_view::npos ? authOidAccount : authOidAccount.substr(0, end + 1);
    const size_t length = QARVO::Model::DB::Account::kNewNicknameLength;
    return std::string(text.size() > length ? text.substr(text.size() - length) : text);
}

bool MyInfo::IsEquippedCharacter(std::string_view id) {
    for (const auto& [slot, character] : EquippedCharacters()) {
        if (character && character->Id == id) return true;
    }
    return false;
}

// Party slots start at 1, which leaves 0 free to mean that the party is full. With slots 1 and 3
// taken the answer is 2.
uint8_t MyInfo::GetEmptyCharacterSlot() {
    for (uint8_t slot = 1; slot <= kPartySlotCount; ++slot) {
        if (!EquippedCharacters().Contains(slot)) return slot;
    }
    return 0;
}

MyInfo::Docs<QARVO::Model::DB::Relic> MyInfo::EquippedLegendaryRelic() {
    Docs<QARVO::Model::DB::Relic> relics;
    for (const auto& [characterId, worn] : EquippedRelicSlots()) {
        if (!worn) continue;
        for (const auto& [serial, relic] : *worn) {
            // The floor itself does not qualify; a relic must be graded strictly above it.
            if (relic && relic->GradeNo > kLegendGradeFloor) relics.push_back(relic);
        }
    }
    return relics;
}

std::shared_ptr<QARVO::Model::DB::TimeReward> MyInfo::GetTimeReward(std::string_view key) { return TimeRewards().Get(std::string(key)); }

std::shared_ptr<QARVO::Model::DB::Money> MyInfo::GetMoney(MoneyType type) {
    if (auto money = Monies().Get(type)) return money;
    // A currency with no document gets a fresh zero balance that is not filed in Monies, so
    // changing the returned object does not reach the cache until the caller sets it there.
    return std::make_shared<QARVO::Model::DB::Money>(type, 0, 0);
}

// Alternates between two groups by season: season 4 gives 1 and season 5 gives 2.
int32_t MyInfo::ChallengeMapGroupNum() { return WeeklyRankingSeason() % 2 + 1; }
