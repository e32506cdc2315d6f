/*
 * Declares the cell that the season pass track reuses for its levels. The owner calls SetData
 * whenever the cell is given a level, and may then ask for GetSequence to animate its arrival.
 * Between draws the cell keeps a pointer to the level's reward info, which the taps rely on, but
 * it does not keep the player's record.
 */
#pragma once

#include <memory>

#include "lobby/screens/pass/attention_pulse.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/virtual_list_cell.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
// Forward declarations are enough here, since this header uses both classes only through
// references and pointers.
class SeasonPass;
}
namespace QARVO::StaticData {
class SeasonPassRewardInfo;
}

namespace QARVO::Lobby::Pass {

// One level of the season pass track: the premium and the free reward rows. A reached row that is not
// yet claimed breathes, carries a badge and is claimed by a tap on its reward; the receive buttons
// only show the state and never take taps.
class SeasonPassRewardElement : public platform::VirtualListCell {
public:
    // Stores the address of rewardInfo, which must therefore outlive the cell's use of it.
    // seasonPass is read only during the call.
    void SetData(const Model::DB::SeasonPass& seasonPass, const StaticData::SeasonPassRewardInfo& rewardInfo);
    // The cell fading in, joined by both rows growing from nothing.
    platform::Sequence GetSequence(float fadeTime);
    // Both click methods send a request and leave the cell's look alone; the row changes when
    // SetData is called again. Before the first SetData they do nothing.
    void OnClick_FreeReceive();
    void OnClick_PremiumReceive();

    // Null until the first SetData.
    const StaticData::SeasonPassRewardInfo* RewardInfo() const { return _rewardInfo; }
    QARVO::Common::UI::RewardElement* FreeReward() const { return _freeReward.Get(); }
    QARVO::Common::UI::RewardElement* PremiumReward() const { return _premiumReward.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The first four references are marked required and the others are not, so code using the
        // buttons, pulses, lock objects, level text or canvas group has to cope with null.
        fields.Reference("_grPremium", &SeasonPassRewardElement::_grPremium, platform::Need::Required)
            .Reference("_grFree", &SeasonPassRewardElement::_grFree, platform::Need::Required)
            .Reference("_premiumReward", &SeasonPassRewardElement::_premiumReward, platform::Need::Required)
            .Reference("_freeReward", &SeasonPassRewardElement::_freeReward, platform::Need::Required)
            .Reference("_premiumReceiveButton", &SeasonPassRewardElement::_premiumReceiveButton)
            .Reference("_freeReceiveButton", &SeasonPassRewardElement::_freeReceiveButton)
            .Reference("_premiumTween", &SeasonPassRewardElement::_premiumTween)
            .Reference("_freeTween", &SeasonPassRewardElement::_freeTween)
            .Reference("_levelUnLock", &SeasonPassRewardElement::_levelUnLock)
            .Reference("_levelLock", &SeasonPassRewardElement::_levelLock)
            .Reference("_level", &SeasonPassRewardElement::_level)
            .Reference("_canvasGroup", &SeasonPassRewardElement::_canvasGroup);
    }

private:
    // The widgets of one row, gathered so that DrawRow serves both rows with the same code. The
    // pointers are resolved afresh for each draw, are not owned and may be null, so a Row should
    // not be stored.
    struct Row {
        bool isPremium;
        QARVO::Common::UI::RewardElement* reward;
        UI::QvButton* receiveButton;
        AttentionPulse* tween;
    };
    void DrawRow(const Row& row, const Model::DB::SeasonPass& seasonPass, bool reached);

    // The two objects the entrance grows from nothing and SetData puts back to full scale.
    platform::Ref<platform::SceneObject> _grPremium;
    platform::Ref<platform::SceneObject> _grFree;
    platform::Ref<QARVO::Common::UI::RewardElement> _premiumReward;
    platform::Ref<QARVO::Common::UI::RewardElement> _freeReward;
    platform::Ref<UI::QvButton> _premiumReceiveButton;
    platform::Ref<UI::QvButton> _freeReceiveButton;
    platform::Ref<AttentionPulse> _premiumTween;
    platform::Ref<AttentionPulse> _freeTween;
    // SetData activates exactly one of this pair when both are present.
    platform::Ref<platform::SceneObject> _levelUnLock;
    platform::Ref<platform::SceneObject> _levelLock;
    platform::Ref<::QvText> _level;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    // Not owned. It changes when the cell is reused for another level, so a tap claims the level
    // shown at that moment.
    const StaticData::SeasonPassRewardInfo* _rewardInfo = nullptr;
    // The latest entrance; each GetSequence call replaces it.
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::Pass
