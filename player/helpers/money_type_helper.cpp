#include "player/helpers/money_type_helper.h"

namespace {

constexpr std::string_view kJewelPaidName = "Jewel_Paid";

}  // namespace

NonItemType MoneyTypeHelper::GetNonItemType(MoneyType type) {
    if (type == JewelPaid) return NonItemType::Jewel;
    switch (type) {
        case MoneyType::Jewel: return NonItemType::Jewel;
        case MoneyType::Gold: return NonItemType::Gold;
        case MoneyType::Stamina: return NonItemType::Stamina;
        case MoneyType::SeasonPoint: return NonItemType::SeasonPoint;
        case MoneyType::CharacterPiece: return NonItemType::CharacterPiece;
        default: return NonItemType::Undefined;
    }
}

std::string MoneyTypeHelper::GetName(MoneyType type) {
    if (type == JewelPaid) return std::string(kJewelPaidName);
    return platform::EnumToString(type);
}

std::optional<MoneyType> MoneyTypeHelper::Parse(std::string_view name) {
    if (name == kJewelPaidName) return JewelPaid;
    return platform::EnumParse<MoneyType>(name);
}
