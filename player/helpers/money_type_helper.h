#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/vocabulary/money_type.h"
#include "player/helpers/non_item_type.h"

// The rules of money kinds. The paid range (200 to 299) holds the bought jewels, which the shop
// grants and the top bar shows together with the free ones.
class MoneyTypeHelper {
public:
    // The bought-jewel kind, 201.
    static constexpr MoneyType JewelPaid = static_cast<MoneyType>(201);

    static bool IsPaid(MoneyType type) { return type == JewelPaid; }
    // Bought jewels count as jewels; every other kind is itself.
    static MoneyType GetFreeMoneyType(MoneyType type) { return type == JewelPaid ? MoneyType::Jewel : type; }
    static NonItemType GetNonItemType(MoneyType type);

    // A kind's stored name ("Gold", "Jewel_Paid"); the number for a value that names no kind.
    static std::string GetName(MoneyType type);
    // The kind whose name equals `name` exactly.
    static std::optional<MoneyType> Parse(std::string_view name);
};
