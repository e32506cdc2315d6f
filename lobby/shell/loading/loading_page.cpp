/*
 * Runs the loading overlay from a shared LoadingContext. Show takes the context, Update polls it
 * through Refresh, and a bar at 100 starts HideRoutine, while DotsRoutine rewrites the step text
 * on its own timer. The context pointer doubles as the state: once it is null, Refresh and Hide do
 * nothing and the dots end. Awake and OnDestroy keep _instance and the ILoadingPage registration
 * in step, so both name the same live page.
 */
#include "lobby/shell/loading/loading_page.h"

#include <array>
#include <string>
#include <utility>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/lobby_params.h"
#include "foundation/locale/locale_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_assets.h"
#include "platform/core/log.h"
#include "platform/format/format.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/templates/ui_template.h"

namespace QARVO::Lobby {

LoadingPage* LoadingPage::Instance() {
    // A page already marked for destruction does not count as live, so a new one is made in its
    // place.
    if (LoadingPage* live = _instance.Get(); live && !live->IsDestroyRequested()) return live;
    const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(ResourcePath);
    const auto parsed = asset ? platform::UiTemplate::Parse("LoadingPage", asset->Text()) : nullptr;
    LoadingPage* made = parsed ? parsed->Instantiate<LoadingPage>(nullptr) : nullptr;
    if (!made) platform::Log::Error(std::string("No loading page can be made from \"") + ResourcePath + "\"");
    return made;
}

void LoadingPage::InstallAsGamePage() {
    ILoadingPage::InstallMaker([]() -> ILoadingPage* { return Instance(); });
}

void LoadingPage::Awake() {
    if (LoadingPage* live = _instance.Get(); live && live != this && !live->IsDestroyRequested()) {
        platform::Destroy(Owner());
        return;
    }
    _instance = platform::Ref<LoadingPage>(this);
    if (platform::Slider* slider = _silder.Get()) {
        // Refresh compares the bar's value with 100, so the range must reach exactly that.
        slider->SetMinValue(0);
        slider->SetMaxValue(100);
    }
    Owner().KeepAcrossSceneLoads();
    ShowCanvas(false);
    ILoadingPage::Install(this);
}

void LoadingPage::OnDestroy() {
    // A duplicate that Awake turned away also ends up here, and must not unregister the live page.
    if (_instance.Get() != this) return;
    ILoadingPage::Uninstall(this);
    _instance = {};
}

void LoadingPage::Show(std::shared_ptr<LoadingContext> context) {
    // An earlier hide may still be fading. Its routine and tween must both stop before the canvas
    // is shown, or they would fade out and switch off the new loading screen.
    StopRoutine(_hideRoutine);
    fade_.Kill();
    // No progress of 0 or more equals -1, so the first Refresh writes the bar and texts even when
    // progress starts at 0.
    _prevProgress = -1;
    ShowCanvas(true);
    context_ = std::move(context);
    Refresh();
    StopRoutine(dotsRoutine_);
    if (context_) dotsRoutine_ = StartRoutine(DotsRoutine());
}

void LoadingPage::SetVerision(std::string version) {
    if (platform::Text* text = _versionText.Get()) text->SetText(std::move(version));
}

void LoadingPage::Update() {
    if (context_) Refresh();
}

void LoadingPage::Refresh() {
    if (!context_) return;
    platform::Slider* slider = _silder.Get();
    // Texts are rewritten only when progress moves: 40 sets the bar to 40 and the gauge to "40%".
    // A step key that changes while progress stands still is picked up by DotsRoutine at its next
    // turn.
    if (context_->CurProgress != _prevProgress) {
        if (slider) slider->SetValue(static_cast<float>(context_->CurProgress));
        if (platform::Text* gauge = _gaugeText.Get()) gauge->SetText(platform::Format("{0}%", context_->CurProgress));
        if (QvText* step = _LoadingText.Get()) step->SetLocale(context_->LoadingLocaleKey.value_or(std::string()));
        _prevProgress = context_->CurProgress;
    }
    if (slider && slider->Value() == 100.0F) Hide();
}

void LoadingPage::Hide() {
    if (!context_) return;
    _hideRoutine = StartRoutine(HideRoutine());
}

void LoadingPage::ShowCanvas(bool value) {
    platform::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(value ? 1.0F : 0.0F);
    group->SetBlocksRaycasts(value);
    group->SetInteractable(value);
}

void LoadingPage::StopRoutine(platform::RoutineHandle& routine) {
    // The qualified name reaches the base class's StopRoutine, which this method hides. Clearing
    // the handle afterwards makes a second stop harmless.
    if (routine) Component::StopRoutine(routine);
    routine = {};
}

platform::FrameRoutine LoadingPage::DotsRoutine() {
    static constexpr std::array<const char*, 3> kEndings{"", ".", ".."};
    // The endings cycle with the counter: 0, 1, 2, 3 give none, ".", ".." and none again. The key
    // is read anew each turn, so the text follows the current step.
    for (size_t counter = 0;; ++counter) {
        if (!context_) co_return;
        const std::string key = context_->LoadingLocaleKey.value_or(std::string());
        if (QvText* step = _LoadingText.Get()) step->SetText(LocaleManager::Instance().Get(key) + kEndings[counter % kEndings.size()]);
        co_yield platform::WaitSeconds{kDotSeconds};
    }
}

platform::FrameRoutine LoadingPage::HideRoutine() {
    // Dropped before the message and the fade, so that Update cannot start another hide while the
    // bar still stands at 100. LoadingComplete therefore goes out while the overlay is still
    // visible.
    context_.reset();
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::LoadingComplete,
                                                       std::make_shared<EventDisp::LoadingCompleteParam>());
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        fade_ = platform::FadeTo(*group, 0.0F, _fadeInSeconds);
        while (fade_.IsActive()) co_yield platform::WaitNextFrame{};
    }
    // The fade changes only the alpha; this also stops the canvas group from blocking input, and
    // hides it at once if no time is left to fade.
    ShowCanvas(false);
    _hideRoutine = {};
}

bool LoadingPage::IsShown() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

std::string LoadingPage::PercentText() const {
    const platform::Text* gauge = _gaugeText.Get();
    return gauge ? gauge->GetText() : std::string();
}

std::string LoadingPage::StepText() const {
    const QvText* step = _LoadingText.Get();
    return step ? step->GetText() : std::string();
}

float LoadingPage::SliderValue() const {
    const platform::Slider* slider = _silder.Get();
    return slider ? slider->Value() : 0.0F;
}

}  // namespace QARVO::Lobby
