/*
 * Shows the account level and plays the reward reveal as one sequence. Show filters out empty
 * rewards and opens the popup, whose fill step calls SetData; that resets the visible parts and
 * starts SetSequence. The sequence runs the container's reveal, fades in the close group and ends
 * in Revealed, while a skip tap completes it early. The reward is kept until OnClose, which
 * reports it.
 */
#include "ui/reward_popups/level_up_reward_popup.h"

#include <utility>

#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "platform/scene/set_active.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/account.h"
#include "player/my_info/my_info.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/reward_popup_steps.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/widgets/ui_sound_helper.h"

namespace UI {

void LevelUpRewardPopup::Show(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup, bool isOrder) {
    // A level-up without any reward therefore opens no popup.
    if (!info || info->IsEmpty()) return;
    platform::FireAndForget(Open(std::move(info), hideOtherPopup, isOrder), "level-up reward popup");
}

platform::Task<void> LevelUpRewardPopup::Open(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup,
                                              bool isOrder) {
    return OpenPopup<LevelUpRewardPopup>(
        Path, {.beforeShow = [hideOtherPopup](LevelUpRewardPopup& popup) { popup.SetHideOtherPopup(hideOtherPopup); },
               .fill = [info = std::move(info), isOrder](LevelUpRewardPopup& popup) mutable { popup.SetData(std::move(info), isOrder); }});
}

void LevelUpRewardPopup::Awake() {
    BasePopup::Awake();
    if (platform::SceneObject* skip = _skipPanel.Get()) {
        // Bound once per object in Awake and not in SetData, so repeated fills do not stack
        // listeners.
        if (auto* button = skip->GetComponent<platform::Button>()) button->onClick.AddListener([this] { OnClick_SkipTweening(); });
    }
}

void LevelUpRewardPopup::SetData(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool isOrder) {
    SetActive(_grLevel.Get(), false);
    _rewardInfo = std::move(info);
    SetActive(_skipPanel.Get(), true);
    SetActive(_rewardObject.Get(), false);
    SetActive(CloseButton() ? &CloseButton()->Owner() : nullptr, false);
    SetSequence(isOrder);
}

void LevelUpRewardPopup::SetSequence(bool isOrder) {
    SetActive(_grLevel.Get(), true);
    SetActive(_rewardObject.Get(), true);
    // The level comes from the account as it is now, not from the reward, and is 0 when there is
    // no account.
    if (QvText* level = _level.Get()) level->SetText(Extensions::ToLevelString(MyInfo::Account() ? MyInfo::Account()->Level : 0));
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    UISoundHelper::PlayAndForget(sounds ? sounds->AccountLevelUpPopup : std::string());
    _sequence = platform::NewSequence();
    if (RewardItemContainer* container = _rewardContainer.Get(); container && _rewardInfo) {
        platform::Sequence reveal = container->GetSequence(*_rewardInfo, isOrder, true, true);
        // With no active reveal, the sequence starts directly with the fade.
        if (reveal.IsActive()) _sequence.Append(reveal);
    }
    if (platform::CanvasGroup* close = _closeCanvasGroup.Get()) {
        close->SetAlpha(0);
        // The fade follows the reveal: if the reveal takes 2 s, the close group is fully visible
        // at 2.4 s, and only then does Revealed switch the close button on.
        _sequence.Append(platform::FadeTo(*close, 1, kCloseFadeSeconds));
    }
    _sequence.AppendCallback([this] { Revealed(); });
    _sequence.SetTarget(*this);
}

void LevelUpRewardPopup::Revealed() {
    SetActive(_skipPanel.Get(), false);
    if (platform::RectTransform* layout = _layoutParent.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    SetActive(CloseButton() ? &CloseButton()->Owner() : nullptr, true);
}

void LevelUpRewardPopup::OnClick_SkipTweening() {
    if (RewardPopupSteps::IsPlaying(_sequence)) _sequence.Complete(true);
    // Set here as well as in Revealed, so the popup can be closed even if no sequence was playing.
    SetActive(_skipPanel.Get(), false);
    SetActive(CloseButton() ? &CloseButton()->Owner() : nullptr, true);
}

void LevelUpRewardPopup::Close() {
    // Only the container's own tweening refuses the close; the fade that follows it is not
    // checked.
    if (const RewardItemContainer* container = _rewardContainer.Get(); container && container->IsTweening()) return;
    BasePopup::Close();
}

void LevelUpRewardPopup::OnClose() {
    QARVO::Hooks::CallHook("RewardNeighbours::RefreshAccountElement", QARVO::Common::UI::RewardNeighbours::Installed().RefreshAccountElement);
    RewardPopupSteps::SendRewardEnd(_rewardInfo, false);
    BasePopup::OnClose();
}

}  // namespace UI
