/*
 * Draws one product cell with three purchase options and turns clicks on them into buy callbacks.
 * SetData picks the current row for each option and keeps the row, whether it can be bought and
 * the cancel reason; the click methods work from these stored values, so SetData must run before a
 * click can buy. Each buy click first passes CheckInvenWeight, which may offer combining instead.
 */
#include "lobby/screens/shop/two_product_element.h"

#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/product_info.h"
#include "data/store/static_info.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/screens/shop/one_product_element.h"
#include "lobby/screens/shop/shop_helper.h"
#include "player/combine/combine_helper.h"
#include "player/db/equipment.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "ui/message_box/check_message_box.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/sprites/constant.h"
#include "ui/ui_neighbours.h"

namespace QARVO::Lobby::Shop {
namespace {

template <class TTable>
size_t UnwornCount(const TTable& table) {
    size_t count = 0;
    // Null entries and worn pieces add 0: a table with one null, one worn and two unworn pieces
    // gives 2.
    for (const auto& [serial, piece] : table) count += piece && !piece->IsEquipped() ? 1 : 0;
    return count;
}

void Listen(const platform::Ref<platform::Button>& button, std::function<void()> action) {
    if (platform::Button* target = button.Get()) target->onClick.AddListener(std::move(action));
}

void Unlisten(const platform::Ref<platform::Button>& button) {
    if (platform::Button* target = button.Get()) target->onClick.RemoveAllListeners();
}

}  // namespace

void TwoProductElement::Awake() {
    Listen(_buyBt, [this] { OnClick_Buy(); });
    Listen(_buy2Bt, [this] { OnClick_Buy2(); });
    Listen(_buy3Bt, [this] { OnClick_Buy3(); });
    Listen(_infoBt, [this] { OnClick_ShowInfo(); });
}

void TwoProductElement::OnDestroy() {
    // Loops over pointers to the references, so the members themselves are used and not copies.
    for (const auto* button : {&_buyBt, &_buy2Bt, &_buy3Bt, &_infoBt}) Unlisten(*button);
}

void TwoProductElement::SetData() {
    AbstractProductElement::SetData();
    CurproductInfo = GetCurProductInfo(_productID, BaseProductInfo);
    if (CurproductInfo != nullptr) {
        EnableBuy = CanBuy(*CurproductInfo, CancelReason);
        ShopHelper::SetPrice(CurproductInfo, _priceImage.Get(), *_priceText, EnableBuy, 0);
        if (platform::Image* icon = _icon.Get()) icon->SetSprite(UI::Constant::Shop::LoadProductImage(CurproductInfo->IconName));
        if (::QvText* name = _value.Get()) name->SetLocale(CurproductInfo->Name());
        if (::QvText* desc = _desc.Get()) desc->SetLocale(CurproductInfo->Desc());
    }
    _product2Info = GetCurProductInfo(_product2ID, FindProduct(_product2ID));
    if (_product2Info != nullptr) {
        // CancelReason2 is kept from this redraw and handed to BuyProduct when the second button
        // is clicked.
        EnableBuy2 = CanBuy(*_product2Info, CancelReason2);
        ShopHelper::SetPrice(_product2Info, _price2Image.Get(), *_price2Text, EnableBuy2, 0);
    }
    _product3Info = GetCurProductInfo(_product3ID, FindProduct(_product3ID));
    if (_product3Info != nullptr) {
        EnableBuy3 = CanBuy(*_product3Info, CancelReason3);
        ShopHelper::SetPrice(_product3Info, _price3Image.Get(), *_price3Text, EnableBuy3, 0);
    }
    // The timer depends on the third option alone; a buy limit on the first or second does not
    // count here.
    ShowRefreshTimer(_remainTimer.Get(), CancelReason3 == ShopBuyCancelReason::BuyLimit, _product3Info, *this);
}

void TwoProductElement::OnClick_Buy() {
    if (CheckInvenWeight()) AbstractProductElement::OnClick_Buy();
}

void TwoProductElement::OnClick_Buy2() {
    // Checked left to right: a full inventory ends the click before BuyProduct is called, and the
    // callback runs only when both a row and a callback exist.
    if (!CheckInvenWeight() || !BuyProduct(CancelReason2) || _product2Info == nullptr || !OnClick) return;
    OnClick(_product2Info->Key());
}

void TwoProductElement::OnClick_Buy3() {
    if (!CheckInvenWeight() || !BuyProduct(CancelReason3) || _product3Info == nullptr || !OnClick) return;
    OnClick(_product3Info->Key());
}

void TwoProductElement::OnClick_ShowInfo() {
    // Without a fixed reward or with an empty box list the click does nothing; otherwise only the
    // first box's rates are shown.
    if (BaseProductInfo == nullptr || BaseProductInfo->FixedRewardInfo == nullptr) return;
    const auto& boxes = BaseProductInfo->FixedRewardInfo->RandomBoxes;
    if (!boxes || boxes->empty()) return;
    const auto& table = StaticInfo::Instance().RandomRewardInfo;
    if (const auto* row = StaticData::NeededRow(table, boxes->front().Key)) UI::RandomRewardProbabilityPopup::Show(*row);
}

// Judged by _productID, the first option's id, whichever of the three buttons was clicked.
bool TwoProductElement::CheckInvenWeight() {
    bool parts = false;
    if (_productID == kRuneBoxId) {
        // Exactly 600 unworn runes still pass; 601 stop the purchase, but only if some can
        // combine. The combine check runs only once the count is past the limit.
        if (UnwornCount(MyInfo::Runes()) <= kInventoryLimit || !EnhanceHelper::CombineHelper::CanRuneCombineAll()) return true;
    } else if (_productID == kPartsBoxId) {
        if (UnwornCount(MyInfo::Equipments()) <= kInventoryLimit || !EnhanceHelper::CombineHelper::CanPartsCombineAll()) return true;
        // Tells the message box callback to combine parts; for the rune box it stays false.
        parts = true;
    } else {
        return true;
    }
    UI::CheckMessageBox::Show("", CodeLocaleManager::GetValue(CodeLocale::Service_UI_CombineAll),
                              CodeLocaleManager::GetValue(CodeLocale::Service_UI_Include_SRankItem),
                              [parts](bool includeSRankItem) { UI::UiNeighbours::CombineAll(parts, includeSRankItem); }, nullptr, false,
                              true, true);
    // Returned at once, without waiting for the player's answer. The callback only combines, so
    // buying takes another click.
    return false;
}

}  // namespace QARVO::Lobby::Shop
