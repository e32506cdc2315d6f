/*
 * Shows a price as an icon with an amount and checks it against what the player holds. _materialId
 * decides which holding counts: when it is empty, Holding reads the money of _type, otherwise the
 * count of that material. SetIcon comes before SetEnable, which compares against the price stored
 * there.
 */
#include "ui/widgets/icon_price.h"

#include <utility>

#include "foundation/collections/play_extension_method.h"
#include "player/helpers/money_type_helper.h"
#include "player/my_info/my_info.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/gray_extension.h"

namespace UI {

void IconPrice::ShowIcon(std::shared_ptr<const platform::SpriteFrame> sprite) {
    if (platform::Image* icon = _icon.Get()) {
        icon->SetSprite(std::move(sprite));
        // Needed because SetText may have hidden the icon.
        icon->Owner().SetActive(true);
    }
}

void IconPrice::ShowAmount(int32_t price, bool useXprice) {
    if (QvText* text = _text.Get()) text->SetText((useXprice ? "x" : "") + PlayExtensionMethod::GetCommaText(price));
}

void IconPrice::SetIcon(MoneyType type, int32_t price, bool useXprice) {
    _type = type;
    _price = price;
    _materialId.clear();
    ShowIcon(Constant::LoadNonItemImage(MoneyTypeHelper::GetNonItemType(type)));
    ShowAmount(price, useXprice);
}

void IconPrice::SetIcon(std::string materialId, int32_t price, bool useXprice) {
    _materialId = std::move(materialId);
    _price = price;
    ShowIcon(Constant::GetItemIconSprite(_materialId));
    ShowAmount(price, useXprice);
}

void IconPrice::SetText(std::string text) {
    _materialId.clear();
    if (platform::Image* icon = _icon.Get()) icon->Owner().SetActive(false);
    if (QvText* label = _text.Get()) label->SetText(std::move(text));
}

// An empty result means there is no entry for the money or material; SetEnable treats that as not
// affordable, even at a price of 0.
std::optional<int64_t> IconPrice::Holding() const {
    if (_materialId.empty()) {
        const auto* money = MyInfo::Monies().Find(_type);
        if (money == nullptr || !*money) return std::nullopt;
        return (*money)->Value();
    }
    const auto* consume = MyInfo::Consumes().Find(_materialId);
    if (consume == nullptr || !*consume) return std::nullopt;
    return (*consume)->Count;
}

bool IconPrice::SetEnable(bool enable) {
    QvText* text = _text.Get();
    const std::optional<int64_t> holding = Holding();
    // Holding exactly the price is enough: 100 against 100 passes, 99 does not.
    const bool affordable = holding && *holding >= _price;
    if (!affordable) {
        if (text) text->SetColor(NotEnoughColor);
        return false;
    }
    // The caller's wish counts only once the price is affordable; otherwise the text keeps the
    // not-enough colour whatever was asked.
    if (text) GrayExtension::SetGray(*text, !enable);
    return enable;
}

}  // namespace UI
