#pragma once

#include <functional>

#include "data/static_data/shop_vocabulary.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::Shop {

// A category tab inside a shop view, with the view tab's looks. Its click goes to the view that
// holds it (SetOnClick).
class ShopCategoryTab : public platform::Component {
public:
    ShopCategoryType CategoryType() const { return _categoryType; }
    UI::QvTabButton* TabButton() const { return _tabButton.Get(); }

    void Init();
    void Select();
    void Deselect();
    void Disable();
    void SetOnClick(std::function<void(ShopCategoryTab&)> onClick) { _onClick = std::move(onClick); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_categoryType", &ShopCategoryTab::_categoryType)
            .Reference("_tabButton", &ShopCategoryTab::_tabButton, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShopCategoryType _categoryType = ShopCategoryType::Box;
    platform::Ref<UI::QvTabButton> _tabButton;
    std::function<void(ShopCategoryTab&)> _onClick;
};

}  // namespace QARVO::Lobby::Shop
