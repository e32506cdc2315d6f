/*
 * Presents a granted gacha draw as a box opening (V1) or a capsule machine (V2), then hands the
 * bundle to the plain reward popup. Both follow the same path: Show starts Open, the gacha row is
 * looked up by id, and SetData picks the look from the best grade and starts a timed sequence that
 * ends in Finish. A tap moves the animation to its end state and completes that same sequence, so
 * waiting and skipping both lead through Finish.
 */
#include "lobby/screens/event/gacha_event_result_popups.h"

#include <algorithm>

#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/enum_reflection.h"
#include "platform/scene/set_active.h"
#include "platform/tween/tweens.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/popup_row_fill.h"
#include "ui/reward_popups/reward_popup.h"

namespace QARVO::Lobby::Event {
namespace {

constexpr const char* kBeginState = "Begin";
constexpr const char* kEndState = "End";

void Play(platform::Animator* animator, const char* state) {
    // The animators are optional references, so a missing one just means no animation; the timed
    // sequence still runs.
    if (animator) animator->Play(state);
}

void ShowReward(const std::shared_ptr<StaticData::RewardInfo>& rewardInfo) {
    ::UI::RewardPopup::Show(rewardInfo, false, true, true);
}

}  // namespace

std::optional<::Grade> HighestGrade(const StaticData::RewardInfo* rewardInfo) {
    if (!rewardInfo || !rewardInfo->Items) return std::nullopt;
    ::Grade best = ::Grade::Undefined;
    for (const auto& item : *rewardInfo->Items) {
        // Null entries are skipped; a list holding nothing else gives Undefined, as an empty one
        // does.
        if (!item) continue;
        // Gear rows carry no grade of their own: a drawn piece has the grade it was drawn with.
        const ::Grade grade = item->Grade != ::Grade::Undefined ? item->Grade : ItemTypeHelper::GetGrade(item->Id);
        // Grades are compared by their enum value, so the enum's order decides which is best.
        // Undefined is the starting point, and a grade with a lower value cannot replace it.
        if (static_cast<int32_t>(grade) > static_cast<int32_t>(best)) best = grade;
    }
    return best;
}

void GachaEventV1ResultPopup::Show(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo) {
    platform::FireAndForget(Open(gachaEventInfo.Key(), std::move(rewardInfo)), "gacha box result");
}

platform::Task<void> GachaEventV1ResultPopup::Open(std::string gachaEventId, std::shared_ptr<StaticData::RewardInfo> rewardInfo) {
    // The lambda is mutable so that it can move the reward out of its capture; only its first call
    // delivers the bundle.
    auto show = [rewardInfo = std::move(rewardInfo)](GachaEventV1ResultPopup& popup, const StaticData::GachaEventInfo& gacha) mutable {
        popup.SetData(gacha, std::move(rewardInfo));
    };
    auto fill = UI::FillWithRow<GachaEventV1ResultPopup>(&StaticInfo::GachaEventInfo, std::move(gachaEventId), std::move(show));
    return UI::OpenPopup<GachaEventV1ResultPopup>(Path, {.instance = &Instance, .fill = std::move(fill)});
}

void GachaEventV1ResultPopup::Awake() {
    BasePopup::Awake();
    _skipPanel->onClick.AddListener([this] { OnClick_Skip(); });
}

void GachaEventV1ResultPopup::SetData(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo) {
    _gachaEventInfo = &gachaEventInfo;
    _rewardInfo = std::move(rewardInfo);
    const std::optional<::Grade> best = HighestGrade(_rewardInfo.get());
    // The variation is chosen by the grade's enum name, so the keys set up in the layout must
    // match those names, plus "none" for a draw without an item list.
    _variation->SetVariation(best ? std::string(platform::EnumToString(*best)) : kNoneKey);
    Play(_animator.Get(), kBeginState);
    SetActive(_skipPanel.Get(), true);
    _sequence = platform::NewSequence();
    // The two waits run one after the other: with 2 and 0.5, Finish is called at 2.5. Both times
    // come from the declared fields and default to 0.
    _sequence.AppendInterval(_boxAnimationTime).AppendInterval(_endWaitTime).AppendCallback([this] { Finish(); });
    _sequence.SetTarget(*this);
}

void GachaEventV1ResultPopup::Finish() {
    // The skip panel goes away first, so it takes no more taps once the reward popup is up.
    SetActive(_skipPanel.Get(), false);
    ShowReward(_rewardInfo);
}

void GachaEventV1ResultPopup::OnClick_Skip() {
    Play(_animator.Get(), kEndState);
    // Completing with true also runs the callback, so the skip reaches Finish through the
    // sequence. The active check keeps a tap after the end from finishing twice.
    if (_sequence.IsActive()) _sequence.Complete(true);
}

void GachaEventV1ResultPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The sequence's callback captures this, so it must be stopped before the popup is gone.
    _sequence.Kill();
    BasePopup::OnDestroy();
}

