#pragma once

#include "data/vocabulary/money_type.h"
#include "foundation/event_disp/params/top_info_type.h"

// The lobby top bar's money items and the money kinds they show.
class TopInfoHelper {
public:
    static constexpr TopInfoType BasicTopInfo = TopInfoType::Stamina | TopInfoType::Gold | TopInfoType::Jewel;
    static constexpr TopInfoType CharacterTopInfo = BasicTopInfo | TopInfoType::CharacterSoul;

    // One item's money kind; combined items and the soul item have none (Undefined).
    static MoneyType ToMoneyType(TopInfoType type);
    static TopInfoType ToTopInfoType(MoneyType type);
};
