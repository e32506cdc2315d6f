#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// Runs its action in every frame in which the primary pointer is held down and is not over its
// object.
class TouchAction : public platform::Component, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    std::function<void()> Action;

    void OnPointerEnter(platform::PointerEventData& event) override;
    void OnPointerExit(platform::PointerEventData& event) override;
    bool IsPointerEnter() const { return _isPointerEnter; }

protected:
    void OnDisable() override;
    void Update() override;
    // Whether the primary pointer is held down now.
    static bool PointerHeld();

    bool _isPointerEnter = false;
};

}  // namespace UI
