#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/static_data/money_model.h"

// The money of a drop entry as the design data writes it: a money type, an underscore and an amount
// ("Gold_100"). The text is split at its last underscore, so a money type whose member name holds an
// underscore can be written too ("Jewel_Paid_100").
struct MoneyCount {
    // The money the text names; none when it names no money type or its amount is missing.
    std::optional<MoneyModel> Money;
    // Set when the text names a money type but has no amount, or an amount that is not a whole
    // decimal number: a design-data error.
    std::string Error;

    // An empty text is no money and no error. The type is a member name or a number.
    static MoneyCount Read(std::string_view text);
};
