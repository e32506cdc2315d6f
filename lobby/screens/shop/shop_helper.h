#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/image.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
class ProductInfo;
}

namespace QARVO::Lobby::Shop {

// Draws a product's price label: the money or material icon and the amount, or the free text (an
// advert offer adds the purchases left when two or more are), in white, or in the not-enough colour
// when the offer cannot be bought.
class ShopHelper {
public:
    // A missing row draws nothing; a missing image is skipped.
    static void SetPrice(const StaticData::ProductInfo* productInfo, platform::Image* priceImage, ::QvText& priceText, bool enableBuy,
                         int32_t remainCount);
    // Looks the id up first; an empty or unknown id draws nothing.
    static void SetPrice(const std::string& productId, platform::Image* priceImage, ::QvText& priceText, bool enableBuy,
                         int32_t remainCount);
};

}  // namespace QARVO::Lobby::Shop
