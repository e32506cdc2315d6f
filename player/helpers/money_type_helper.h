#pragma once

#include "data/vocabulary/money_type.h"
#include "data/vocabulary/non_item_type.h"

// The rules of money kinds. The paid range (200 to 299) holds the bought jewels, which the shop
// grants and the top bar shows together with the free ones.
class MoneyTypeHelper {
public:
    static bool IsPaid(MoneyType type) { return type == MoneyType::Jewel_Paid; }
    // Bought jewels count as jewels; every other kind is itself.
    static MoneyType GetFreeMoneyType(MoneyType type) { return type == MoneyType::Jewel_Paid ? MoneyType::Jewel : type; }
    static NonItemType GetNonItemType(MoneyType type);
};
