#pragma once

#include <string>

// The design-data check of a monthly pass product, for the product table's verification: the pass
// screen finds its pass row by the product id read as a decimal number, so a pass product's id must
// be one. Appends what is wrong to `log`.
class MonthlyFeeProductCheck {
public:
    static bool Verify(const std::string& productId, std::string& log);
};
