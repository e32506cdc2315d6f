/*
 * Weighs a card for the draw, testing for a null effect before asking whether it repeats.
 */
#include "data/battle_records/options/option_data.h"

int32_t OptionData::DrawWeight() const {
    if (OptionInfo == nullptr || !OptionInfo->CanDuplicate()) return 1;
    switch (OptionType) {
        case OptionType::Tier_1: return 7;
        case OptionType::Tier_2: return 2;
        default: return 1;
    }
}
