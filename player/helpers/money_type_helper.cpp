/*
 * Maps money kinds to their non-item kinds; bought and free jewels both become Jewel, and kinds
 * not listed become Undefined.
 */
#include "player/helpers/money_type_helper.h"

NonItemType MoneyTypeHelper::GetNonItemType(MoneyType type) {
    switch (type) {
        case MoneyType::Jewel:
        case MoneyType::Jewel_Paid: return NonItemType::Jewel;
        case MoneyType::Gold: return NonItemType::Gold;
        case MoneyType::Stamina: return NonItemType::Stamina;
        case MoneyType::SeasonPoint: return NonItemType::SeasonPoint;
        case MoneyType::CharacterPiece: return NonItemType::CharacterPiece;
        default: return NonItemType::Undefined;
    }
}
