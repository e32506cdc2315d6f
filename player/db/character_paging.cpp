/*
 * Finds the character before or after the current one. Paging through owned characters walks the
 * design table's keys, compares ids as numbers and asks the player cache which are owned. Paging
 * through the party steps by slot and falls back to the owned walk when fewer than two are
 * equipped. Both directions wrap, and the result is null when nothing qualifies.
 */
#include <charconv>
#include <optional>

#include "data/store/static_info.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

namespace {

std::optional<int64_t> NumberOf(std::string_view id) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // The whole text must parse: "12" gives 12, while "12a" and an empty id give none.
    if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return number;
}

std::shared_ptr<Character> Owned(const std::string& id) { return MyInfo::Characters().Get(id); }

std::shared_ptr<Character> FirstOwnedInTable() {
    for (const auto& id : StaticInfo::Instance().Characters().Keys()) {
        if (auto owned = Owned(id)) return owned;
    }
    return nullptr;
}

std::shared_ptr<Character> OwnedWithHighestId() {
    std::shared_ptr<Character> best;
    std::optional<int64_t> bestNumber;
    for (const auto& [id, character] : MyInfo::Characters()) {
        const auto number = NumberOf(id);
        if (number && (!bestNumber || *number > *bestNumber)) {
            bestNumber = number;
            best = character;
        }
    }
    return best;
}

std::shared_ptr<Character> PartyMember(int slot) {
    // The check comes before the narrowing cast: a character outside the party has slot 0, and
    // stepping back from it gives -1, which would become 255.
    if (slot < 1 || slot > MyInfo::kPartySlotCount) return nullptr;
    return MyInfo::EquippedCharacters().Get(static_cast<uint8_t>(slot));
}

std::shared_ptr<Character> PartyEnd(bool lowest) {
    for (int step = 0; step < MyInfo::kPartySlotCount; ++step) {
        const int slot = lowest ? 1 + step : MyInfo::kPartySlotCount - step;
        if (auto member = PartyMember(slot)) return member;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Character> Character::GetNextCharacter() const {
    const auto current = NumberOf(Id);
    for (const auto& id : StaticInfo::Instance().Characters().Keys()) {
        const auto number = NumberOf(id);
        // When the current id is not a number, the first owned numeric key is taken.
        if (!number || (current && *number <= *current)) continue;
        if (auto owned = Owned(id)) return owned;
    }
    return FirstOwnedInTable();
}

std::shared_ptr<Character> Character::GetPrevCharacter() const {
    const auto current = NumberOf(Id);
    std::shared_ptr<Character> best;
    std::optional<int64_t> bestNumber;
    for (const auto& id : StaticInfo::Instance().Characters().Keys()) {
        const auto number = NumberOf(id);
        if (!number) continue;
        // The walk ends at the first number not below the current one: with keys 1, 2, 3, 4 and
        // current 3, 1 and 2 are tried, and 2 wins if owned. A non-numeric current id ends it at
        // the first numeric key, which leads to the highest owned id.
        if (!current || *number >= *current) break;
        auto owned = Owned(id);
        if (owned && (!bestNumber || *number > *bestNumber)) {
            bestNumber = number;
            best = std::move(owned);
        }
    }
    return best ? best : OwnedWithHighestId();
}

std::shared_ptr<Character> Character::GetNextEquipCharacter() const {
    if (MyInfo::EquippedCharacters().Size() < 2) return GetNextCharacter();
    if (auto next = PartyMember(EquippedSlot + 1)) return next;
    return PartyEnd(true);
}

std::shared_ptr<Character> Character::GetPrevEquipCharacter() const {
    if (MyInfo::EquippedCharacters().Size() < 2) return GetPrevCharacter();
    if (auto previous = PartyMember(EquippedSlot - 1)) return previous;
    return PartyEnd(false);
}

}  // namespace QARVO::Model::DB
