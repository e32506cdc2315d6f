#pragma once

#include <memory>
#include <string>

#include "data/resources/ui_sound_info.h"
#include "data/static_data/product_info.h"
#include "platform/anim/animator.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout_group.h"
#include "player/goods/reward_info.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_container_element.h"
#include "ui/rewards/reward_element_helper.h"

namespace UI {

// The box opening after a box purchase: the box plays its opening, chosen by the best grade it gave,
// the cells fly out of it into a grid and flip open. OnRewardEnd goes out as soon as it opens, so the
// top bar shows the new balance while the box opens; closing is refused while the cells fly.
class BoxRewardPopup : public BasePopup {
public:
    static constexpr const char* Path = "BoxRewardPopup";
    static constexpr const char* LuxuryBase = "Shop_Epic_10_Parts_Box";

    // The box's animator states, its opening sound and how long the box plays before the cells fly.
    struct Opening {
        std::string StartState;
        std::string EndState;
        std::string UISoundInfo::*Sound = &UISoundInfo::ShopBoxOpen_Common;
        float Wait = 0;
    };

    static void Show(std::shared_ptr<const QARVO::StaticData::ProductInfo> productInfo,
                     std::shared_ptr<const QARVO::StaticData::RewardInfo> info);

    // Parts and rune boxes open by their best item, character boxes by their best soul.
    Opening ChooseOpening(const QARVO::StaticData::ProductInfo& product, const QARVO::StaticData::RewardInfo& reward) const;

    void SetData(std::shared_ptr<const QARVO::StaticData::ProductInfo> productInfo,
                 std::shared_ptr<const QARVO::StaticData::RewardInfo> info);
    void OnClick_SkipTweening();
    void Close() override;
    void OnClose() override;

    bool IsTweening() const { return _isTweening; }
    const QARVO::Common::UI::RewardElementHelper::Cells& Cells() const { return _rewardElements; }
    int32_t ShopBoxOpenSoundSerial() const { return shopBoxOpenSoundSerial; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Value("_boxAnimationTime", &BoxRewardPopup::_boxAnimationTime)
            .Value("_boxEpicAnimationTime", &BoxRewardPopup::_boxEpicAnimationTime)
            .Value("_boxUniqueAnimationTime", &BoxRewardPopup::_boxUniqueAnimationTime)
            .Value("_soulAnimationTime", &BoxRewardPopup::_soulAnimationTime)
            .Value("_moveAnimationTime", &BoxRewardPopup::_moveAnimationTime)
            .Reference("_boxAnimator", &BoxRewardPopup::_boxAnimator)
            .Reference("_layoutGroup", &BoxRewardPopup::_layoutGroup)
            .Reference("_contentGroup", &BoxRewardPopup::_contentGroup, platform::Need::Required)
            .Reference("_layoutParent", &BoxRewardPopup::_layoutParent)
            .Reference("_skipPanel", &BoxRewardPopup::_skipPanel)
            .Reference("_skipBt", &BoxRewardPopup::_skipBt)
            .Reference("_startPos", &BoxRewardPopup::_startPos)
            .ReferenceList("_rewardElements", &BoxRewardPopup::_rewardElements, platform::Need::Required);
    }

private:
    static platform::Task<void> Open(std::shared_ptr<const QARVO::StaticData::ProductInfo> productInfo,
                                     std::shared_ptr<const QARVO::StaticData::RewardInfo> info);
    platform::Task<void> SetSequence();
    void BuildSequence();
    void Opened();
    void Revealed();
    // The box cells among the first Count cells of the row.
    std::vector<QARVO::Common::UI::BoxRewardItemElement*> BoxCells() const;

    float _boxAnimationTime = 1;
    float _boxEpicAnimationTime = 1;
    float _boxUniqueAnimationTime = 1;
    float _soulAnimationTime = 1;
    float _moveAnimationTime = 0.1f;
    platform::Ref<platform::Animator> _boxAnimator;
    platform::Ref<platform::GridLayoutGroup> _layoutGroup;
    platform::Ref<platform::CanvasGroup> _contentGroup;
    platform::Ref<platform::RectTransform> _layoutParent;
    platform::Ref<platform::SceneObject> _skipPanel;
    platform::Ref<platform::Button> _skipBt;
    platform::Ref<platform::RectTransform> _startPos;
    QARVO::Common::UI::RewardElementHelper::Cells _rewardElements;
    platform::Sequence _sequence;
    bool _isTweening = false;
    std::shared_ptr<const QARVO::StaticData::ProductInfo> _productInfo;
    std::shared_ptr<const QARVO::StaticData::RewardInfo> _rewardInfo;
    int32_t shopBoxOpenSoundSerial = 0;
};

}  // namespace UI
