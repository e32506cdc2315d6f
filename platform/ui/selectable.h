#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Base of the widgets that react to the player (buttons, toggles, sliders, input fields): whether
// they may be used, and whether a pointer is pressing or hovering them. Derived widgets that override
// a pointer handler call this base's.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Its own flag, active and enabled, and no canvas group above it that forbids interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool IsPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Value("interactable", &Selectable::interactable_);
    }

protected:
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace platform
