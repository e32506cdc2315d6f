/*
 * Maps single top bar items to money kinds and back with two mirrored switches, so a pair added to
 * one must be added to the other.
 */
#include "player/helpers/top_info_helper.h"

MoneyType TopInfoHelper::ToMoneyType(TopInfoType type) {
    switch (type) {
        case TopInfoType::Stamina: return MoneyType::Stamina;
        case TopInfoType::Gold: return MoneyType::Gold;
        case TopInfoType::Jewel: return MoneyType::Jewel;
        case TopInfoType::CharacterPiece: return MoneyType::CharacterPiece;
        // BasicTopInfo, a combination of three items, equals no single case and lands here.
        default: return MoneyType::Undefined;
    }
}

TopInfoType TopInfoHelper::ToTopInfoType(MoneyType type) {
    switch (type) {
        case MoneyType::Stamina: return TopInfoType::Stamina;
        case MoneyType::Gold: return TopInfoType::Gold;
        case MoneyType::Jewel: return TopInfoType::Jewel;
        case MoneyType::CharacterPiece: return TopInfoType::CharacterPiece;
        default: return TopInfoType::Undefined;
    }
}
