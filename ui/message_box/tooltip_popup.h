#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite_frame.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_popup.h"
#include "ui/popup/ui_touch_close.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// A free-standing item tooltip: a bubble with the item's picture, name and description, placed at a
// target and kept inside the screen; a touch outside the bubble closes it.
class TooltipPopup : public BasePopup {
public:
    static constexpr const char* Key = "TooltipPopup";
    // How far the bubble keeps from the screen's edges, in all, per axis.
    static constexpr float kEdgeMargin = 50;
    // How far below a target that is no UI node the bubble goes.
    static constexpr float kOffsetBelow = 80;
    // Below a UI node, the bubble goes half the node's height down, less this much.
    static constexpr float kNodeOverlap = 50;

    // Fire-and-forget: opens the tooltip when it can be created. A target that goes away before then
    // leaves the bubble at the screen's middle.
    static void Show(platform::SceneObject* target, std::string itemName, std::string desc,
                     std::shared_ptr<const platform::SpriteFrame> itemSprite);

    void SetData(platform::SceneObject* target, const std::string& itemName, const std::string& desc,
                 std::shared_ptr<const platform::SpriteFrame> itemSprite);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_canvasRect", &TooltipPopup::_canvasRect, platform::Need::Required)
            .Reference("_itemRect", &TooltipPopup::_itemRect, platform::Need::Required)
            .Reference("_itemImage", &TooltipPopup::_itemImage, platform::Need::Required)
            .Reference("_itemText", &TooltipPopup::_itemText, platform::Need::Required)
            .Reference("_descText", &TooltipPopup::_descText, platform::Need::Required)
            .Reference("_touchClose", &TooltipPopup::_touchClose, platform::Need::Required);
    }

private:
    static platform::Task<void> Open(platform::Ref<platform::SceneObject> target, std::string itemName, std::string desc,
                                     std::shared_ptr<const platform::SpriteFrame> itemSprite);
    void Place(platform::SceneObject* target);

    platform::Ref<platform::RectTransform> _canvasRect;
    platform::Ref<platform::RectTransform> _itemRect;
    platform::Ref<platform::Image> _itemImage;
    platform::Ref<QvText> _itemText;
    platform::Ref<QvText> _descText;
    platform::Ref<UITouchClose> _touchClose;
};

}  // namespace UI
