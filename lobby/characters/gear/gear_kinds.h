#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/static_data/equipment_slot_type.h"
#include "data/static_data/status_type.h"
#include "foundation/locale/code_locale.h"
#include "lobby/shell/common/item_slot_element.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"

// The three gear families the gear screens show: parts, runes and relics. The screens are written
// once over a kind; what differs between the families is the data below, nothing else.
namespace QARVO::Lobby::Gear {

using CharacterRef = std::shared_ptr<Model::DB::Character>;

// A part goes into the slot of its slot type and is filtered by it.
struct PartsKind {
    using Item = Model::DB::Equipment;
    using Filter = ::EquipmentSlotType;
    using SlotAction = Common::ItemSlotElement::PartsAction;

    static constexpr Filter kAll = ::EquipmentSlotType::_Undefined;
    static constexpr CodeLocale kNoneText = CodeLocale::Service_UI_NotExistEquipmnet;
    static constexpr IShortcutScreens::Gear kGear = IShortcutScreens::Gear::Parts;
    // Whether the player picks one of six slots on a slot-choice panel.
    static constexpr bool kChoosesSlot = false;
    // Whether the list sorts equal weights by slot type.
    static constexpr bool kSortsBySlot = true;

    static MyInfo::Table<int64_t, Item>& Cache() { return MyInfo::Equipments(); }
    static MyInfo::WornByCharacter<Item>& Worn() { return MyInfo::EquippedEquipmentSlots(); }
    static Filter FilterOf(const Item& item);
    static std::shared_ptr<const platform::SpriteFrame> FilterIcon(Filter filter);
    static void ShowWorn(Common::ItemSlotElement& slot, uint8_t slotNo, const Model::DB::Character& character, SlotAction onClick);
    static void ShowItem(Common::ItemSlotElement& slot, const std::shared_ptr<Item>& item);
    static bool CanCombineAll();
    // Rank-up: the pieces that may join a first material, and whether the piece's group combines.
    static bool SameRankUpGroup(const Item& piece, const Item& base) { return FilterOf(piece) == FilterOf(base); }
    static bool CanCombine(const Item& piece);
    static bool CombineAllReady() { return CanCombineAll(); }
    static constexpr bool kCombineAllTicksSRank = true;
};

// A rune goes into one of six slots and is filtered by its main stat.
struct RuneKind {
    using Item = Model::DB::Rune;
    using Filter = ::StatusType;
    using SlotAction = Common::ItemSlotElement::RuneAction;

    static constexpr Filter kAll = ::StatusType::Undefined;
    static constexpr CodeLocale kNoneText = CodeLocale::Service_UI_NotExistRune;
    static constexpr IShortcutScreens::Gear kGear = IShortcutScreens::Gear::Rune;
    static constexpr bool kChoosesSlot = true;
    static constexpr bool kSortsBySlot = false;

    static MyInfo::Table<int64_t, Item>& Cache() { return MyInfo::Runes(); }
    static MyInfo::WornByCharacter<Item>& Worn() { return MyInfo::EquippedRuneSlots(); }
    static Filter FilterOf(const Item& item);
    static std::shared_ptr<const platform::SpriteFrame> FilterIcon(Filter filter);
    static void ShowWorn(Common::ItemSlotElement& slot, uint8_t slotNo, const Model::DB::Character& character, SlotAction onClick);
    static void ShowItem(Common::ItemSlotElement& slot, const std::shared_ptr<Item>& item);
    static bool CanCombineAll();
    // Runes of one grade combine whatever their stat.
    static bool SameRankUpGroup(const Item&, const Item&) { return true; }
    static bool CanCombine(const Item& piece);
    static bool CombineAllReady() { return CanCombineAll(); }
    static constexpr bool kCombineAllTicksSRank = true;
};

// A relic goes into one of six slots; a character holds one relic of a kind (CommonId) at most.
struct RelicKind {
    using Item = Model::DB::Relic;
    using Filter = ::StatusType;
    using SlotAction = Common::ItemSlotElement::RelicAction;

    static constexpr Filter kAll = ::StatusType::Undefined;
    static constexpr CodeLocale kNoneText = CodeLocale::Service_UI_NotExistRelic;
    static constexpr IShortcutScreens::Gear kGear = IShortcutScreens::Gear::Relic;
    static constexpr bool kChoosesSlot = true;
    static constexpr bool kSortsBySlot = false;

    static MyInfo::Table<int64_t, Item>& Cache() { return MyInfo::Relics(); }
    static MyInfo::WornByCharacter<Item>& Worn() { return MyInfo::EquippedRelicSlots(); }
    static Filter FilterOf(const Item& item);
    static std::shared_ptr<const platform::SpriteFrame> FilterIcon(Filter filter);
    static void ShowWorn(Common::ItemSlotElement& slot, uint8_t slotNo, const Model::DB::Character& character, SlotAction onClick);
    static void ShowItem(Common::ItemSlotElement& slot, const std::shared_ptr<Item>& item);
    // The relic popup leaves its combine badge dark.
    static bool CanCombineAll() { return false; }
    // Relics combine with relics of their kind (CommonId) only.
    static bool SameRankUpGroup(const Item& piece, const Item& base);
    static bool CanCombine(const Item& piece);
    static bool CombineAllReady();
    // Relic combine-all never takes S-rank relics into account, so it asks no tick box.
    static constexpr bool kCombineAllTicksSRank = false;
};

// The grade no piece ranks up from.
inline constexpr uint8_t kTopGradeNo = 26;

// The number of the player's pieces of the kind that nobody wears, whatever a list filters.
template <class Kind>
size_t UnwornCount() {
    size_t count = 0;
    for (const auto& piece : Kind::Cache().Values()) count += piece && !piece->IsEquipped() ? 1 : 0;
    return count;
}

// The pieces of the kind that the character wears, by serial; none when the character wears none.
template <class Kind>
std::shared_ptr<MyInfo::Table<int64_t, typename Kind::Item>> WornBy(const std::string& characterId) {
    const auto* worn = Kind::Worn().Find(characterId);
    return worn ? *worn : nullptr;
}

// The new piece of the kind that a rank-up or an enhancement result carries.
std::shared_ptr<Model::DB::Equipment> NewOf(PartsKind, const auto& result) { return result.NewEquipment; }
std::shared_ptr<Model::DB::Rune> NewOf(RuneKind, const auto& result) { return result.NewRune; }
std::shared_ptr<Model::DB::Relic> NewOf(RelicKind, const auto& result) { return result.NewRelic; }

}  // namespace QARVO::Lobby::Gear
