/*
 * Compares two public profiles and gives the log line of one. IsSame tests the plain fields first
 * and then walks the character and gear lists through SameList, where the element type picks the
 * SameEntry overload. The account number is not a stored field: OidAccount derives it from
 * AuthOidAccount on each call.
 */
#include "player/db/friend.h"

#include "foundation/cipher/aes_encryption.h"

namespace QARVO::Model::DB {

namespace {

bool SameEntry(const Character& left, const Character& right) {
    return left.Id == right.Id && left.Level == right.Level && left.Rank == right.Rank;
}

bool SameEntry(const GearItem& left, const GearItem& right) {
    return left.Id == right.Id && left.Level == right.Level && left.GradeNo == right.GradeNo;
}

// Same length, and at every index entries that agree in id, level and rank or grade; an absent
// entry matches only an absent one.
template <class T>
bool SameList(const std::vector<std::shared_ptr<T>>& left, const std::vector<std::shared_ptr<T>>& right) {
    // Equal sizes let the loop below index both lists with one bound.
    if (left.size() != right.size()) return false;
    for (size_t index = 0; index < left.size(); ++index) {
        const auto& a = left[index];
        const auto& b = right[index];
        if (!a || !b) {
            // At least one side is null here, so the pointers are equal only when both are; past
            // this block both can be dereferenced.
            if (a != b) return false;
            continue;
        }
        if (!SameEntry(*a, *b)) return false;
    }
    return true;
}

}  // namespace

int64_t Friend::OidAccount() const { return AESEncryption::GetOidAccount(AuthOidAccount); }

bool Friend::IsSame(const Friend* other) const {
    // The null test must stay first, since the later operands read through the pointer.
    return other != nullptr && AuthOidAccount == other->AuthOidAccount && Nickname == other->Nickname &&
           AccountLevel == other->AccountLevel && BattlePower == other->BattlePower && Chapter_1 == other->Chapter_1 &&
           Chapter_2 == other->Chapter_2 && SameList(Characters, other->Characters) &&
           SameList(EquippedEquipments, other->EquippedEquipments) && SameList(EquippedRunes, other->EquippedRunes) &&
           SameList(EquippedRelics, other->EquippedRelics);
}

std::string Friend::GetToString() const {
    return "Friend => OidAccount : " + std::to_string(OidAccount()) + ", Nickname : " + Nickname +
           ", BattlePower : " + std::to_string(BattlePower);
}

}  // namespace QARVO::Model::DB
