#pragma once

#include <functional>

#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace QARVO::Lobby::MainView {

// One banner of the lobby's pass carousel: tapping it opens its pass; its frame turns gold while
// its badge is lit.
class PassPackageElement : public platform::Component {
public:
    static constexpr double kFadeSeconds = 0.2;

    bool IsActiveRedDot() const;

    void Init(std::function<void()> onClick);
    void Show();
    // Stops the running fades and sets the alpha at once.
    void ResetFade(float alpha);
    platform::Tween FadeIn();
    // Deactivates the banner when the fade ends.
    platform::Tween FadeOut(std::function<void()> onComplete = {});

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &PassPackageElement::_canvasGroup, platform::Need::Required)
            .Reference("_frameImage", &PassPackageElement::_frameImage)
            .Reference("_redDotView", &PassPackageElement::_redDotView)
            .Reference("_button", &PassPackageElement::_button);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _frameImage;
    platform::Ref<RedDot::RedDotView> _redDotView;
    platform::Ref<platform::Button> _button;
    std::function<void()> _onClick;
    platform::Tween _fade;
};

}  // namespace QARVO::Lobby::MainView
