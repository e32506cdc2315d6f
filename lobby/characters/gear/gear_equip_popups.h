#pragma once

#include "lobby/characters/gear/gear_equip_popup.h"

namespace QARVO::Lobby::Equipments {

// The parts equip popup: tabs to runes and relics, filters by slot type, and compares a tapped part
// with the part worn in its slot.
class EquipmentEquipPopup : public Gear::GearEquipPopup<Gear::PartsKind> {
public:
    static constexpr const char* Key = "EquipmentEquipPopup";
    static void Show(Gear::CharacterRef character);

    // The detail card's equip button, which the equip tutorial points at.
    UI::QvButton* PartsEquipButton() const { return EquipButton(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareCommonFields(fields);
        fields.Reference("_runeBt", &EquipmentEquipPopup::_runeBt)
            .Reference("_relicBt", &EquipmentEquipPopup::_relicBt)
            .Reference("_equipmentListView", &EquipmentEquipPopup::_listView, platform::Need::Required)
            .Reference("_usingPartsDescPanel", &EquipmentEquipPopup::_usingDescPanel, platform::Need::Required)
            .Reference("_partsDescPanel", &EquipmentEquipPopup::_descPanel, platform::Need::Required)
            .Reference("_equipmentDescTouchClose", &EquipmentEquipPopup::_descTouchClose)
            .ReferenceList("_sortingButtons", &EquipmentEquipPopup::_sortingButtons);
    }
};

}  // namespace QARVO::Lobby::Equipments

namespace QARVO::Lobby::Runes {

// The rune equip popup: tabs to parts and relics, filters by main stat, and puts a rune into the
// place picked on its slot-choice panel.
class RuneEquipPopup : public Gear::GearEquipPopup<Gear::RuneKind> {
public:
    static constexpr const char* Key = "RuneEquipPopup";
    static void Show(Gear::CharacterRef character);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareCommonFields(fields);
        fields.Reference("_partsBt", &RuneEquipPopup::_partsBt)
            .Reference("_relicBt", &RuneEquipPopup::_relicBt)
            .Reference("_runeListView", &RuneEquipPopup::_listView, platform::Need::Required)
            .Reference("_runeEquipPanel", &RuneEquipPopup::_equipPanel, platform::Need::Required)
            .Reference("_runeDescPanel", &RuneEquipPopup::_descPanel, platform::Need::Required)
            .Reference("_runeDescTouchClose", &RuneEquipPopup::_descTouchClose)
            .ReferenceList("_sortingButtons", &RuneEquipPopup::_runeSortingButtons);
    }
};

}  // namespace QARVO::Lobby::Runes

namespace QARVO::Lobby::Relics {

// The relic equip popup: tabs to parts and runes, no filter, and refuses a second relic of a kind
// the character already holds.
class RelicEquipPopup : public Gear::GearEquipPopup<Gear::RelicKind> {
public:
    static constexpr const char* Key = "RelicEquipPopup";
    static void Show(Gear::CharacterRef character);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareCommonFields(fields);
        fields.Reference("_partsBt", &RelicEquipPopup::_partsBt)
            .Reference("_runeBt", &RelicEquipPopup::_runeBt)
            .Reference("_relicListView", &RelicEquipPopup::_listView, platform::Need::Required)
            .Reference("_relicEquipPanel", &RelicEquipPopup::_equipPanel, platform::Need::Required)
            .Reference("_relicDescPanel", &RelicEquipPopup::_descPanel, platform::Need::Required)
            .Reference("_relicDescTouchClose", &RelicEquipPopup::_descTouchClose);
    }
};

}  // namespace QARVO::Lobby::Relics
