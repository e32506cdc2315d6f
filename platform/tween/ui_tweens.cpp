/*
 * Builds widget tweens from a getter and a setter that work on the live widget, handed to TweenTo
 * or TweenShake with the duration and the values to reach or shake by. Both lambdas hold a raw
 * pointer, so the closing SetTarget call, made with the same widget, is what ties the tween to the
 * widget's lifetime. Values go through the widget's own setters, so whatever a setter clamps or
 * announces applies to the tweened values too.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace platform {

// The widget pointers below are only used while the tween's target, the widget itself, is alive.

Tween FadeTo(CanvasGroup& group, float alpha, double seconds) {
    CanvasGroup* widget = &group;
    // SetAlpha clamps to 0..1, so with an end of 1.5 the group never gets more than 1.
    return TweenTo<float>([widget] { return widget->Alpha(); }, [widget](float value) { widget->SetAlpha(value); }, alpha,
                          seconds)
        .SetTarget(group);
}

Tween FadeTo(Graphic& graphic, float alpha, double seconds) {
    Graphic* widget = &graphic;
    return TweenTo<float>([widget] { return widget->Alpha(); }, [widget](float value) { widget->SetAlpha(value); }, alpha,
                          seconds)
        .SetTarget(graphic);
}

Tween ColorTo(Graphic& graphic, Color end, double seconds) {
    Graphic* widget = &graphic;
    return TweenTo<Color>([widget] { return widget->GetColor(); }, [widget](Color value) { widget->SetColor(value); }, end,
                          seconds)
        .SetTarget(graphic);
}

Tween AnchorPosTo(RectTransform& rect, Vector2 end, double seconds) {
    RectTransform* widget = &rect;
    // Writes x and y together, so another tween of the anchored position on the same rect would
    // compete with this one for both.
    return TweenTo<Vector2>([widget] { return widget->AnchoredPosition(); },
                            [widget](Vector2 value) { widget->SetAnchoredPosition(value); }, end, seconds)
        .SetTarget(rect);
}

Tween LocalYTo(RectTransform& rect, float end, double seconds) {
    RectTransform* widget = &rect;
    // The setter reads x again each time instead of capturing it once, so a change to x made while
    // the tween runs is kept and only y is overwritten.
    return TweenTo<float>([widget] { return widget->LocalPosition().y; },
                          [widget](float y) { widget->SetLocalPosition({widget->LocalPosition().x, y}); }, end, seconds)
        .SetTarget(rect);
}

Tween SizeDeltaTo(RectTransform& rect, Vector2 end, double seconds) {
    RectTransform* widget = &rect;
    return TweenTo<Vector2>([widget] { return widget->SizeDelta(); },
                            [widget](Vector2 value) { widget->SetSizeDelta(value); }, end, seconds)
        .SetTarget(rect);
}

Tween ShakeAnchorPos(RectTransform& rect, double seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    RectTransform* widget = &rect;
    // Writes the same anchored position as AnchorPosTo, so the two overwrite each other when they
    // run together on one rect.
    return TweenShake<Vector2>([widget] { return widget->AnchoredPosition(); },
                               [widget](Vector2 value) { widget->SetAnchoredPosition(value); }, seconds, strength, vibrato,
                               randomness, fadeOut)
        .SetTarget(rect);
}

Tween ValueTo(Slider& slider, float end, double seconds) {
    Slider* widget = &slider;
    return TweenTo<float>([widget] { return widget->Value(); }, [widget](float value) { widget->SetValue(value); }, end,
                          seconds)
        .SetTarget(slider);
}

Tween HorizontalNormalizedPosTo(ScrollRect& scroll, float end, double seconds) {
    ScrollRect* widget = &scroll;
    return TweenTo<float>([widget] { return widget->HorizontalNormalizedPosition(); },
                          [widget](float value) { widget->SetHorizontalNormalizedPosition(value); }, end, seconds)
        .SetTarget(scroll);
}

}  // namespace platform
