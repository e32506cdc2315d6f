/*
 * Draws one level of the pass track and sends the claim requests for its two rows. SetData
 * compares the player's record with the level's reward info, then runs DrawRow once for the
 * premium row and once for the free one. A tap on a claimable reward comes back through the click
 * methods, which use the reward info stored by SetData. GetSequence builds the entrance
 * separately, so a redraw without one needs SetData alone.
 */
#include "lobby/screens/pass/season_pass_reward_element.h"

#include <string>

#include "data/static_data/season_pass_tables.h"
#include "data/vocabulary/item_type_helper.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "player/db/season_pass.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/visual/color_constant.h"

namespace QARVO::Lobby::Pass {

void SeasonPassRewardElement::SetData(const Model::DB::SeasonPass& seasonPass, const StaticData::SeasonPassRewardInfo& rewardInfo) {
    const int32_t reachedLevel = seasonPass.GetLevel();
    _rewardInfo = &rewardInfo;
    // The level's colour and lock follow the level reached, while claiming follows the points
    // compared further down; the two tests are separate.
    const bool unlocked = reachedLevel >= rewardInfo.Level();
    if (::QvText* level = _level.Get()) {
        level->SetText(std::to_string(rewardInfo.Level()));
        level->SetColor(unlocked ? ItemTypeHelper::ToGradeColor(Grade::Unique) : UI::ColorConstant::White());
    }
    if (platform::SceneObject* open = _levelUnLock.Get()) open->SetActive(unlocked);
    if (platform::SceneObject* locked = _levelLock.Get()) locked->SetActive(!unlocked);
    const bool reached = seasonPass.PassPoint >= rewardInfo.PassPoint;
    DrawRow({true, _premiumReward.Get(), _premiumReceiveButton.Get(), _premiumTween.Get()}, seasonPass, reached);
    DrawRow({false, _freeReward.Get(), _freeReceiveButton.Get(), _freeTween.Get()}, seasonPass, reached);
    // A reused cell may still be scaled down by an entrance that did not finish, so both rows
    // return to full size on each draw.
    for (platform::SceneObject* group : {_grPremium.Get(), _grFree.Get()}) {
        if (group) group->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void SeasonPassRewardElement::DrawRow(const Row& row, const Model::DB::SeasonPass& seasonPass, bool reached) {
    const bool received = seasonPass.IsReceived(row.isPremium, _rewardInfo->Level());
    const bool claimable = reached && !received;
    if (row.tween) {
        if (claimable) {
            row.tween->Play();
        } else {
            // Cells are reused for other levels, so a pulse started for an earlier claimable row
            // has to be reset here.
            row.tween->Rewind();
        }
    }
    if (row.reward) {
        // Stays empty for a row that is out of reach or already received, so its reward gets no
        // claim action.
        std::function<void()> claim;
        if (claimable) {
            // The tap may come after the cell is destroyed, hence the testable reference. The
            // level is not captured: the click method reads _rewardInfo at the time of the tap.
            platform::Ref<SeasonPassRewardElement> alive(this);
            const bool premium = row.isPremium;
            claim = [alive, premium] {
                if (SeasonPassRewardElement* cell = alive.Get()) premium ? cell->OnClick_PremiumReceive() : cell->OnClick_FreeReceive();
            };
        }
        const auto* bundle = row.isPremium ? _rewardInfo->PremiumReward : _rewardInfo->FreeReward;
        QARVO::Common::UI::RewardElementHelper::Cells cells{platform::Ref<QARVO::Common::UI::RewardElement>(row.reward)};
        QARVO::Common::UI::RewardElementHelper::SetRewardElements(bundle, cells, true, false, true, claim);
        row.reward->SetReceived(received);
        row.reward->ActiveRedDot(claimable);
        row.reward->ShowCount(true);
    }
    if (row.receiveButton) row.receiveButton->SetEnable(claimable, false);
}

platform::Sequence SeasonPassRewardElement::GetSequence(float fadeTime) {
    _sequence = platform::NewSequence();
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // Hidden at once rather than when the fade starts, because the track queues this sequence
        // behind those of earlier cells and the cell would otherwise be visible while it waits.
        group->SetAlpha(0);
        _sequence.Append(platform::FadeTo(*group, 1, fadeTime));
    }
    for (platform::SceneObject* rowGroup : {_grPremium.Get(), _grFree.Get()}) {
        if (rowGroup) _sequence.Join(platform::ScaleFrom(*rowGroup, 0.0f, fadeTime));
    }
    return _sequence;
}

void SeasonPassRewardElement::OnClick_FreeReceive() {
    if (_rewardInfo) Shop::ShopScreenNeighbours::RequestSeasonPassReward(_rewardInfo, false);
}

void SeasonPassRewardElement::OnClick_PremiumReceive() {
    if (_rewardInfo) Shop::ShopScreenNeighbours::RequestSeasonPassReward(_rewardInfo, true);
}

}  // namespace QARVO::Lobby::Pass
