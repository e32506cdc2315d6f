/*
 * Defines the three concrete enhancement popups, one each for parts, runes and relics. Their
 * behaviour comes from the GearEnhancePopup template; what each class adds is the key it is opened
 * by, a static Show, and the names under which its scene references are declared. DeclareFields
 * first declares the shared fields and then the kind's own, which fill the protected members of
 * the template.
 */
#pragma once

#include "lobby/characters/gear/gear_enhance_popup.h"

namespace QARVO::Lobby::Equipments {

// The parts enhancement popup: rank-up and amplifying tabs.
class EquipmentEnhancePopup : public Gear::GearEnhancePopup<Gear::PartsKind> {
public:
    static constexpr const char* Key = "EquipmentEnhancePopup";
    static void Show(EnhanceType enhanceType);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareCommonFields(fields);
        // The strings are the names the references are declared under, so they must be kept letter
        // for letter, "Pnael" included. The member pointers are written with the derived class's
        // name because C++ does not let a derived class form a pointer to a protected member
        // through the base's name.
        fields.Reference("_equipmentRankUpPnael", &EquipmentEnhancePopup::_rankUpPanel, platform::Need::Required)
            .Reference("_equipmentRankUpListView", &EquipmentEnhancePopup::_rankUpListView, platform::Need::Required)
            .Reference("_rootRuneDescPanel", &EquipmentEnhancePopup::_rootDescPanel, platform::Need::Required)
            .Reference("_equipmentListView", &EquipmentEnhancePopup::_listView, platform::Need::Required);
    }
};

}  // namespace QARVO::Lobby::Equipments

namespace QARVO::Lobby::Runes {

// The rune enhancement popup: rank-up, carving and amplifying tabs.
class RuneEnhancePopup : public Gear::GearEnhancePopup<Gear::RuneKind> {
public:
    // Passed to OpenPopup as the popup's key and to FireAndForget as the task's label, so both
    // uses follow if it changes.
    static constexpr const char* Key = "RuneEnhancePopup";
    static void Show(EnhanceType enhanceType);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareCommonFields(fields);
        // The carving tab button is the only entry here without Need::Required. The other four are
        // declared as required, as in the parts and relic popups.
        fields.Reference("_runeRankUpPnael", &RuneEnhancePopup::_rankUpPanel, platform::Need::Required)
            .Reference("_runeRankUpListView", &RuneEnhancePopup::_rankUpListView, platform::Need::Required)
            .Reference("_rootRuneDescPanel", &RuneEnhancePopup::_rootDescPanel, platform::Need::Required)
            .Reference("_runeListView", &RuneEnhancePopup::_listView, platform::Need::Required)
            .Reference("_carvingTabButton", &RuneEnhancePopup::_carvingTabButton);
    }
};

}  // namespace QARVO::Lobby::Runes

namespace QARVO::Lobby::Relics {

// The relic enhancement popup: rank-up and amplifying tabs; combine-all asks without a tick box.
class RelicEnhancePopup : public Gear::GearEnhancePopup<Gear::RelicKind> {
public:
    static constexpr const char* Key = "RelicEnhancePopup";
    static void Show(EnhanceType enhanceType);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareCommonFields(fields);
        // The detail root is "_rootRelicDescPanel" here but "_rootRuneDescPanel" in both other
        // popups, so the name cannot be worked out from the kind.
        fields.Reference("_relicRankUpPnael", &RelicEnhancePopup::_rankUpPanel, platform::Need::Required)
            .Reference("_relicRankUpListView", &RelicEnhancePopup::_rankUpListView, platform::Need::Required)
            .Reference("_rootRelicDescPanel", &RelicEnhancePopup::_rootDescPanel, platform::Need::Required)
            .Reference("_relicListView", &RelicEnhancePopup::_listView, platform::Need::Required);
    }
};

}  // namespace QARVO::Lobby::Relics
