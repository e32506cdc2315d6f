/*
 * Holds the amplification factors and makes the next-grade copies of gear. The three
 * GetNextRankEquipment overloads share one template, so a change to NextRankCopy reaches
 * equipment, runes and relics alike.
 */
#include "player/growth/equipment_helper.h"

#include <array>
#include <cstddef>

#include "data/static_data/equipment_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"

using QARVO::StaticData::EquipmentInfo;

namespace {

// Indexed by step minus one. More entries than MAX_AMP would not compile, but fewer would: the
// tail would be filled with 0, and GetAmpValue would wipe out the stat at those steps.
constexpr std::array<float, EquipmentInfo::MAX_AMP> kAmpFactors{
    1.005f, 1.01f, 1.015f, 1.02f, 1.025f, 1.03f, 1.035f, 1.04f, 1.045f, 1.05f,  // 1-10
    1.06f,  1.07f, 1.08f,  1.09f, 1.1f,   1.11f, 1.12f,  1.13f, 1.14f,  1.15f,  // 11-20
    1.17f,  1.19f, 1.22f,  1.25f, 1.29f,  1.33f, 1.38f,  1.43f, 1.49f,  1.55f,  // 21-30
    1.62f,  1.69f, 1.77f,  1.85f, 1.94f,  2.03f, 2.13f,  2.23f, 2.34f,  2.45f,  // 31-40
    2.57f,  2.69f, 2.82f,  2.95f, 3.09f,  3.23f, 3.38f,  3.53f, 3.69f,  3.85f,  // 41-50
};

template <class TPiece>
std::shared_ptr<TPiece> NextRankCopy(const TPiece& piece) {
    auto copy = std::make_shared<TPiece>(piece);
    copy->GradeNo = static_cast<uint8_t>(ItemTypeHelper::Next(piece.Grade()));
    return copy;
}

}  // namespace

float EquipmentHelper::GetAmpValue(int32_t amp) {
    if (amp < 1 || amp > EquipmentInfo::MAX_AMP) return 1.0f;
    // Step 1 reads index 0 (1.005) and step 50 reads index 49 (3.85).
    return kAmpFactors[static_cast<std::size_t>(amp - 1)];
}

std::shared_ptr<QARVO::Model::DB::Equipment> EquipmentHelper::GetNextRankEquipment(const QARVO::Model::DB::Equipment& equipment) {
    return NextRankCopy(equipment);
}

std::shared_ptr<QARVO::Model::DB::Rune> EquipmentHelper::GetNextRankEquipment(const QARVO::Model::DB::Rune& rune) {
    return NextRankCopy(rune);
}

std::shared_ptr<QARVO::Model::DB::Relic> EquipmentHelper::GetNextRankEquipment(const QARVO::Model::DB::Relic& relic) {
    return NextRankCopy(relic);
}
