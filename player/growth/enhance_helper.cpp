/*
 * Decides from the cached balances in MyInfo and the design tables whether a piece of gear can
 * take its next step, and switches buttons to match. The SetLevelUpButton overloads reduce a piece
 * to its cap flag, level and scroll id, which pass through SetButton to CanLevelUp; amplifying
 * goes through CanAmplify, and carving only compares a balance with a price. Both tables are
 * looked up by the current level or step, so row 3 prices the move from 3 to 4. IsLevelupAble
 * weighs the same costs but also hands back the amounts.
 */
#include "player/growth/enhance_helper.h"

#include "data/static_data/equipment_info.h"
#include "data/static_data/store_tables.h"
#include "platform/core/log.h"
#include "player/my_info/my_info.h"

namespace {

template <class TPiece>
std::string ScrollIdOf(const TPiece& piece) {
    // A piece without a design record yields an empty scroll id.
    const auto* info = piece.Info();
    return info != nullptr ? info->ScrollId() : std::string();
}

const QARVO::Model::DB::Consume* HeldConsume(const std::string& id) {
    // Find gives the address of the cached smart pointer, so the result is borrowed from the cache
    // and must not be deleted or kept.
    const auto* held = MyInfo::Consumes().Find(id);
    return held != nullptr ? held->get() : nullptr;
}

int64_t GoldBalance() { return MyInfo::GetMoney(MoneyType::Gold)->Value(); }

void Enable(IQvButton& button, bool enable) { button.SetEnable(enable, enable); }

}  // namespace

bool EnhanceHelper::LevelUpCondition::IsLevelupAble(int32_t level, int32_t maxLevel, const std::string& scrollId,
                                                    LevelUpCondition& condition) {
    condition = LevelUpCondition{};
    condition.IsMaxLevel = level >= maxLevel;
    // IsMaxLevel is set before this exit, so a caller can tell the cap from the other refusals.
    if (scrollId.empty() || condition.IsMaxLevel) return false;
    const auto* row = QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().EquipmentLevelUpInfo, level);
    if (row == nullptr) return false;
    const auto* scroll = HeldConsume(scrollId);
    // An unheld scroll counts as 0 and the work goes on, so the needed amounts are still filled
    // in. With 2 scrolls and 499 gold against a row of 2 and 500, the result is false and all four
    // amounts are set.
    condition.ScrollCount = scroll != nullptr ? scroll->Count : 0;
    condition.NeedScrollCount = row->ScrollCount;
    condition.Gold = GoldBalance();
    condition.NeedGold = row->Gold;
    return condition.ScrollCount >= condition.NeedScrollCount && condition.Gold >= condition.NeedGold;
}

void EnhanceHelper::SetLevelUpButton(IQvButton& button, const QARVO::Model::DB::Equipment& equipment) {
    SetButton(button, equipment.IsMaxLevel(), equipment.Level, ScrollIdOf(equipment));
}

void EnhanceHelper::SetLevelUpButton(IQvButton& button, const QARVO::Model::DB::Rune& rune) {
    SetButton(button, rune.IsMaxLevel(), rune.Level, ScrollIdOf(rune));
}

void EnhanceHelper::SetLevelUpButton(IQvButton& button, const QARVO::Model::DB::Relic& relic) {
    SetButton(button, relic.IsMaxLevel(), relic.Level, ScrollIdOf(relic));
}

void EnhanceHelper::SetButton(IQvButton& button, bool isMaxLevel, int32_t level, const std::string& scrollId) {
    Enable(button, CanLevelUp(isMaxLevel, level, scrollId));
}

void EnhanceHelper::SetCarvingButton(IQvButton& button, const QARVO::Model::DB::Rune& rune) {
    const auto* info = rune.Info();
    bool enable = false;
    // Without a rune record the price is not looked up and the button stays disabled.
    if (info != nullptr && info->ItemType() == ItemType::Rune) {
        const auto [moneyType, price] = QARVO::StaticData::RuneInfo::GetCarvingInfo(rune.Grade());
        enable = MyInfo::GetMoney(moneyType)->Value() >= price;
    }
    Enable(button, enable);
}

void EnhanceHelper::SetAmplifyingButton(IQvButton& button, int32_t amp, const std::string& scrollId) {
    Enable(button, CanAmplify(amp, scrollId));
}

bool EnhanceHelper::CanLevelUp(bool isMaxLevel, int32_t level, const std::string& scrollId) {
    // The cap is tested before the row lookup, so a capped piece logs no error for a level that
    // needs no row.
    if (isMaxLevel) return false;
    const auto* scroll = HeldConsume(scrollId);
    if (scroll == nullptr) return false;
    const auto* row = QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().EquipmentLevelUpInfo, level);
    if (row == nullptr) {
        platform::Log::Error("EquipmentLevelUpInfo has no row for level " + std::to_string(level) + "; level-up disabled");
        return false;
    }
    return GoldBalance() >= row->Gold && scroll->Count >= row->ScrollCount;
}

bool EnhanceHelper::CanAmplify(int32_t amp, const std::string& scrollId) {
    // The step passed in is the current one: at MAX_AMP - 1 the last row is still read, at MAX_AMP
    // there is nothing left to buy.
    if (amp >= QARVO::StaticData::EquipmentInfo::MAX_AMP) return false;
    const auto* scroll = HeldConsume(scrollId);
    if (scroll == nullptr) return false;
    const auto* row = QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().EquipmentAmplifyingInfo, amp);
    if (row == nullptr) {
        platform::Log::Error("EquipmentAmplifyingInfo has no row for step " + std::to_string(amp) + "; amplifying disabled");
        return false;
    }
    // Scrolls are the whole cost checked here; gold plays no part in amplifying.
    return scroll->Count >= row->ScrollCount;
}
