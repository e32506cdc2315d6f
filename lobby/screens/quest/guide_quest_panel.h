#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/popup/base_ui.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_text.h"

class GuideQuestInfo;

namespace QARVO::Lobby::MainView {

// The lobby's strip of the current guide quest: its number, goal and progress, and once reached its
// reward in a taller, highlighted look. A tap claims a reached goal, or else follows the goal's
// shortcut. Hidden when the chain is done or while the main tutorial holds it back.
class GuideQuestPanel : public UI::BaseUI {
public:
    static constexpr float kOpenHeight = 110;
    static constexpr float kCompletableHeight = 160;

    // Reads the chain position and redraws the whole strip.
    void SetData();
    // Shows or hides the strip and stretches its content over it.
    void Refresh();
    void OnClick_Reward();

    const ::GuideQuestInfo* Info() const { return _info; }
    bool IsCompletable() const { return _isCompletable; }
    platform::Button* RewardButton() const { return _rewardButton.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_rect", &GuideQuestPanel::_rect, platform::Need::Required)
            .Reference("_root", &GuideQuestPanel::_root, platform::Need::Required)
            .Reference("_missionName", &GuideQuestPanel::_missionName, platform::Need::Required)
            .Reference("_missionDesc", &GuideQuestPanel::_missionDesc, platform::Need::Required)
            .Reference("_progressCount", &GuideQuestPanel::_progressCount, platform::Need::Required)
            .Reference("_rewardElement", &GuideQuestPanel::_rewardElement, platform::Need::Required)
            .Reference("_completableImage", &GuideQuestPanel::_completableImage)
            .Reference("_completableEffect", &GuideQuestPanel::_completableEffect)
            .Reference("_rewardButton", &GuideQuestPanel::_rewardButton, platform::Need::Required)
            .Reference("_handRoot", &GuideQuestPanel::_handRoot)
            .Reference("_preventReward", &GuideQuestPanel::_preventReward);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::RectTransform> _rect;
    platform::Ref<platform::RectTransform> _root;
    platform::Ref<QvText> _missionName;
    platform::Ref<QvText> _missionDesc;
    platform::Ref<QvText> _progressCount;
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<platform::Image> _completableImage;
    platform::Ref<platform::RectTransform> _completableEffect;
    platform::Ref<platform::Button> _rewardButton;
    platform::Ref<platform::RectTransform> _handRoot;
    platform::Ref<platform::RectTransform> _preventReward;
    const ::GuideQuestInfo* _info = nullptr;
    bool _isCompletable = false;
};

}  // namespace QARVO::Lobby::MainView
