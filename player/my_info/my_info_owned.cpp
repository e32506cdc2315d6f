/*
 * Rebuilds the cached tables of characters, consumables and worn gear from loaded documents. Each
 * setter empties its tables, skips null entries and files the rest by key, so calling one again
 * replaces the old content. The party and worn tables hold the same shared objects as the main
 * tables, which is why a duplicate has to be taken out of both.
 */
#include "player/db/worn_gear.h"
#include "player/my_info/book_options.h"
#include "player/my_info/loaded_document_rules.h"
#include "player/my_info/my_info.h"

namespace DB = QARVO::Model::DB;

namespace {

// A later document of the same id replaces the earlier one, which then leaves its party slot.
void ForgetEarlier(const std::string& id) {
    // Has to run before the new document is filed under this id, since the lookup would otherwise
    // find the new one and the earlier would stay in its slot.
    const auto earlier = MyInfo::Characters().Get(id);
    if (!earlier || !earlier->IsEquipped()) return;
    // Compares pointers, so the slot is emptied only while this very document holds it.
    if (MyInfo::EquippedCharacters().Get(earlier->EquippedSlot) == earlier) MyInfo::EquippedCharacters().Remove(earlier->EquippedSlot);
}

void TakeSlot(const std::shared_ptr<DB::Character>& character) {
    // When two characters claim slot 2, the later one gets it and the earlier stays in Characters
    // with slot 0.
    if (const auto holder = MyInfo::EquippedCharacters().Get(character->EquippedSlot)) holder->EquippedSlot = 0;
    MyInfo::EquippedCharacters().Set(character->EquippedSlot, character);
}

// Files the pieces by serial, and the worn ones under their wearer too. A later piece of the same
// serial replaces the earlier one in both.
template <class TGear, class Keep>
void RebuildGear(MyInfo::Table<int64_t, TGear>& bySerial, MyInfo::WornByCharacter<TGear>& worn, const MyInfo::Docs<TGear>& pieces,
                 Keep keep) {
    bySerial.Clear();
    worn.Clear();
    for (const auto& piece : pieces) {
        // The null test comes first because keep receives a dereferenced piece.
        if (!piece || !keep(*piece)) continue;
        KeepInRange(*piece);
        if (const auto earlier = bySerial.Get(piece->Serial); earlier && earlier->IsEquipped()) {
            // Uses the earlier document's wearer: if serial 7 was filed under A and its later
            // document names B, it must leave A's group here, before bySerial forgets the earlier
            // one.
            if (auto* group = worn.Find(earlier->EquippedCharacterId); group != nullptr && *group) (*group)->Remove(earlier->Serial);
        }
        bySerial.Set(piece->Serial, piece);
        if (piece->IsEquipped()) SetWornPiece(worn, piece);
    }
}

}  // namespace

void MyInfo::SetCharacters(const Docs<DB::Character>& characters) {
    Characters().Clear();
    EquippedCharacters().Clear();
    // Emptied with the characters because the loop adds each one's contribution again.
    BookOptions().Clear();
    for (const auto& character : characters) {
        if (!character) continue;
        KeepInRange(*character);
        ForgetEarlier(character->Id);
        Characters().Set(character->Id, character);
        if (character->IsEquipped()) TakeSlot(character);
        AddBookOption(*character);
    }
}

void MyInfo::SetConsumes(const Docs<DB::Consume>& consumes) {
    Consumes().Clear();
    for (const auto& consume : consumes) {
        // A consumable without a static row is left out, so readers of Consumes find only those
        // whose Info() was present at load.
        if (!consume || consume->Info() == nullptr) continue;
        KeepInRange(*consume);
        Consumes().Set(consume->Id, consume);
    }
}

void MyInfo::SetEquipments(const Docs<DB::Equipment>& equipments) {
    // Equipment is kept only with a static row; runes and relics below are kept without that
    // check.
    RebuildGear(Equipments(), EquippedEquipmentSlots(), equipments, [](const DB::Equipment& part) { return part.Info() != nullptr; });
}

void MyInfo::SetRunes(const Docs<DB::Rune>& runes) {
    RebuildGear(Runes(), EquippedRuneSlots(), runes, [](const DB::Rune&) { return true; });
}

void MyInfo::SetRelics(const Docs<DB::Relic>& relics) {
    RebuildGear(Relics(), EquippedRelicSlots(), relics, [](const DB::Relic&) { return true; });
}
