/*
 * Declares the list cell for one level of a growth fund. Each of the three grades has a reward, a
 * receive button and a pulse, held as separate references and chosen by grade in the code. SetData
 * must come first, as the claim handlers act on the reward info it stores.
 */
#pragma once

#include "data/vocabulary/grade.h"
#include "lobby/screens/pass/attention_pulse.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/virtual_list_cell.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
// Declared by name only, since this header uses the two data classes just through references and
// pointers.
class GrowthFound;
}
namespace QARVO::StaticData {
class GrowthFoundRewardInfo;
}

namespace QARVO::Lobby::Pass {

// One account level of a growth fund page: its unique, epic and common reward rows, claimed by a tap
// on the reward once the account reaches the level.
class GrowthFoundElement : public platform::VirtualListCell {
public:
    // Keeps the address of rewardInfo, which must outlive its use by the cell; growthFound is only
    // read during the call.
    void SetData(const Model::DB::GrowthFound& growthFound, const StaticData::GrowthFoundRewardInfo& rewardInfo, int32_t accountLevel);
    // Returns the sequence for the caller to combine or time with others; the cell also keeps it.
    platform::Sequence GetSequence(float fadeTime);
    // The three handlers do nothing until SetData has supplied a reward info.
    void OnClick_FreeReceive();
    void OnClick_EpicReceive();
    void OnClick_UniqueReceive();

    QARVO::Common::UI::RewardElement* Reward(::Grade grade) const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Only the three rewards are required; buttons, pulses, lock marks and the level text may
        // be absent, and the drawing code skips them.
        fields.Reference("_uniqueReward", &GrowthFoundElement::_uniqueReward, platform::Need::Required)
            .Reference("_epicReward", &GrowthFoundElement::_epicReward, platform::Need::Required)
            .Reference("_freeReward", &GrowthFoundElement::_freeReward, platform::Need::Required)
            .Reference("_uniqueReceiveButton", &GrowthFoundElement::_uniqueReceiveButton)
            .Reference("_epicReceiveButton", &GrowthFoundElement::_epicReceiveButton)
            .Reference("_freeReceiveButton", &GrowthFoundElement::_freeReceiveButton)
            .Reference("_uniqueTween", &GrowthFoundElement::_uniqueTween)
            .Reference("_epicTween", &GrowthFoundElement::_epicTween)
            .Reference("_freeTween", &GrowthFoundElement::_freeTween)
            .Reference("_levelUnLock", &GrowthFoundElement::_levelUnLock)
            .Reference("_levelLock", &GrowthFoundElement::_levelLock)
            .Reference("_level", &GrowthFoundElement::_level)
            .Reference("_canvasGroup", &GrowthFoundElement::_canvasGroup);
    }

private:
    // Needs _rewardInfo to be set, so it is called only from SetData.
    void DrawRow(::Grade grade, const Model::DB::GrowthFound& growthFound, bool reached);
    void Claim(::Grade grade);

    platform::Ref<QARVO::Common::UI::RewardElement> _uniqueReward;
    platform::Ref<QARVO::Common::UI::RewardElement> _epicReward;
    platform::Ref<QARVO::Common::UI::RewardElement> _freeReward;
    platform::Ref<UI::QvButton> _uniqueReceiveButton;
    platform::Ref<UI::QvButton> _epicReceiveButton;
    platform::Ref<UI::QvButton> _freeReceiveButton;
    // Each pulse shows its object while the reward is claimable and hides it otherwise.
    platform::Ref<AttentionPulse> _uniqueTween;
    platform::Ref<AttentionPulse> _epicTween;
    platform::Ref<AttentionPulse> _freeTween;
    // Exactly one of this and _levelLock is shown, by whether the account has reached the level.
    platform::Ref<platform::SceneObject> _levelUnLock;
    platform::Ref<platform::SceneObject> _levelLock;
    platform::Ref<::QvText> _level;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    // Not owned; null until the first SetData.
    const StaticData::GrowthFoundRewardInfo* _rewardInfo = nullptr;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Pass