void GachaEventV2Animation::OnEnable() {
    // The capsule may be shown only after the tap; the stored flag lets it start in its end state
    // then.
    if (_onSkip) Play(_animator.Get(), kEndState);
}

void GachaEventV2ResultPopup::Show(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo) {
    platform::FireAndForget(Open(gachaEventInfo.Key(), std::move(rewardInfo)), "gacha capsule result");
}

platform::Task<void> GachaEventV2ResultPopup::Open(std::string gachaEventId, std::shared_ptr<StaticData::RewardInfo> rewardInfo) {
    auto show = [rewardInfo = std::move(rewardInfo)](GachaEventV2ResultPopup& popup, const StaticData::GachaEventInfo& gacha) mutable {
        popup.SetData(gacha, std::move(rewardInfo));
    };
    auto fill = UI::FillWithRow<GachaEventV2ResultPopup>(&StaticInfo::GachaEventInfo, std::move(gachaEventId), std::move(show));
    return UI::OpenPopup<GachaEventV2ResultPopup>(Path, {.instance = &Instance, .fill = std::move(fill)});
}

void GachaEventV2ResultPopup::Awake() {
    BasePopup::Awake();
    _skipPanel->onClick.AddListener([this] { OnClick_Skip(); });
}

void GachaEventV2ResultPopup::SetData(const StaticData::GachaEventInfo& gachaEventInfo, std::shared_ptr<StaticData::RewardInfo> rewardInfo) {
    _gachaEventInfo = &gachaEventInfo;
    _rewardInfo = std::move(rewardInfo);
    // Both sounds are switched off first, so the chosen one goes from inactive to active even if
    // the layout left it on.
    SetActive(_legendarySound.Get(), false);
    SetActive(_commonSound.Get(), false);
    const std::optional<::Grade> best = HighestGrade(_rewardInfo.get());
    // The image variations are picked by index and the effect by name; -1 stands for a draw
    // without an item list.
    const int32_t imageIndex = best ? ItemTypeHelper::ToIndex(*best) : -1;
    for (const auto& variation : _variations) {
        if (::UI::ImageVariation* image = variation.Get()) image->SetVariation(imageIndex);
    }
    _effectVariation->SetVariation(best ? std::string(platform::EnumToString(*best)) : GachaEventV1ResultPopup::kNoneKey);
    // Without a best grade this is false, so the common sound plays.
    const bool legendary = best && *best == ::Grade::Legend;
    SetActive(_legendarySound.Get(), legendary);
    SetActive(_commonSound.Get(), !legendary);
    Play(_machineAnimator.Get(), kBeginState);
    SetActive(_skipPanel.Get(), true);
    _sequence = platform::NewSequence();
    _sequence.AppendInterval(_animationTime).AppendInterval(_endWaitTime).AppendCallback([this] { Finish(); });
    _sequence.SetTarget(*this);
}

void GachaEventV2ResultPopup::Finish() {
    SetActive(_skipPanel.Get(), false);
    ShowReward(_rewardInfo);
}

void GachaEventV2ResultPopup::OnClick_Skip() {
    Play(_machineAnimator.Get(), kEndState);
    // The flag is set before the sequence is completed, so a capsule enabled from here on sees it.
    if (GachaEventV2Animation* animation = _animation.Get()) animation->SetSkip(true);
    if (_sequence.IsActive()) _sequence.Complete(true);
}

void GachaEventV2ResultPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // As with the box, the pending callback must not outlive the popup it captured.
    _sequence.Kill();
    BasePopup::OnDestroy();
}

}  // namespace QARVO::Lobby::Event
