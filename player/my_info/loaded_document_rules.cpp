/*
 * Limits the numeric fields of a loaded document in place, with one overload for each document
 * kind. The fill code calls them through a template, so a new kind needs an overload here before
 * it can be checked that way.
 */
#include "player/my_info/loaded_document_rules.h"

#include <algorithm>

#include "player/my_info/my_info.h"

namespace {

// The most stars a stage clear can hold.
constexpr int32_t kTopStars = 3;

template <class T>
void NotNegative(T& value) {
    value = std::max<T>(value, 0);
}

}  // namespace

void KeepInRange(QARVO::Model::DB::Character& character) {
    // Slot 3 stays as it is, while 4 becomes 0, which means no party slot.
    if (character.EquippedSlot > MyInfo::kPartySlotCount) character.EquippedSlot = 0;
    NotNegative(character.Level);
    NotNegative(character.HighestLevel);
}

void KeepInRange(QARVO::Model::DB::GearItem& gear) {
    // Stores the number of Undefined itself, so that GradeNo and Grade() agree from here on.
    if (gear.Grade() == Grade::Undefined) gear.GradeNo = static_cast<uint8_t>(Grade::Undefined);
    NotNegative(gear.Level);
    NotNegative(gear.Amp);
}

void KeepInRange(QARVO::Model::DB::Consume& consume) { NotNegative(consume.Count); }

void KeepInRange(QARVO::Model::DB::Money& money) {
    // Each balance is limited by itself, so a negative one cannot eat into the other.
    NotNegative(money.Free);
    NotNegative(money.Paid);
}

void KeepInRange(QARVO::Model::DB::ShopHistory& history) { NotNegative(history.Count); }

void KeepInRange(QARVO::Model::DB::MapClear& clear) { clear.RewardedStar = std::clamp(clear.RewardedStar, 0, kTopStars); }

void KeepInRange(QARVO::Model::DB::SeasonPass& pass) { NotNegative(pass.PassPoint); }

void KeepInRange(QARVO::Model::DB::Attendance& attendance) { NotNegative(attendance.NormalDay); }
