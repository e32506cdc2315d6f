/*
 * Declares a popup whose reveal is driven by a single stored sequence. Show is the entry point and
 * loads the template named by Path; SetData then fills the popup and starts the reveal. Close can
 * be refused while the rewards are moving, so work that must accompany a real close belongs in
 * OnClose.
 */
#pragma once

#include <memory>

#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "player/goods/reward_info.h"
#include "ui/popup/base_popup.h"
#include "ui/reward_popups/reward_item_container.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// The account level reached and its reward, revealed like the general reward popup; closing
// refreshes the lobby's account element and sends OnRewardEnd.
class LevelUpRewardPopup : public BasePopup {
public:
    static constexpr const char* Path = "LevelUpRewardPopup";
    // Length of the close group's fade from alpha 0 to 1, queued after the rewards.
    static constexpr double kCloseFadeSeconds = 0.4;

    static void Show(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup = false, bool isOrder = false);

    // Hides the close button and shows the skip panel, so each fill starts a full reveal.
    void SetData(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool isOrder);
    void OnClick_SkipTweening();
    void Close() override;
    void OnClose() override;

    RewardItemContainer* Container() const { return _rewardContainer.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        // Only the reward object and its container are declared as required; the code still tests
        // each reference before using it.
        fields.Reference("_grLevel", &LevelUpRewardPopup::_grLevel)
            .Reference("_level", &LevelUpRewardPopup::_level)
            .Reference("_rewardObject", &LevelUpRewardPopup::_rewardObject, platform::Need::Required)
            .Reference("_rewardContainer", &LevelUpRewardPopup::_rewardContainer, platform::Need::Required)
            .Reference("_closeCanvasGroup", &LevelUpRewardPopup::_closeCanvasGroup)
            .Reference("_layoutParent", &LevelUpRewardPopup::_layoutParent)
            .Reference("_skipPanel", &LevelUpRewardPopup::_skipPanel);
    }

protected:
    // Binds the skip catcher's tap to the skip.
    void Awake() override;

private:
    static platform::Task<void> Open(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup, bool isOrder);
    void SetSequence(bool isOrder);
    void Revealed();

    platform::Ref<platform::SceneObject> _grLevel;
    platform::Ref<QvText> _level;
    platform::Ref<platform::SceneObject> _rewardObject;
    platform::Ref<RewardItemContainer> _rewardContainer;
    platform::Ref<platform::CanvasGroup> _closeCanvasGroup;
    platform::Ref<platform::RectTransform> _layoutParent;
    platform::Ref<platform::SceneObject> _skipPanel;
    // Replaced by a new sequence on each fill, and kept so that the skip can complete it.
    platform::Sequence _sequence;
    // Set by SetData and still needed in OnClose, which sends it with the reward end.
    std::shared_ptr<const QARVO::StaticData::RewardInfo> _rewardInfo;
};

}  // namespace UI
