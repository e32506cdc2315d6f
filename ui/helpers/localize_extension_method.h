#pragma once

#include <cstdint>
#include <string>

// The price text of shop buttons.
class LocalizeExtensionMethod {
public:
    // "x" and the price.
    static std::string GetPriceString(int32_t price);
};
