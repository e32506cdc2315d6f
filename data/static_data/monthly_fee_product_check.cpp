/*
 * Accepts a product id only if it reads as a 32-bit decimal number, and otherwise logs the id.
 */
#include "data/static_data/monthly_fee_product_check.h"

#include "platform/format/decimal_number.h"

bool MonthlyFeeProductCheck::Verify(const std::string& productId, std::string& log) {
    if (platform::DecimalNumber::ReadInt32(productId)) return true;
    log += "a monthly pass product id must be a decimal number. Id: " + productId;
    return false;
}
