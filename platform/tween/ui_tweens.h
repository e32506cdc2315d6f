#pragma once

#include "platform/render/color.h"
#include "platform/render/vector2.h"
#include "platform/tween/tween.h"

namespace platform {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
class Slider;

// Tweens of UI widgets. Each dies with its widget (see Tween::SetTarget); a node's scale is its
// transform's, tweened with ScaleTo and ScaleFrom (transform_tweens.h).

// The group's alpha, which fades its whole subtree.
Tween FadeTo(CanvasGroup& group, float alpha, double seconds);
// The alpha of one image's or text's colour.
Tween FadeTo(Graphic& graphic, float alpha, double seconds);
Tween ColorTo(Graphic& graphic, Color end, double seconds);

Tween AnchorPosTo(RectTransform& rect, Vector2 end, double seconds);
// The node's height above its parent's pivot; its x stays where it is at each step.
Tween LocalYTo(RectTransform& rect, float end, double seconds);
Tween SizeDeltaTo(RectTransform& rect, Vector2 end, double seconds);
// Shakes the anchored position and puts it back at the end (see TweenShake).
Tween ShakeAnchorPos(RectTransform& rect, double seconds, float strength, int vibrato = 10, float randomness = 90,
                     bool fadeOut = true);

// Through SetValue, so the slider's listeners hear every step.
Tween ValueTo(Slider& slider, float end, double seconds);

// A scroll view's horizontal normalised position (0 to 1).
Tween HorizontalNormalizedPosTo(ScrollRect& scroll, float end, double seconds);

}  // namespace platform
