/*
 * Opens an item tooltip and puts its bubble at a target. Show starts Open without waiting for it.
 * Once the template has loaded, SetData fills the popup before it goes on the stack, and Place
 * then positions the bubble from the size its new contents gave it.
 */
#include "ui/message_box/tooltip_popup.h"

#include <algorithm>
#include <utility>

#include "platform/ui/layout_rebuilder.h"
#include "ui/popup/popup_opening.h"

namespace UI {
namespace {

// Keeps a bubble of this size, with its pivot, inside a canvas of that size.
float Clamped(float anchored, float canvasSize, float bubbleSize, float pivot) {
    // For canvas 1000, bubble 200 and pivot 0.5, avail is 750 and the result lies between -375 and
    // 375. A bubble too big for the canvas makes avail negative; the outer max then decides, where
    // std::clamp would be undefined.
    const float avail = canvasSize - TooltipPopup::kEdgeMargin - bubbleSize;
    return std::max(-pivot * avail, std::min((1 - pivot) * avail, anchored));
}

}  // namespace

void TooltipPopup::Show(platform::SceneObject* target, std::string itemName, std::string desc,
                        std::shared_ptr<const platform::SpriteFrame> itemSprite) {
    // The template load can outlast the target, so the pointer travels as a Ref and is resolved
    // only when the popup exists.
    platform::FireAndForget(Open(platform::Ref<platform::SceneObject>(target), std::move(itemName), std::move(desc),
                                 std::move(itemSprite)),
                            "tooltip popup");
}

platform::Task<void> TooltipPopup::Open(platform::Ref<platform::SceneObject> target, std::string itemName, std::string desc,
                                        std::shared_ptr<const platform::SpriteFrame> itemSprite) {
    return OpenPopup<TooltipPopup>(Key, {.beforeShow = [target, itemName = std::move(itemName), desc = std::move(desc),
                                                        itemSprite = std::move(itemSprite)](TooltipPopup& popup) mutable {
                                         popup.SetData(target.Get(), itemName, desc, std::move(itemSprite));
                                     }});
}

void TooltipPopup::SetData(platform::SceneObject* target, const std::string& itemName, const std::string& desc,
                           std::shared_ptr<const platform::SpriteFrame> itemSprite) {
    if (UITouchClose* touchClose = _touchClose.Get()) touchClose->Action = [this] { Close(); };
    if (platform::Image* image = _itemImage.Get()) {
        // Has to come before the move, which leaves itemSprite empty.
        image->Owner().SetActive(itemSprite != nullptr);
        image->SetSprite(std::move(itemSprite));
    }
    if (QvText* name = _itemText.Get()) name->SetText(itemName);
    if (QvText* text = _descText.Get()) text->SetText(desc);
    // Place reads the bubble's size, so the layout must take in the new texts and picture first.
    if (platform::RectTransform* bubble = _itemRect.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*bubble);
    Place(target);
}

void TooltipPopup::Place(platform::SceneObject* target) {
    platform::RectTransform* bubble = _itemRect.Get();
    const platform::RectTransform* canvas = _canvasRect.Get();
    if (!bubble || !canvas) return;
    const auto* targetRect = target ? target->GetComponent<platform::RectTransform>() : nullptr;
    if (targetRect) {
        bubble->SetWorldPosition(targetRect->WorldPosition());
    } else if (target) {
        const auto position = target->GetTransform().Position();
        bubble->SetWorldPosition({position.x, position.y});
    }
    const platform::Vector2 canvasSize = canvas->Size();
    const platform::Vector2 bubbleSize = bubble->Size();
    const platform::Vector2 pivot = bubble->Pivot();
    // Reading the position back after the world placement gives it in the anchored coordinates
    // that Clamped works in.
    platform::Vector2 anchored = bubble->AnchoredPosition();
    anchored.x = Clamped(anchored.x, canvasSize.x, bubbleSize.x, pivot.x);
    anchored.y = Clamped(anchored.y, canvasSize.y, bubbleSize.y, pivot.y);
    // A node 120 high moves the bubble 60 - 50 = 10 down; one 60 high gives -20, which moves it
    // up.
    anchored.y -= targetRect ? targetRect->Size().y * 0.5f - kNodeOverlap : kOffsetBelow;
    bubble->SetAnchoredPosition(anchored);
}

}  // namespace UI
