#pragma once

#include <functional>
#include <string>

#include "lobby/screens/shop/shop_buy_cancel_reason.h"
#include "platform/datetime/date_time.h"
#include "platform/scene/component.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::StaticData {
class ProductInfo;
}

namespace QARVO::Lobby::Shop {

// A cell that offers a shop product on a panel or a summon tab. It decides from the design rows and
// the player's goods and purchases whether the offer can be bought now and why not, and on a click
// either refuses with a toast or hands the product id to its screen, which requests the purchase.
// The verdict of the last SetData stays until the next one.
class AbstractProductElement : public platform::Component {
public:
    using BuyAction = std::function<void(const std::string& productId)>;

    const StaticData::ProductInfo* BaseProductInfo = nullptr;
    const StaticData::ProductInfo* CurproductInfo = nullptr;
    BuyAction OnClick;
    bool EnableBuy = false;
    int32_t BuyRemainCount = 0;
    ShopBuyCancelReason CancelReason = ShopBuyCancelReason::UnDefined;

    virtual platform::Button* BuyButton() const = 0;
    virtual void Init(BuyAction onClickBuy);
    // Looks the cell's product up; overrides call it first and then draw.
    virtual void SetData();
    virtual void OnClick_Buy();

    // Whether the product can be bought now, with the reason when not; sets BuyRemainCount. Purchases
    // recorded before the limit period last restarted count as none, as the shop service counts them.
    bool CanBuy(const StaticData::ProductInfo& productInfo, ShopBuyCancelReason& cancelReason);
    // Whether a click may go on; pushes the shortage toast when not.
    static bool BuyProduct(ShopBuyCancelReason cancelReason);
    // The row after the product's own (its id plus one) while that row can be bought, else the base.
    const StaticData::ProductInfo* GetCurProductInfo(const std::string& productId, const StaticData::ProductInfo* baseProductInfo);
    // When the product's purchase limit restarts; MinValue without a record or a limit period.
    static platform::DateTime GetRefreshTime(const StaticData::ProductInfo& productInfo);
    // Appends the cell's pop-in: from scale zero to one over `time`.
    void Fade(platform::Sequence& sequence, double time);

    const std::string& ProductId() const { return _productID; }
    void SetProductId(std::string productId) { _productID = std::move(productId); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_productID", &AbstractProductElement::_productID);
    }

protected:
    static const StaticData::ProductInfo* FindProduct(const std::string& productId);

    std::string _productID;
};

}  // namespace QARVO::Lobby::Shop
