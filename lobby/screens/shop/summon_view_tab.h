#pragma once

#include <functional>

#include "data/static_data/shop_sub_category_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/widgets/qv_tab_button.h"

namespace QARVO::Lobby::Summon {

// A category tab of the summon popup. Selected: the enabled look and the highlight faded to 0.4;
// otherwise the disabled look, still clickable, and the highlight faded out.
class SummonViewTab : public platform::Component {
public:
    static constexpr double kHighlightSeconds = 0.3;
    static constexpr float kHighlightAlpha = 0.4f;

    ShopSubCategoryType Type() const { return _type; }

    void Init(std::function<void(ShopSubCategoryType)> onClickType);
    void Select();
    void Deselect();
    void Disable();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_type", &SummonViewTab::_type)
            .Reference("_tabButton", &SummonViewTab::_tabButton, platform::Need::Required)
            .Reference("_bgImage", &SummonViewTab::_bgImage);
    }

protected:
    void Awake() override;

private:
    void FadeHighlight(float alpha);

    ShopSubCategoryType _type = ShopSubCategoryType::Undefined;
    platform::Ref<UI::QvTabButton> _tabButton;
    platform::Ref<platform::Image> _bgImage;
    std::function<void(ShopSubCategoryType)> _onClickType;
};

}  // namespace QARVO::Lobby::Summon
