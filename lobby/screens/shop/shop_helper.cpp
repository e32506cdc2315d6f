/*
 * Writes a product's price label and sets the picture beside it, both chosen by the way of
 * payment. The overload taking an id only finds the row and hands it to the one taking a product.
 * There the switch sets the text at once but collects the picture's state in a PriceLook, which is
 * applied in one place at the end.
 */
#include "lobby/screens/shop/shop_helper.h"

#include "data/static_data/needed_row.h"
#include "data/static_data/product_info.h"
#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/locale_manager.h"
#include "player/db/consume.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/qv_button.h"

namespace QARVO::Lobby::Shop {
namespace {

// The defaults, a shown image without a sprite, stand for payment kinds that the switch does not
// list.
struct PriceLook {
    bool showImage = true;
    UI::Constant::SpritePtr sprite;
};

std::string FreeText() { return LocaleManager::Instance().Get(UI::QvButton::FreeKey); }

// A material without an entry counts as 0, so its label still shows an owned amount.
int32_t OwnedCount(const std::string& materialId) {
    const auto consume = MyInfo::Consumes().Get(materialId);
    return consume ? consume->Count : 0;
}

}  // namespace

void ShopHelper::SetPrice(const StaticData::ProductInfo* productInfo, platform::Image* priceImage, ::QvText& priceText, bool enableBuy,
                          int32_t remainCount) {
    if (productInfo == nullptr) return;
    // Set before the switch because the advert and free cases put white back: their label stays
    // white even when the offer cannot be taken.
    priceText.SetColor(enableBuy ? UI::ColorConstant::White() : UI::ColorConstant::NotEnoughColor());
    const int64_t price = static_cast<int64_t>(productInfo->Price);
    PriceLook look;
    switch (productInfo->Payment) {
        case PaymentType::Jewel:
        case PaymentType::Gold: {
            const bool jewel = productInfo->Payment == PaymentType::Jewel;
            priceText.SetText("x" + Extensions::ToCommaString(price));
            look.sprite = UI::Constant::LoadNonItemImage(jewel ? NonItemType::Jewel : NonItemType::Gold);
            break;
        }
        case PaymentType::Material:
            // Owned amount over price: 12 owned at a price of 30 reads "12/30". The two halves go
            // through different formatters.
            priceText.SetText(Extensions::ToMoneyString(OwnedCount(productInfo->MaterialId)) + "/" + Extensions::ToCommaString(price));
            look.sprite = UI::Constant::GetMaterialSprite(productInfo->MaterialId);
            break;
        case PaymentType::Ads:
            priceText.SetColor(UI::ColorConstant::White());
            // The count appears only from 2 upwards: 3 remaining adds "(3)", while 1 or 0 leaves
            // the bare text.
            priceText.SetText(FreeText() + (remainCount >= 2 ? "(" + std::to_string(remainCount) + ")" : ""));
            look.showImage = false;
            break;
        case PaymentType::Free:
            priceText.SetColor(UI::ColorConstant::White());
            priceText.SetText(FreeText());
            look.showImage = false;
            break;
        default: break;
    }
    // Checked after the text is written, so a cell without a picture still gets its label.
    if (priceImage == nullptr) return;
    priceImage->Owner().SetActive(look.showImage);
    // A hidden image also loses its sprite, so no earlier currency picture stays behind in it.
    priceImage->SetSprite(look.showImage ? look.sprite : nullptr);
}

void ShopHelper::SetPrice(const std::string& productId, platform::Image* priceImage, ::QvText& priceText, bool enableBuy,
                          int32_t remainCount) {
    // An empty id leaves the label untouched and skips the table lookup.
    if (productId.empty()) return;
    const auto& table = StaticInfo::Instance().ProductInfo;
    SetPrice(StaticData::NeededRow(table, productId), priceImage, priceText, enableBuy, remainCount);
}

}  // namespace QARVO::Lobby::Shop
