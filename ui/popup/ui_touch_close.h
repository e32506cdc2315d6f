#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"

namespace UI {

// The tooltips' touch-outside closer: while it may close, a press of the primary pointer hides it,
// with the click sound, and runs its action; a press inside the protected rectangle is ignored when
// `_hasButton` is set (always, with `_useCanvasAlpha`, which fades its canvas group to 0 instead of
// deactivating).
class UITouchClose : public platform::Component {
public:
    std::function<void()> Action;

    void SetCanClose(bool canClose) { _canClose = canClose; }
    bool CanClose() const { return _canClose; }
    void SetHasButton(bool hasButton) { _hasButton = hasButton; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rect", &UITouchClose::_rect)
            .Value("_hasButton", &UITouchClose::_hasButton)
            .Value("_useCanvasAlpha", &UITouchClose::_useCanvasAlpha);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    bool PressedInsideRect() const;
    void Closed();

    platform::Ref<platform::RectTransform> _rect;
    bool _hasButton = false;
    bool _useCanvasAlpha = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    bool _canClose = true;
};

}  // namespace UI
