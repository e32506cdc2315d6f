#pragma once

#include <array>

#include "lobby/shell/common/item_slot_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// Six item slots showing what one character wears of one gear kind: the parts by slot type, or the
// runes or relics by slot number, each slot passing its worn item (or none) to the tap callback.
class CharacterEquipmentView : public platform::Component {
public:
    using Slot = Common::ItemSlotElement;
    static constexpr int kSlotCount = 6;

    void SetEquipmentData(const QARVO::Model::DB::Character& character, const Slot::PartsAction& onClick, bool showUsing, bool showRedDot);
    void SetRuneData(const QARVO::Model::DB::Character& character, const Slot::RuneAction& onClick, bool showUsing, bool showRedDot);
    void SetRelicData(const QARVO::Model::DB::Character& character, const Slot::RelicAction& onClick, bool showUsing, bool showRedDot);

    Slot* GetFirstSlotElement() const { return _runeSlot1.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_runeSlot1", &CharacterEquipmentView::_runeSlot1, platform::Need::Required)
            .Reference("_runeSlot2", &CharacterEquipmentView::_runeSlot2, platform::Need::Required)
            .Reference("_runeSlot3", &CharacterEquipmentView::_runeSlot3, platform::Need::Required)
            .Reference("_runeSlot4", &CharacterEquipmentView::_runeSlot4, platform::Need::Required)
            .Reference("_runeSlot5", &CharacterEquipmentView::_runeSlot5, platform::Need::Required)
            .Reference("_runeSlot6", &CharacterEquipmentView::_runeSlot6, platform::Need::Required);
    }

private:
    std::array<Slot*, kSlotCount> Slots() const;

    platform::Ref<Slot> _runeSlot1;
    platform::Ref<Slot> _runeSlot2;
    platform::Ref<Slot> _runeSlot3;
    platform::Ref<Slot> _runeSlot4;
    platform::Ref<Slot> _runeSlot5;
    platform::Ref<Slot> _runeSlot6;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
