/*
 * Passes a row's monsters to its slots in order, sharing one click callback among them.
 */
#include "lobby/characters/book/monster_book_slot_row_element.h"

namespace QARVO::Lobby::Book {

void MonsterBookSlotRowElement::SetData(const std::vector<const ::MonsterData*>& monsters, const Modes::MonsterElement::OnClick& onClick) {
    for (size_t i = 0; i < _views.size(); ++i) {
        Modes::MonsterElement* slot = _views[i].Get();
        if (!slot) continue;
        // Slots beyond the given monsters are set to null, so a reused row does not keep old ones.
        slot->SetData(i < monsters.size() ? monsters[i] : nullptr, onClick);
        slot->Owner().SetActive(true);
    }
}

}  // namespace QARVO::Lobby::Book
