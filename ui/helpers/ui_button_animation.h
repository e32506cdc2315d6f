#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine_handle.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// The press look and click sound of a button: shrinks to `_pressedScale` while pressed and grows
// back on release, each over `duration` seconds of game time; a click on an interactable button (or
// an object without one) plays the click sound, or `OverrideSoundId` when it is set.
class UIButtonAnimation : public platform::Component,
                          public platform::IPointerDownHandler,
                          public platform::IPointerUpHandler,
                          public platform::IPointerClickHandler {
public:
    std::string OverrideSoundId;

    void OnPointerDown(platform::PointerEventData& event) override;
    void OnPointerUp(platform::PointerEventData& event) override;
    void OnPointerClick(platform::PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("OverrideSoundId", &UIButtonAnimation::OverrideSoundId).Value("_pressedScale", &UIButtonAnimation::_pressedScale);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleTowards(platform::Vector3 target);
    platform::FrameRoutine ScaleRoutine(platform::Vector3 target);
    void ResetScale();

    // The template gives x and y; z stays 1.
    platform::Vector2 _pressedScale{0.9f, 0.9f};
    platform::Ref<platform::Button> _button;
    platform::Vector3 normalScale{1, 1, 1};
    float duration = 0.075f;
    platform::RoutineHandle scaleRoutine_;
};

}  // namespace UI
