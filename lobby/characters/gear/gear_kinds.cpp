/*
 * Supplies the per-family half of the gear screens: each kind turns the same set of static calls
 * into the slot, icon and combine calls of its own family. Templates pick a kind at compile time,
 * so the signatures must stay alike across the three. Nothing is stored here; worn pieces are read
 * through the kind's Worn() table, and combine questions go to CombineHelper with the keys that
 * family groups by.
 */
#include "lobby/characters/gear/gear_kinds.h"

#include "data/static_data/equipment_info.h"
#include "player/combine/combine_helper.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Gear {

::EquipmentSlotType PartsKind::FilterOf(const Item& item) {
    const auto* info = item.Info();
    // A piece without static info yields the same value as kAll, so it matches no specific slot
    // type.
    return info ? info->SlotType() : ::EquipmentSlotType::_Undefined;
}

std::shared_ptr<const platform::SpriteFrame> PartsKind::FilterIcon(Filter filter) { return UI::Constant::GetPartsIcon(filter); }

void PartsKind::ShowWorn(Common::ItemSlotElement& slot, uint8_t slotNo, const Model::DB::Character& character, SlotAction onClick) {
    slot.SetEquippedPartsData(static_cast<::EquipmentSlotType>(slotNo), character, Worn(), std::move(onClick), false, true);
}

void PartsKind::ShowItem(Common::ItemSlotElement& slot, const std::shared_ptr<Item>& item) { slot.SetData(item, nullptr, false); }

bool PartsKind::CanCombineAll() { return EnhanceHelper::CombineHelper::CanPartsCombineAll(); }

// Parts group by slot type and grade together, so the key must agree with SameRankUpGroup, which
// compares the same FilterOf value.
bool PartsKind::CanCombine(const Item& piece) { return EnhanceHelper::CombineHelper::CanPartsCombine(FilterOf(piece), piece.Grade()); }

::StatusType RuneKind::FilterOf(const Item& item) {
    const auto* info = item.Info();
    return info ? info->StatusType : ::StatusType::Undefined;
}

std::shared_ptr<const platform::SpriteFrame> RuneKind::FilterIcon(Filter filter) { return UI::Constant::GetStatIcon(filter); }

void RuneKind::ShowWorn(Common::ItemSlotElement& slot, uint8_t slotNo, const Model::DB::Character& character, SlotAction onClick) {
    slot.SetEquippedRuneData(static_cast<RuneSlotType>(slotNo), character, Worn(), std::move(onClick), false, true);
}

void RuneKind::ShowItem(Common::ItemSlotElement& slot, const std::shared_ptr<Item>& item) { slot.SetRuneData(item, nullptr, true, false); }

bool RuneKind::CanCombineAll() { return EnhanceHelper::CombineHelper::CanRuneCombineAll(); }

// Grade alone is the key, in line with SameRankUpGroup accepting runes of differing stats.
bool RuneKind::CanCombine(const Item& piece) { return EnhanceHelper::CombineHelper::CanRuneCombine(piece.Grade()); }

::StatusType RelicKind::FilterOf(const Item& item) {
    const auto* info = item.Info();
    return info ? info->StatusType : ::StatusType::Undefined;
}

std::shared_ptr<const platform::SpriteFrame> RelicKind::FilterIcon(Filter filter) { return UI::Constant::GetStatIcon(filter); }

void RelicKind::ShowWorn(Common::ItemSlotElement& slot, uint8_t slotNo, const Model::DB::Character& character, SlotAction onClick) {
    // Relic places are numbered with the rune slot enum; slotNo is cast unchecked, so the caller
    // must keep it in range.
    slot.SetEquippedRelicData(static_cast<RuneSlotType>(slotNo), character, Worn(), std::move(onClick), false, true);
}

void RelicKind::ShowItem(Common::ItemSlotElement& slot, const std::shared_ptr<Item>& item) {
    slot.SetRelicData(item, nullptr, true, false);
}

namespace {
std::string CommonIdOf(const Model::DB::Relic& relic) {
    const auto* info = relic.Info();
    return info ? info->CommonId : std::string();
}
}  // namespace

// Two relics that both lack static info count as one group, since both ids come back empty.
bool RelicKind::SameRankUpGroup(const Item& piece, const Item& base) { return CommonIdOf(piece) == CommonIdOf(base); }

bool RelicKind::CanCombine(const Item& piece) { return EnhanceHelper::CombineHelper::CanRelicCombine(CommonIdOf(piece), piece.Grade()); }

// Asks the helper directly: CanCombineAll is constantly false for relics, so forwarding to it, as
// the other kinds do, would never report ready.
bool RelicKind::CombineAllReady() { return EnhanceHelper::CombineHelper::CanRelicCombineAll(); }

}  // namespace QARVO::Lobby::Gear
