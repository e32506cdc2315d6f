/*
 * Shows an item bubble next to a target object, with an optional action button. Open splits the
 * parameters into flags set before showing and data filled in afterwards. SetData writes the
 * contents, makes the bubble transparent and starts Reposition, which waits for a measured size,
 * moves the bubble to the target, keeps it inside the canvas and only then makes it visible.
 */
#include "ui/rewards/item_tooltip.h"

#include <algorithm>
#include <utility>

#include "platform/ui/layout_rebuilder.h"
#include "ui/popup/popup_opening.h"
#include "ui/rewards/reward_neighbours.h"

namespace QARVO::Common::UI {

void ItemTooltip::Show(Param param, std::string path, std::function<void()> onClose) {
    platform::FireAndForget(Open(std::move(param), path.empty() ? std::string(Path) : std::move(path), std::move(onClose)),
                            "item tooltip");
}

int32_t ItemTooltip::OrderAboveTop() {
    // The popup's own order: its canvas sorts by that order above the popup canvas it lies under.
    const ::UI::BasePopup* top = ::UI::BasePopup::LastPopup();
    // With no popup on top, or one without a canvas, the result is kOrderAboveTop alone.
    return top && top->Canvas() ? top->Order() + kOrderAboveTop : kOrderAboveTop;
}

platform::Task<void> ItemTooltip::Open(Param param, std::string path, std::function<void()> onClose) {
    // The two flags are copied out here, before param is moved into the fill below; swapping the
    // two lambdas would read a moved-from object.
    auto flags = [onClose = std::move(onClose), isFullPopup = param.IsFullPopup, showLobby = param.ShowLobby](ItemTooltip& popup) mutable {
        popup.OnCloseEvent = std::move(onClose);
        popup.SetFullPopup(isFullPopup);
        popup.SetShowLobby(showLobby);
    };
    auto fill = [param = std::move(param)](ItemTooltip& popup) mutable {
        popup.SetData(std::move(param));
        QARVO::Hooks::CallHook("RewardNeighbours::ClearItemToolTipButtonSteps", RewardNeighbours::Installed().ClearItemToolTipButtonSteps);
    };
    return ::UI::OpenPopup<ItemTooltip>(std::move(path),
                                        {.beforeShow = std::move(flags), .sortingOrder = OrderAboveTop, .fill = std::move(fill)});
}

void ItemTooltip::Awake() {
    ::UI::BasePopup::Awake();
    if (platform::Button* button = _actionBt.Get()) button->onClick.AddListener([this] { OnClick_Button(); });
}

void ItemTooltip::OnDestroy() {
    // The listener added in Awake captures this, so it is removed before the popup goes away.
    if (platform::Button* button = _actionBt.Get()) button->onClick.RemoveAllListeners();
    ::UI::BasePopup::OnDestroy();
}

void ItemTooltip::SetData(Param param) {
    if (_name) _name->SetText(param.Name);
    if (_desc) _desc->SetText(param.Desc);
    if (_grDesc) _grDesc->SetActive(!param.Desc.empty());
    if (_icon) {
        _icon->SetSprite(param.Icon);
        if (auto* rect = _icon->Owner().GetComponent<platform::RectTransform>()) {
            // A size of 0 means the default; the icon is square either way.
            const float side = param.IconSize == 0 ? kDefaultIconSize : param.IconSize;
            rect->SetSizeDelta({side, side});
        }
    }
    if (_sIcon) _sIcon->SetActive(param.Key.find("_S_") != std::string::npos);
    _target = param.Target;
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    _canvasRect = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    _onClick = std::move(param.ButtonParam);
    // Asked of _onClick, since param.ButtonParam has just been moved from.
    const bool hasButton = static_cast<bool>(_onClick);
    if (::UI::UITouchClose* touchClose = _touchClose.Get()) {
        touchClose->Action = [this] { Close(); };
        touchClose->SetHasButton(hasButton);
    }
    if (_grButton) _grButton->SetActive(hasButton);
    if (_content) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    StartRoutine(Reposition());
}

// Limits for the bubble's anchored position, measured from the canvas centre. A 1000 x 600 canvas
// and a 200 x 100 bubble give x from -400 to 400 and y from -200 to 200; vertically the full
// bubble height is kept free, not half.
ItemTooltip::Area ItemTooltip::AreaFor(platform::Vector2 canvasSize, platform::Vector2 bubbleSize) {
    const float b = (canvasSize.x - bubbleSize.x) / 2;
    const float c = canvasSize.y / 2 - bubbleSize.y;
    return {-b, b, -c, c};
}

// The upper limit is applied last, so it wins if a bubble larger than the canvas turns the limits
// round: with 50 as minimum and -50 as maximum the result is -50.
platform::Vector2 ItemTooltip::Clamp(platform::Vector2 anchored, const Area& area) {
    return {std::min(std::max(anchored.x, area.xMin), area.xMax), std::min(std::max(anchored.y, area.yMin), area.yMax)};
}

// The size is needed for the limits, so this waits frame by frame while the bubble's width is 0.
// _content is tested again on each pass, which ends the wait if it disappears.
platform::FrameRoutine ItemTooltip::Reposition() {
    while (_content && _content->Size().x == 0) co_yield platform::WaitNextFrame{};
    platform::RectTransform* bubble = _content.Get();
    platform::RectTransform* canvas = _canvasRect.Get();
    if (!bubble || !canvas) co_return;
    _area = AreaFor(canvas->Size(), bubble->Size());
    // The target may be gone after the wait; the bubble then keeps its place, and only the offset
    // and the limits apply.
    if (platform::SceneObject* target = _target.Get()) {
        if (const auto* rect = target->GetComponent<platform::RectTransform>()) {
            bubble->SetWorldPosition(rect->WorldPosition());
        } else {
            const auto position = target->GetTransform().Position();
            bubble->SetWorldPosition({position.x, position.y});
        }
    }
    // The world position set above is read back as an anchored position, so offset and limits
    // share the same units. At x = 450 with a limit of 400 the bubble stops at 400.
    bubble->SetAnchoredPosition(Clamp(bubble->AnchoredPosition() + _offset, _area));
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*bubble);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

void ItemTooltip::OnClick_Button() {
    if (_onClick) _onClick();
}

}  // namespace QARVO::Common::UI
