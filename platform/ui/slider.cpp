/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * positions become a share of the track, then a value; all value changes go through Set, which
 * constrains, stores, redraws and, if asked, notifies. Direction is applied only at the two ends,
 * when drawing and when reading the pointer, so the value itself does not depend on it.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/axis_part.h"

namespace platform {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Setting the present value again pulls it into the new range and redraws it, without raising
    // the event.
    Set(value_, false);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, false);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, false);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    // Also holds for a range that runs backwards: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handleRect_ = handle;
    ShowValue();
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (event.button == PointerButton::Left && IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractable()) SetFromPointer(event.position);
}

// Taking the potential drag keeps a scroll view around the slider from scrolling while it is dragged.
void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.Use(); }

// The range, direction and parts are declared as plain members, not through the setters that
// redraw, so the parts are placed here.
void Slider::Awake() { ShowValue(); }

void Slider::Set(float value, bool notify) {
    const float constrained = Constrained(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Redrawn even when the value is the same, since a new range moves its place on the track.
    // This and the store come before the event, so listeners see the slider up to date.
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::Constrained(float value) const {
    // The limits are ordered first because std::clamp is undefined when the low bound exceeds the
    // high one.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::ShowValue() {
    const float shown = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    const RectAxis axis = Axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 low = fill->AnchorMin();
        Vector2 high = fill->AnchorMax();
        // A reversed fill grows from the far end: at 0.25 from right to left, `shown` is 0.75 and
        // the fill spans 0.75 to 1.
        AxisPart(low, axis) = IsReversed() ? shown : 0;
        AxisPart(high, axis) = IsReversed() ? 1 : shown;
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 low = handle->AnchorMin();
        Vector2 high = handle->AnchorMax();
        // Both anchors meet at one point, so the handle follows the value without stretching along
        // the track.
        AxisPart(low, axis) = shown;
        AxisPart(high, axis) = shown;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::SetFromPointer(Vector2 uiPoint) {
    RectTransform* track = Track();
    if (!track) return;
    const Rect area = track->LocalRect();
    const Vector2 local = track->InverseTransformPoint(uiPoint);
    const bool horizontal = Axis() == RectAxis::Horizontal;
    const float length = horizontal ? area.width : area.height;
    if (length <= 0) return;
    // `area` need not start at 0: for x = -100 and a width of 200, a local x of 50 is a share of
    // 0.75, or 0.25 when reversed.
    float share = horizontal ? (local.x - area.x) / length : (local.y - area.y) / length;
    share = std::clamp(share, 0.0f, 1.0f);
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

RectTransform* Slider::Track() const {
    for (RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
        // The parent is used, not the part, because the part's own rectangle moves with the value.
        if (part && part->ParentRect()) return part->ParentRect();
    }
    return GetComponent<RectTransform>();
}

bool Slider::IsReversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

RectAxis Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? RectAxis::Horizontal
                                                                                                     : RectAxis::Vertical;
}

}  // namespace platform
