#pragma once

#include <memory>

#include "platform/anim/animator.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "player/goods/reward_info.h"
#include "ui/popup/base_popup.h"
#include "ui/reward_popups/reward_item_container.h"

namespace UI {

// The general reward reveal the game services open after a grant: the start animation, then the
// cells one by one, then the close area. A tap skips to the end; closing is refused while the cells
// still come in. Closing flies the goods into the lobby and sends OnRewardEnd.
class RewardPopup : public BasePopup {
public:
    static constexpr const char* Path = "RewardPopup";
    static constexpr const char* StartClip = "RewardPopup_Start";
    static constexpr double kCloseFadeSeconds = 0.4;

    // Fire-and-forget; nothing for a missing or empty reward.
    static void Show(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup = false, bool isOrder = false,
                     bool useIncomeGold = false);

    void SetData(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool isOrder, bool useIncomeGold);
    void OnClick_SkipTweening();
    void Close() override;
    void OnClose() override;

    RewardItemContainer* Container() const { return _rewardContainer.Get(); }
    const platform::Sequence& Timeline() const { return _sequence; }
    float RewardTime() const { return _rewardTime; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Reference("_animator", &RewardPopup::_animator)
            .Reference("_rewardObject", &RewardPopup::_rewardObject, platform::Need::Required)
            .Reference("_rewardContainer", &RewardPopup::_rewardContainer, platform::Need::Required)
            .Reference("_closeCanvasGroup", &RewardPopup::_closeCanvasGroup)
            .Reference("_layoutParent", &RewardPopup::_layoutParent)
            .Reference("_skipPanel", &RewardPopup::_skipPanel);
    }

protected:
    // Binds the skip catcher's tap to the skip.
    void Awake() override;

private:
    static platform::Task<void> Open(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup, bool isOrder,
                                     bool useIncomeGold);
    void SetSequence(bool isOrder);
    void Revealed();

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::SceneObject> _rewardObject;
    platform::Ref<RewardItemContainer> _rewardContainer;
    platform::Ref<platform::CanvasGroup> _closeCanvasGroup;
    platform::Ref<platform::RectTransform> _layoutParent;
    platform::Ref<platform::SceneObject> _skipPanel;
    platform::Sequence _sequence;
    std::shared_ptr<const QARVO::StaticData::RewardInfo> _rewardInfo;
    float _rewardTime = 0;
    bool _useIncomeGold = false;
};

}  // namespace UI
