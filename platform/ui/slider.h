#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform {

QARVO_ENUM(SliderDirection, int32_t, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

// A value between a minimum and a maximum, shown by a fill that grows from the start edge and a
// handle that sits at the value, and set by pressing or dragging along the slider's track (the
// handle's parent, else the fill's parent, else the slider itself) while it is interactable.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    float Value() const { return value_; }
    // Clamped to the range (and rounded with WholeNumbers); raises onValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* handle);

    UiEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        Selectable::DeclareFields(fields);
        fields.Value("minValue", &Slider::minValue_)
            .Value("maxValue", &Slider::maxValue_)
            .Value("wholeNumbers", &Slider::wholeNumbers_)
            .Value("direction", &Slider::direction_)
            .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
            .Reference("fillRect", &Slider::fillRect_)
            .Reference("handleRect", &Slider::handleRect_);
    }

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    float Constrained(float value) const;
    void ShowValue();
    void SetFromPointer(Vector2 uiPoint);
    RectTransform* Track() const;
    bool IsReversed() const;
    RectAxis Axis() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace platform
