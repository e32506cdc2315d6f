/*
 * Opens the popup under a network lock, fills it, and plays one tween sequence from the closed box
 * to the revealed rewards. SetData starts SetSequence, which lays out the cells and waits for the
 * opening sound to start; BuildSequence then queues the box animation, the flight of the cells and
 * Opened, and Revealed is appended last. _isTweening is true from BuildSequence until Opened, and
 * Close does nothing in that time. The skip tap completes the same sequence early.
 */
#include "ui/reward_popups/box_reward_popup.h"

#include <algorithm>
#include <utility>

#include "data/store/static_info.h"
#include "platform/scene/set_active.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rebuilder.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/reward_popup_steps.h"
#include "ui/rewards/reward_container_element.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/widgets/ui_sound_helper.h"

namespace UI {
namespace {

using QARVO::Common::UI::BoxRewardItemElement;
using QARVO::Common::UI::RewardNeighbours;

// Takes a pointer to member, so an Opening can carry its choice of sound without reading the
// table. The result is an empty string when the table is not loaded or the pointer is null.
std::string SoundId(std::string UISoundInfo::*sound) {
    const auto& sounds = StaticInfo::Instance().UISoundInfo;
    return sounds && sound ? (*sounds).*sound : std::string();
}

::Grade BestItemGrade(const QARVO::StaticData::RewardInfo& reward) {
    ::Grade best = ::Grade::Undefined;
    // A missing list counts as empty and null entries are skipped, so with nothing to rank the
    // result stays Undefined.
    for (const auto& item : reward.Items.value_or(std::vector<std::shared_ptr<ItemModel>>{})) {
        if (item && item->Grade > best) best = item->Grade;
    }
    return best;
}

::Grade BestMaterialGrade(const QARVO::StaticData::RewardInfo& reward) {
    ::Grade best = ::Grade::Undefined;
    for (const ConsumeModel& consume : reward.Consumes.value_or(std::vector<ConsumeModel>{})) best = std::max(best, consume.GetGrade());
    return best;
}

}  // namespace

void BoxRewardPopup::Show(std::shared_ptr<const QARVO::StaticData::ProductInfo> productInfo,
                          std::shared_ptr<const QARVO::StaticData::RewardInfo> info) {
    platform::FireAndForget(Open(std::move(productInfo), std::move(info)), "box reward popup");
}

// The network lock stays up while the template loads and closes however the load ends. Without a
// product and its reward there is nothing to open.
platform::Task<void> BoxRewardPopup::Open(std::shared_ptr<const QARVO::StaticData::ProductInfo> productInfo,
                                          std::shared_ptr<const QARVO::StaticData::RewardInfo> info) {
    // This must return before the lock goes up, since the `loaded` callback below is what takes it
    // down. Open is a plain function, not a coroutine, so the lock is already up when Show
    // returns.
    if (!productInfo || !info) return platform::Task<void>::CompletedTask();
    QARVO::Hooks::CallHook("RewardNeighbours::ShowNetworkLock", RewardNeighbours::Installed().ShowNetworkLock);
    auto unlock = [] { QARVO::Hooks::CallHook("RewardNeighbours::CloseNetworkLock", RewardNeighbours::Installed().CloseNetworkLock); };
    auto fill = [productInfo = std::move(productInfo), info = std::move(info)](BoxRewardPopup& popup) mutable {
        // The captured pointers are moved out, so this callback can deliver its data only once.
        popup.SetData(std::move(productInfo), std::move(info));
    };
    return OpenPopup<BoxRewardPopup>(Path, {.loaded = std::move(unlock), .fill = std::move(fill)});
}

BoxRewardPopup::Opening BoxRewardPopup::ChooseOpening(const QARVO::StaticData::ProductInfo& product,
                                                      const QARVO::StaticData::RewardInfo& reward) const {
    // The base is the common prefix of the animator states: a luxury product whose best grade is
    // Unique plays "Shop_Epic_10_Parts_Box_Start_Unique" and then
    // "Shop_Epic_10_Parts_Box_End_Unique".
    const std::string base = product.ShopCategory == ShopCategoryType::Luxury ? LuxuryBase : product.FixedRewardId;
    Opening common{base + "_Start", base + "_End", &UISoundInfo::ShopBoxOpen_Common, _boxAnimationTime};
    const Opening unique{base + "_Start_Unique", base + "_End_Unique", &UISoundInfo::ShopBoxOpen_Unique, _boxUniqueAnimationTime};
    const Opening epic{base + "_Start_Epic", base + "_End_Epic", &UISoundInfo::ShopBoxOpen_Epic, _boxEpicAnimationTime};
    switch (product.SubCategoryType) {
        case ShopSubCategoryType::PartsBox:
        case ShopSubCategoryType::RuneBox: {
            const ::Grade best = BestItemGrade(reward);
            // The whole range from Unique to Unique_2 takes the unique opening, but only Epic_2
            // itself takes the epic one; other best grades fall through to common.
            if (best >= ::Grade::Unique && best <= ::Grade::Unique_2) return unique;
            if (best == ::Grade::Epic_2) return epic;
            return common;
        }
        case ShopSubCategoryType::CharacterBox: {
            const ::Grade best = BestMaterialGrade(reward);
            // Here only Unique itself matches, not the range up to Unique_2. The wait is then
            // replaced in all three cases: a best grade of Epic_2 keeps the epic states and sound
            // but waits _soulAnimationTime, not _boxEpicAnimationTime.
            Opening chosen = best == ::Grade::Unique ? unique : best == ::Grade::Epic_2 ? epic : common;
            chosen.Wait = _soulAnimationTime;
            return chosen;
        }
        default: return common;
    }
}

void BoxRewardPopup::SetData(std::shared_ptr<const QARVO::StaticData::ProductInfo> productInfo,
                             std::shared_ptr<const QARVO::StaticData::RewardInfo> info) {
    // Added on each fill and removed in OnClose, so a popup that is filled again after closing
    // does not run the skip twice.
    if (platform::Button* skip = _skipBt.Get()) skip->onClick.AddListener([this] { OnClick_SkipTweening(); });
    _productInfo = std::move(productInfo);
    _rewardInfo = std::move(info);
    SetActive(_skipPanel.Get(), true);
    SetActive(CloseButton() ? &CloseButton()->Owner() : nullptr, false);
    platform::FireAndForget(SetSequence(), "box opening");
    RewardPopupSteps::SendRewardEnd(_rewardInfo, false);
}

std::vector<BoxRewardItemElement*> BoxRewardPopup::BoxCells() const {
    std::vector<BoxRewardItemElement*> cells;
    // A negative count is clamped first, because the cast would turn it into a huge size. With a
    // count of 12 and 10 elements the loop stops at 10; an element of another type is left out and
    // not replaced by a later one.
    const size_t count = _rewardInfo ? static_cast<size_t>(std::max(0, _rewardInfo->Count())) : 0;
    for (size_t i = 0; i < count && i < _rewardElements.size(); ++i) {
        if (auto* cell = dynamic_cast<BoxRewardItemElement*>(_rewardElements[i].Get())) cells.push_back(cell);
    }
    return cells;
}

platform::Task<void> BoxRewardPopup::SetSequence() {
    // The popup may be destroyed during the wait for the sound, so this reference is checked
    // before any member is touched again.
    const platform::Ref<BoxRewardPopup> self(this);
    _contentGroup->SetAlpha(0);
    // The grid has to be on for the forced rebuild below, which puts the cells in their final
    // places. BuildSequence reads those places as the targets of the flight.
    if (platform::GridLayoutGroup* grid = _layoutGroup.Get()) grid->SetEnabled(true);
    QARVO::StaticData::FixedRewardInfo reward;
    if (_rewardInfo) reward.RewardInfo = *_rewardInfo;
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(&reward, _rewardElements, true, false, false);
    if (auto* area = _contentGroup->Owner().GetComponent<platform::RectTransform>()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*area);
    for (BoxRewardItemElement* cell : BoxCells()) {
        cell->Owner().SetActive(false);
        cell->SetEmpty();
    }
    const int32_t serial = co_await UISoundHelper::Play(SoundId(&UISoundInfo::ShopBoxOpen));
    if (!self) co_return;
    // Kept so that the skip can stop this very sound.
    shopBoxOpenSoundSerial = serial;
    BuildSequence();
    platform::LayoutRebuilder::RebuildDirty();
    // Appended after the callback that BuildSequence queued last, so the close button appears once
    // Opened has allowed closing again.
    _sequence.AppendCallback([this] { Revealed(); });
}

void BoxRewardPopup::BuildSequence() {
    // Without a product or reward the default Opening applies, with empty state names, the common
    // sound and no wait.
    const Opening opening = _productInfo && _rewardInfo ? ChooseOpening(*_productInfo, *_rewardInfo) : Opening{};
    if (platform::Animator* box = _boxAnimator.Get()) box->Play(opening.StartState, 0);
    _sequence = platform::NewSequence();
    _sequence.AppendInterval(opening.Wait);
    _sequence.AppendCallback([this, opening] {
        UISoundHelper::PlayAndForget(SoundId(opening.Sound));
        if (platform::Animator* box = _boxAnimator.Get()) box->Play(opening.EndState, 0);
    });
    // The cell tweens joined below have the same length as this interval. With the default times
    // the box plays for 1 s, then the cells fly for 0.1 s.
    _sequence.AppendInterval(_moveAnimationTime);
    _contentGroup->SetBlocksRaycasts(false);
    _contentGroup->SetAlpha(1);
    // An enabled grid could put the cells back in their slots during the flight.
    if (platform::GridLayoutGroup* grid = _layoutGroup.Get()) grid->SetEnabled(false);
    _isTweening = true;
    for (BoxRewardItemElement* cell : BoxCells()) {
        platform::SceneObject& object = cell->Owner();
        object.SetActive(true);
        _sequence.Join(platform::ScaleFrom(object, platform::Vector3{0, 0, 0}, _moveAnimationTime));
        // The target must be read before the cell is moved to the start. Only x and y come from
        // the start position; z stays the cell's own. Without a start position the cell just grows
        // in place.
        const platform::Vector3 place = object.GetTransform().Position();
        if (platform::RectTransform* start = _startPos.Get()) {
            const platform::Vector2 from = start->WorldPosition();
            object.GetTransform().SetPosition({from.x, from.y, place.z});
            _sequence.Join(platform::MoveTo(object, place, _moveAnimationTime));
        }
    }
    _sequence.AppendCallback([this] { Opened(); });
    _sequence.SetTarget(*this);
}

void BoxRewardPopup::Opened() {
    for (BoxRewardItemElement* cell : BoxCells()) cell->Play();
    _contentGroup->SetBlocksRaycasts(true);
    _isTweening = false;
}

void BoxRewardPopup::Revealed() {
    SetActive(_skipPanel.Get(), false);
    if (platform::RectTransform* layout = _layoutParent.Get()) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
    SetActive(CloseButton() ? &CloseButton()->Owner() : nullptr, true);
}

void BoxRewardPopup::OnClick_SkipTweening() {
    if (RewardPopupSteps::IsPlaying(_sequence)) _sequence.Complete(true);
    UISoundHelper::Stop(shopBoxOpenSoundSerial);
    // Repeats what Revealed does to the panel and the button, so both end up right even when no
    // sequence was playing.
    SetActive(_skipPanel.Get(), false);
    SetActive(CloseButton() ? &CloseButton()->Owner() : nullptr, true);
}

void BoxRewardPopup::Close() {
    // A refused close leaves before BeforeClose, so that step runs only for a close that goes
    // ahead.
    if (_isTweening) return;
    RewardPopupSteps::BeforeClose(false);
    BasePopup::Close();
}

void BoxRewardPopup::OnClose() {
    if (platform::Button* skip = _skipBt.Get()) skip->onClick.RemoveAllListeners();
    BasePopup::OnClose();
}

}  // namespace UI
