#pragma once

#include "data/static_data/unloaded_event_rows.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "ui/rewards/reward_element.h"

namespace QARVO::Lobby::Event {

// A cell of a lottery board: the reward of its row, a check mark once it was won, and a highlight
// for the selected cell.
class LotteryBoardElement : public platform::Component {
public:
    void SetData(const StaticData::LotteryBoardRewardInfo& rewardInfo, bool received, bool isSelected);
    // A fade of the highlight to fully shown (value) or hidden over `duration` seconds.
    platform::Tween SetHighlighting(bool value, float duration);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_canvasGroup", &LotteryBoardElement::_canvasGroup, platform::Need::Required)
            .Reference("_checkMark", &LotteryBoardElement::_checkMark, platform::Need::Required)
            .Reference("_rewardElement", &LotteryBoardElement::_rewardElement, platform::Need::Required);
    }

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::SceneObject> _checkMark;
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
};

}  // namespace QARVO::Lobby::Event
