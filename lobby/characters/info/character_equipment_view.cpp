/*
 * Fills six slot elements from one character, with one setter for each gear kind. The setters
 * share the same six elements, so a later call for another kind draws over what an earlier one
 * showed. Each passes the character, the matching slot table from MyInfo and the caller's callback
 * on to the element.
 */
#include "lobby/characters/info/character_equipment_view.h"

#include "data/static_data/equipment_slot_type.h"
#include "lobby/shell/common/rune_slot_type.h"
#include "player/my_info/my_info.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// The order here fixes which number each element stands for, so swapping two entries would show
// gear in the wrong place.
std::array<CharacterEquipmentView::Slot*, CharacterEquipmentView::kSlotCount> CharacterEquipmentView::Slots() const {
    return {_runeSlot1.Get(), _runeSlot2.Get(), _runeSlot3.Get(), _runeSlot4.Get(), _runeSlot5.Get(), _runeSlot6.Get()};
}

void CharacterEquipmentView::SetEquipmentData(const QARVO::Model::DB::Character& character, const Slot::PartsAction& onClick, bool showUsing,
                                              bool showRedDot) {
    const auto slots = Slots();
    for (int i = 0; i < kSlotCount; ++i) {
        if (!slots[i]) continue;
        // Slot types count from 1 while the array counts from 0: index 0 is sent as 1 and index 5
        // as 6. A missing element is passed over and the others keep their types.
        slots[i]->SetEquippedPartsData(static_cast<EquipmentSlotType>(i + 1), character, MyInfo::EquippedEquipmentSlots(), onClick, showUsing,
                                       showRedDot);
    }
}

void CharacterEquipmentView::SetRuneData(const QARVO::Model::DB::Character& character, const Slot::RuneAction& onClick, bool showUsing,
                                         bool showRedDot) {
    const auto slots = Slots();
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[i]) slots[i]->SetEquippedRuneData(static_cast<RuneSlotType>(i + 1), character, MyInfo::EquippedRuneSlots(), onClick, showUsing, showRedDot);
    }
}

void CharacterEquipmentView::SetRelicData(const QARVO::Model::DB::Character& character, const Slot::RelicAction& onClick, bool showUsing,
                                          bool showRedDot) {
    const auto slots = Slots();
    for (int i = 0; i < kSlotCount; ++i) {
        if (slots[i]) slots[i]->SetEquippedRelicData(static_cast<RuneSlotType>(i + 1), character, MyInfo::EquippedRelicSlots(), onClick, showUsing, showRedDot);
    }
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
