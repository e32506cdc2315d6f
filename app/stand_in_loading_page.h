#pragma once

#include <memory>
#include <string>

#include "app/loading_page.h"
#include "foundation/singleton_for_component.h"
#include "platform/scene/ref.h"

namespace platform {
class RectTransform;
class SceneObject;
class Text;
}  // namespace platform

// A plain loading overlay for as long as the game has no loading page of its own: a blocking
// backdrop, a progress bar with "{0}%" and the text of the step, and the version in a corner. It is
// kept across scene loads and drawn above every other canvas.
class StandInLoadingPage : public SingletonForComponent<StandInLoadingPage>, public ILoadingPage {
public:
    static constexpr int kSortingOrder = 1000;

    void Show(std::shared_ptr<LoadingContext> context) override;
    std::shared_ptr<LoadingContext> Context() const override { return context_; }
    void SetVerision(std::string version) override;

    // Whether the overlay is up.
    bool IsShown() const;
    // The progress text it shows now ("57%").
    std::string ProgressText() const;

protected:
    void Init() override;
    // After the frame's updates and routines, so the bar shows where the loading got to this frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowProgress(int32_t progress);
    void Hide();

    std::shared_ptr<LoadingContext> context_;
    platform::Ref<platform::SceneObject> page_;
    platform::Ref<platform::RectTransform> fill_;
    platform::Ref<platform::Text> percent_;
    platform::Ref<platform::Text> step_;
    platform::Ref<platform::Text> version_;
};
