#pragma once

#include <memory>
#include <string>

#include "app/loading_page.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/templates/field_declarations.h"
#include "platform/ui/text.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby {

// The full-screen loading overlay of start-up and of every switch between the lobby and the battle.
// It draws one loading context's progress as a bar and a percent, the current step's text with
// cycling dots and the version; when the bar reaches 100 it sends LoadingComplete once and fades out.
//
// Lifetime: made from its template on first use, kept across scene loads for the whole run; a second
// page that a scene brings is destroyed at once. Main thread only.
class LoadingPage : public platform::Component, public ILoadingPage {
public:
    static constexpr const char* ResourcePath = "Prefabs/LoadingPage";
    static constexpr double kDotSeconds = 1.0;

    // The live page, made from the template when there is none; nullptr, logged, when it is missing.
    static LoadingPage* Instance();
    // Lets the game manager make this page on its first loading screen.
    static void InstallAsGamePage();

    platform::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    std::shared_ptr<LoadingContext> Context() const override { return context_; }
    void SetContext(std::shared_ptr<LoadingContext> context) { context_ = std::move(context); }

    void Show(std::shared_ptr<LoadingContext> context) override;
    void SetVerision(std::string version) override;
    // Starts hiding; nothing while no context is shown.
    void Hide();
    void ShowCanvas(bool value);
    void StopRoutine(platform::RoutineHandle& routine);

    bool IsShown() const;
    std::string PercentText() const;
    std::string StepText() const;
    float SliderValue() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvas", &LoadingPage::_canvas)
            .Reference("_canvasGroup", &LoadingPage::_canvasGroup, platform::Need::Required)
            .Reference("_versionText", &LoadingPage::_versionText)
            .Reference("_LoadingText", &LoadingPage::_LoadingText)
            .Reference("_silder", &LoadingPage::_silder, platform::Need::Required)
            .Reference("_gaugeText", &LoadingPage::_gaugeText)
            .Value("_fadeInSeconds", &LoadingPage::_fadeInSeconds);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    platform::FrameRoutine DotsRoutine();
    platform::FrameRoutine HideRoutine();

    inline static platform::Ref<LoadingPage> _instance;

    platform::Ref<platform::Canvas> _canvas;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Text> _versionText;
    platform::Ref<QvText> _LoadingText;
    platform::Ref<platform::Slider> _silder;
    platform::Ref<platform::Text> _gaugeText;
    float _fadeInSeconds = 0.3F;

    std::shared_ptr<LoadingContext> context_;
    platform::RoutineHandle _hideRoutine;
    platform::RoutineHandle dotsRoutine_;
    platform::Tween fade_;
    int _prevProgress = -1;
};

}  // namespace QARVO::Lobby
