#pragma once

#include <functional>

#include "lobby/screens/shop/shop_view_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::Shop {

// A view tab of the shop popup's column. Selected: the enabled look; otherwise the disabled look,
// still clickable. A click hands the tab's view type to the popup.
class ShopViweTab : public platform::Component {
public:
    ShopViewType Type() const { return _type; }
    UI::QvTabButton* TabButton() const { return _tabButton.Get(); }

    void Init(std::function<void(ShopViewType)> onClickType);
    void Select();
    void Deselect();
    void Disable();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_type", &ShopViweTab::_type).Reference("_tabButton", &ShopViweTab::_tabButton, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShopViewType _type = ShopViewType::Shop;
    platform::Ref<UI::QvTabButton> _tabButton;
    std::function<void(ShopViewType)> _onClickType;
};

}  // namespace QARVO::Lobby::Shop
