/*
 * Fills the strip by giving each design character a numeric key, sorting on it and handing the
 * result to a pool of slots. The pool only grows: SetData hides all slots, then refills and shows
 * as many as it needs. Refresh moves the highlight alone, so a change of owner, rank or party
 * needs SetData again.
 */
#include "lobby/characters/info/character_info_mini_slot_view.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "data/battle_records/actors/character_data.h"
#include "lobby/characters/select/character_list_order.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::CharacterPanel::Info {
namespace {

// A character id as a number; ids that are no number count as 0.
int64_t IdNumber(const std::string& id) {
    int64_t number = 0;
    // A failed parse leaves number untouched, so the starting 0 is what the caller gets.
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

}  // namespace

int64_t CharacterInfoMIniSlotView::OrderKey(const std::string& characterId) {
    const auto owned = MyInfo::Characters().Get(characterId);
    if (!owned) return kNotOwnedKey;
    if (owned->IsEquipped()) return owned->EquippedSlot;
    // Owned id 12 outside the party gets 112, behind the party slots. Ids have to stay below 899
    // to sort ahead of kNotOwnedKey, as 898 + 100 is 998.
    return IdNumber(characterId) + kOwnedKeyOffset;
}

void CharacterInfoMIniSlotView::SetData(const std::string& selectedCharacterId, CharacterInfoMIniSlot::Callback onClick) {
    std::vector<std::pair<int64_t, std::string>> ordered;
    for (const CharacterData* record : Select::CharacterListOrder::DesignRecords()) {
        std::string id = record->Id.value_or("");
        // std::move is only a cast here; the string is moved when the pair is built, after
        // OrderKey has read it.
        ordered.emplace_back(OrderKey(id), std::move(id));
    }
    // Characters not owned all share one key, so the sort has to be stable to keep them in load
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (CharacterInfoMIniSlot* slot : _elements) slot->Owner().SetActive(false);
    for (size_t i = 0; i < ordered.size(); ++i) {
        while (_elements.size() <= i) {
            CharacterInfoMIniSlot* made = _element.Instantiate<CharacterInfoMIniSlot>(&_root->Owner());
            // Ends the fill early when no slot can be made; the slots filled so far stay visible.
            if (!made) return;
            // Named after its place in the strip, so that each slot has a path of its own.
            made->Owner().SetName("CharacterInfoMIniSlot_" + std::to_string(_elements.size()));
            _elements.push_back(made);
        }
        CharacterInfoMIniSlot* slot = _elements[i];
        slot->SetData(ordered[i].second, selectedCharacterId, onClick);
        slot->Owner().SetActive(true);
    }
}

void CharacterInfoMIniSlotView::Refresh(const std::string& selectedCharacterId) {
    for (CharacterInfoMIniSlot* slot : _elements) slot->SetSelected(selectedCharacterId);
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
