/*
 * Fills one level row of a growth fund page and passes claims on to the shop screen. SetData
 * stores the reward info and draws the level, then DrawRow handles each grade: it works out
 * whether the reward can be claimed and sets the pulse, reward cell and button to match. A tap on
 * a claimable reward goes through Claim to the click handler of its grade, which sends the
 * request. GetSequence builds the entrance animation separately.
 */
#include "lobby/screens/pass/growth_found_element.h"

#include <string>

#include "data/static_data/growth_fund_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "player/db/growth_found.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Pass {

QARVO::Common::UI::RewardElement* GrowthFoundElement::Reward(::Grade grade) const {
    if (grade == Grade::Unique) return _uniqueReward.Get();
    if (grade == Grade::Epic) return _epicReward.Get();
    // Any grade other than Unique or Epic falls through to the free reward; DrawRow picks its
    // pulse, button and bundle by the same rule.
    return _freeReward.Get();
}

void GrowthFoundElement::SetData(const Model::DB::GrowthFound& growthFound, const StaticData::GrowthFoundRewardInfo& rewardInfo,
                                 int32_t accountLevel) {
    // Must be set before the DrawRow calls, which read it without a null test.
    _rewardInfo = &rewardInfo;
    // The level itself counts: for a level 10 row, account level 9 is locked and 10 is reached.
    const bool reached = accountLevel >= rewardInfo.Level;
    if (::QvText* level = _level.Get()) {
        level->SetText(std::to_string(rewardInfo.Level));
        level->SetColor(reached ? ItemTypeHelper::ToGradeColor(Grade::Unique) : UI::ColorConstant::White());
    }
    if (platform::SceneObject* open = _levelUnLock.Get()) open->SetActive(reached);
    if (platform::SceneObject* locked = _levelLock.Get()) locked->SetActive(!reached);
    for (::Grade grade : {Grade::Unique, Grade::Epic, Grade::Common}) DrawRow(grade, growthFound, reached);
}

void GrowthFoundElement::DrawRow(::Grade grade, const Model::DB::GrowthFound& growthFound, bool reached) {
    const bool received = growthFound.IsReceived(grade, _rewardInfo->Level);
    // At level 10 with the reward not yet received this is true; once received, or at level 9, it
    // is false.
    const bool claimable = reached && !received;
    AttentionPulse* tween = grade == Grade::Unique ? _uniqueTween.Get() : grade == Grade::Epic ? _epicTween.Get() : _freeTween.Get();
    UI::QvButton* button = grade == Grade::Unique  ? _uniqueReceiveButton.Get()
                           : grade == Grade::Epic ? _epicReceiveButton.Get()
                                                  : _freeReceiveButton.Get();
    const StaticData::FixedRewardInfo* bundle = grade == Grade::Unique  ? _rewardInfo->UniqueReward
                                                : grade == Grade::Epic ? _rewardInfo->EpicReward
                                                                       : _rewardInfo->CommonReward;
    // Both branches are needed because a cell can be filled again: a pulse left over from an
    // earlier state has to stop.
    if (tween) claimable ? tween->Play() : tween->Rewind();
    if (QARVO::Common::UI::RewardElement* reward = Reward(grade)) {
        // Stays empty unless the reward is claimable, so no claim is attached to a locked or
        // received one.
        std::function<void()> claim;
        if (claimable) {
            // The callback may run long after this call, so it holds a Ref and looks the cell up
            // on the tap instead of keeping a bare this.
            platform::Ref<GrowthFoundElement> alive(this);
            claim = [alive, grade] {
                if (GrowthFoundElement* cell = alive.Get()) cell->Claim(grade);
            };
        }
        QARVO::Common::UI::RewardElementHelper::Cells cells{platform::Ref<QARVO::Common::UI::RewardElement>(reward)};
        QARVO::Common::UI::RewardElementHelper::SetRewardElements(bundle, cells, true, false, true, claim);
        reward->SetReceived(received);
        reward->ActiveRedDot(claimable);
        // GetSequence scales this same object up from zero, so drawing the row puts it back to
        // full size.
        reward->Owner().GetTransform().SetLocalScale({1, 1, 1});
    }
    if (button) button->SetEnable(claimable, false);
}

void GrowthFoundElement::Claim(::Grade grade) {
    // The claim uses the reward info the cell holds at the time of the tap, not the one from when
    // the callback was made.
    if (grade == Grade::Unique) return OnClick_UniqueReceive();
    if (grade == Grade::Epic) return OnClick_EpicReceive();
    OnClick_FreeReceive();
}

platform::Sequence GrowthFoundElement::GetSequence(float fadeTime) {
    _sequence = platform::NewSequence();
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // The cell turns invisible as soon as the sequence is built, not when it starts playing.
        group->SetAlpha(0);
        _sequence.Append(platform::FadeTo(*group, 1, fadeTime));
    }
    for (::Grade grade : {Grade::Unique, Grade::Epic, Grade::Common}) {
        // Join runs the scaling alongside the fade, so the whole entrance takes fadeTime and not
        // four times that.
        if (QARVO::Common::UI::RewardElement* reward = Reward(grade)) _sequence.Join(platform::ScaleFrom(reward->Owner(), 0.0f, fadeTime));
    }
    return _sequence;
}

void GrowthFoundElement::OnClick_FreeReceive() {
    if (_rewardInfo) Shop::ShopScreenNeighbours::RequestGrowthFoundReward(_rewardInfo, Grade::Common);
}

void GrowthFoundElement::OnClick_EpicReceive() {
    if (_rewardInfo) Shop::ShopScreenNeighbours::RequestGrowthFoundReward(_rewardInfo, Grade::Epic);
}

void GrowthFoundElement::OnClick_UniqueReceive() {
    if (_rewardInfo) Shop::ShopScreenNeighbours::RequestGrowthFoundReward(_rewardInfo, Grade::Unique);
}

}  // namespace QARVO::Lobby::Pass
