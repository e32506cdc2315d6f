#pragma once

#include <string>
#include <vector>

#include "data/static_data/shop_vocabulary.h"
#include "lobby/screens/shop/abstract_product_element.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace QARVO::Lobby::Shop {

// A block of product cells of one category on a shop view. Redrawing with a fade pops the cells in
// one after another.
class ShopPanel : public platform::Component {
public:
    virtual ShopCategoryType CategoryType() const { return ShopCategoryType::Box; }
    platform::RectTransform* Rect() const { return _rect.Get(); }
    const std::vector<platform::Ref<AbstractProductElement>>& Elements() const { return _elements; }

    virtual void Init(AbstractProductElement::BuyAction onClickBuy);
    // Redraws every cell; with `isFade` each pops in over `time` after the one before.
    virtual void SetData(bool isFade, double time);
    void CompleteSequence();
    // The first cell whose base product has that id, and its buy button.
    AbstractProductElement* GetProductElement(const std::string& productId) const;
    platform::Button* GetProductBuyButton(const std::string& productId) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rect", &ShopPanel::_rect).ReferenceList("_elements", &ShopPanel::_elements);
    }

private:
    platform::Ref<platform::RectTransform> _rect;
    std::vector<platform::Ref<AbstractProductElement>> _elements;
    platform::Sequence _sequence;
};

class BoxPanel : public ShopPanel {};

class FreePanel : public ShopPanel {
public:
    ShopCategoryType CategoryType() const override { return ShopCategoryType::Free; }
};

// The money panel also offers the terms of service.
class MoneyPanel : public ShopPanel {
public:
    ShopCategoryType CategoryType() const override { return ShopCategoryType::Money; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        ShopPanel::DeclareFields(fields);
        fields.Reference("_termsOfServiceBt", &MoneyPanel::_termsOfServiceBt);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _termsOfServiceBt;
};

class WeeklyPackagePanel : public ShopPanel {
public:
    ShopCategoryType CategoryType() const override { return ShopCategoryType::WeeklyPackage; }
};

class MonthlyPackagePanel : public ShopPanel {
public:
    ShopCategoryType CategoryType() const override { return ShopCategoryType::MonthlyPackage; }
};

class FreePackagePanel : public ShopPanel {
public:
    ShopCategoryType CategoryType() const override { return ShopCategoryType::FreePackage; }
};

}  // namespace QARVO::Lobby::Shop
