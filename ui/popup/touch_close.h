#pragma once

#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "ui/popup/touch_action.h"

namespace UI {

// The older touch-outside closer, over pointer enter and exit: a press held outside its object (or
// anywhere, without `_hasButton`) hides it, with the click sound, and runs the action. With
// `_useCanvasAlpha` it fades its canvas group to 0 instead of deactivating.
class TouchClose : public TouchAction {
public:
    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_hasButton", &TouchClose::_hasButton).Value("_useCanvasAlpha", &TouchClose::_useCanvasAlpha);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Closed();

    bool _hasButton = false;
    bool _useCanvasAlpha = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
};

}  // namespace UI
