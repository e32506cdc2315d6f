#include "player/my_info/my_info.h"

#include "foundation/cipher/aes_encryption.h"

int64_t MyInfo::OidAccount() { return AESEncryption::GetOidAccount(AuthOidAccount); }

std::string MyInfo::GetSimpleAuthOidAccount(std::string_view authOidAccount) {
    return std::string(authOidAccount.substr(0, QARVO::Model::DB::Account::kNewNicknameLength));
}

bool MyInfo::IsEquippedCharacter(std::string_view id) {
    for (const auto& [slot, character] : EquippedCharacters) {
        if (character && character->Id == id) return true;
    }
    return false;
}

uint8_t MyInfo::GetEmptyCharacterSlot() {
    for (uint8_t slot = 1; slot <= kPartySlotCount; ++slot) {
        if (!EquippedCharacters.Contains(slot)) return slot;
    }
    return 0;
}

MyInfo::Docs<QARVO::Model::DB::Relic> MyInfo::EquippedLegendaryRelic() {
    Docs<QARVO::Model::DB::Relic> relics;
    for (const auto& [characterId, worn] : EquippedRelicSlots) {
        if (!worn) continue;
        for (const auto& [serial, relic] : *worn) {
            if (relic && relic->GradeNo > kLegendGradeFloor) relics.push_back(relic);
        }
    }
    return relics;
}

std::shared_ptr<QARVO::Model::DB::TimeReward> MyInfo::GetTimeReward(std::string_view key) { return TimeRewards.Get(std::string(key)); }

std::shared_ptr<QARVO::Model::DB::Money> MyInfo::GetMoney(MoneyType type) {
    if (auto money = Monies.Get(type)) return money;
    return std::make_shared<QARVO::Model::DB::Money>(type, 0, 0);
}

int32_t MyInfo::ChallengeMapGroupNum() { return WeeklyRankingSeason % 2 + 1; }
