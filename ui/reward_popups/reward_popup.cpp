/*
 * Plays the reward reveal and reports the goods once the popup closes. SetData puts the popup in
 * its starting state and measures the start clip, then SetSequence chains that wait, the
 * container's cell reveal, the fade of the close area and Revealed into one timeline. A tap on the
 * skip panel completes that timeline early. Close is refused while the container is tweening;
 * OnClose passes the goods to the hooks and sends the end event.
 */
#include "ui/reward_popups/reward_popup.h"

#include <utility>

#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "platform/scene/set_active.h"
#include "platform/tween/tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/reward_popup_steps.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/widgets/ui_sound_helper.h"

namespace UI {
namespace {

using QARVO::Common::UI::RewardNeighbours;

platform::SceneObject* ObjectOf(platform::Button* button) { return button ? &button->Owner() : nullptr; }

// Takes a pointer to member, so one function serves each sound field; without a sound table the
// name is empty.
std::string UiSound(std::string UISoundInfo::*sound) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    return sounds ? (*sounds).*sound : std::string();
}

}  // namespace

void RewardPopup::Show(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup, bool isOrder,
                       bool useIncomeGold) {
    if (!info || info->IsEmpty()) return;
    platform::FireAndForget(Open(std::move(info), hideOtherPopup, isOrder, useIncomeGold), "reward popup");
}

platform::Task<void> RewardPopup::Open(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool hideOtherPopup, bool isOrder,
                                       bool useIncomeGold) {
    // The fill moves the reward out of its capture, so it can deliver it only once.
    return OpenPopup<RewardPopup>(Path, {.beforeShow = [hideOtherPopup](RewardPopup& popup) { popup.SetHideOtherPopup(hideOtherPopup); },
                                         .fill = [info = std::move(info), isOrder, useIncomeGold](RewardPopup& popup) mutable {
                                             popup.SetData(std::move(info), isOrder, useIncomeGold);
                                         }});
}

void RewardPopup::Awake() {
    BasePopup::Awake();
    if (platform::SceneObject* skip = _skipPanel.Get()) {
        if (auto* button = skip->GetComponent<platform::Button>()) button->onClick.AddListener([this] { OnClick_SkipTweening(); });
    }
}

void RewardPopup::SetData(std::shared_ptr<const QARVO::StaticData::RewardInfo> info, bool isOrder, bool useIncomeGold) {
    _rewardInfo = std::move(info);
    _useIncomeGold = useIncomeGold;
    SetActive(_skipPanel.Get(), true);
    SetActive(_rewardObject.Get(), false);
    SetActive(ObjectOf(CloseButton()), false);
    // Stays 0 without an animator, clip lengths or the start clip, and the cells then follow
    // without waiting for it.
    _rewardTime = 0;
    if (platform::Animator* animator = _animator.Get()) {
        if (const auto lengths = animator->ClipLengths()) {
            if (const auto found = lengths->find(StartClip); found != lengths->end()) _rewardTime = found->second;
        }
    }
    SetSequence(isOrder);
}

void RewardPopup::SetSequence(bool isOrder) {
    if (platform::Animator* animator = _animator.Get()) animator->Play("Play", 0);
    UISoundHelper::PlayAndForget(UiSound(&UISoundInfo::RewardPopup));
    _sequence = platform::NewSequence();
    _sequence.AppendCallback([this] { SetActive(_rewardObject.Get(), true); });
    _sequence.AppendInterval(_rewardTime);
    if (RewardItemContainer* container = _rewardContainer.Get(); container && _rewardInfo) {
        platform::Sequence reveal = container->GetSequence(*_rewardInfo, isOrder, false, _useIncomeGold);
        // With no animation time the container returns an empty sequence, which is left out; its
        // cells are already in the row.
        if (reveal.IsActive()) _sequence.Append(reveal);
    }
    platform::LayoutRebuilder::RebuildDirty();
    if (platform::CanvasGroup* close = _closeCanvasGroup.Get()) {
        // Made transparent now, not when the fade begins, so the close area stays unseen during
        // the whole reveal.
        close->SetAlpha(0);
        _sequence.Append(platform::FadeTo(*close, 1, kCloseFadeSeconds));
    }
    _sequence.AppendCallback([this] { Revealed(); });
    _sequence.SetTarget(*this);
}

void RewardPopup::Revealed() {
    SetActive(_skipPanel.Get(), false);
    if (platform::RectTransform* layout = _layoutParent.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    SetActive(ObjectOf(CloseButton()), true);
}

void RewardPopup::OnClick_SkipTweening() {
    if (RewardPopupSteps::IsPlaying(_sequence)) {
        if (platform::Animator* animator = _animator.Get()) animator->Play("End", 0);
        // The skip relies on the remaining callbacks being run: they activate the cells, give
        // touches back and clear the container's tweening flag. Without them Close would keep
        // returning early.
        _sequence.Complete(true);
    }
    // Done outside the check as well, so a tap after the timeline has ended still leaves the skip
    // panel hidden and the close button shown.
    SetActive(_skipPanel.Get(), false);
    SetActive(ObjectOf(CloseButton()), true);
}

void RewardPopup::Close() {
    // Returns ahead of BeforeClose, so a refused close triggers no rank-up check or badge refresh.
    if (const RewardItemContainer* container = _rewardContainer.Get(); container && container->IsTweening()) return;
    RewardPopupSteps::BeforeClose(true);
    BasePopup::Close();
}

void RewardPopup::OnClose() {
    const RewardNeighbours& hooks = RewardNeighbours::Installed();
    if (_rewardInfo) {
        // value_or yields a copy that lives as long as the loop, and a missing list simply gives
        // no passes.
        for (const ConsumeModel& consume : _rewardInfo->Consumes.value_or(std::vector<ConsumeModel>{})) {
            QARVO::Hooks::CallHook("RewardNeighbours::ShowMaterial", hooks.ShowMaterial, consume.Id, consume.GetMaterialType(), consume.Count);
        }
        for (const auto& item : _rewardInfo->Items.value_or(std::vector<std::shared_ptr<ItemModel>>{})) {
            if (!item) continue;
            QARVO::Hooks::CallHook("RewardNeighbours::ShowEquipment", hooks.ShowEquipment, item->Id, item->Grade,
                                   ItemTypeHelper::GetItemType(item->Id) == ItemType::Rune, item->Count);
        }
    }
    // Sent even when there is no reward info, in which case the event carries null.
    RewardPopupSteps::SendRewardEnd(_rewardInfo, _useIncomeGold);
    BasePopup::OnClose();
}

}  // namespace UI
