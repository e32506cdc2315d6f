/*
 * Drives the popups that list map groups and the entries inside them. A popup's SetData refreshes
 * its entries, with a staggered entrance if asked, then the ticket count and the daily reset
 * timer; opening asks for the entrance, a finished sweep does not. An entry derives its lock,
 * title and reward from its _groupType, and a click either opens the map popup or names the
 * chapter still to be cleared. The dungeon, rift and sanctuary popups share this path and differ
 * in the tutorial call that follows a successful opening.
 */
#include "lobby/screens/modes/group_select_popups.h"

#include <algorithm>
#include <string>

#include "app/game_manager.h"
#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "foundation/time/reset_time_helper.h"
#include "lobby/screens/modes/map_popup.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"
#include "ui/lobby_common/system_message_panel.h"
#include "ui/popup/popup_opening.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"

namespace QARVO::Lobby::Modes {
namespace {

constexpr const char* kSanctuaryTicket = "mat_tk_sanctuary";

int32_t Held(const std::string& itemId) {
    // An item without a record, or with an empty one, counts as 0.
    const auto* held = MyInfo::Consumes().Find(itemId);
    return held && *held ? (*held)->Count : 0;
}

template <class Popup>
platform::Task<platform::Ref<Popup>> OpenSelect(const char* key) {
    return UI::OpenPopup<Popup>(key, {.fill = [](Popup& popup) { popup.SetData(true); }});
}

}  // namespace

void GroupSelectElement::Start() {
    if (platform::Button* button = _button.Get()) button->onClick.AddListener([this] { OnClick_Button(); });
}

void GroupSelectElement::OnDestroy() {
    if (platform::Button* button = _button.Get()) button->onClick.RemoveAllListeners();
}

bool GroupSelectElement::IsLocked() const {
    // A group whose unlock chapter is 3 stays locked until the map "Chapter_3" is cleared.
    return !MyInfo::IsClearMap("Chapter_" + std::to_string(MapGroupTypeHelper::UnLockChapter(_groupType)));
}

void GroupSelectElement::DrawLock() {
    if (platform::SceneObject* lock = _grLock.Get()) lock->SetActive(IsLocked());
}

void GroupSelectElement::DrawReward(const std::function<void()>& onClick) {
    ::QARVO::Common::UI::RewardElement* cell = _rewardElement.Get();
    // An entry may have no reward cell; the rest of it is still drawn.
    if (!cell) return;
    const StaticData::FixedRewardInfo reward = MapInfoView::GroupReward(_groupType);
    cell->Owner().SetActive(true);
    ::QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(&reward, *cell, true, false, onClick);
    cell->SetCount(0, 0, true);
}

void GroupSelectElement::SetData() {
    DrawLock();
    if (QvText* title = _title.Get()) title->SetLocale("Data_MapGroupType_" + platform::EnumToString(_groupType) + "_Title");
    DrawReward();
}

void GroupSelectElement::OnClick_Button() {
    // The lock is worked out again at the click and not read from the lock image, so a chapter
    // cleared since the last draw counts.
    if (!IsLocked()) {
        MapPopup::Show(_groupType);
        return;
    }
    const std::vector<LocaleArg> args = {std::to_string(MapGroupTypeHelper::UnLockChapter(_groupType))};
    if (::QARVO::Lobby::Common::SystemMessagePanel* toast = ::QARVO::Lobby::Common::SystemMessagePanel::Instance()) {
        toast->PushMessage(CodeLocale::Service_UI_Lock_CH, args);
    }
}

void DungeonSelectElement::SetData() {
    GroupSelectElement::SetData();
    // The group's ticket id serves twice, as the item to count and as the name of the icon's
    // sprite.
    const std::string ticket = MapGroupTypeHelper::GetNeedMaterialGroupType(_groupType);
    if (QvText* count = _tkCount.Get()) count->SetText(std::to_string(Held(ticket)) + "/" + std::to_string(SanctuarySelectPopup::kDailyTickets));
    if (platform::Image* icon = _tkImage.Get()) icon->SetSprite(::UI::Constant::GetCommonSprite(ticket));
}

void RiftSelectElement::SetData() { GroupSelectElement::SetData(); }

void SanctuarySelectElement::SetData() {
    // The steps of GroupSelectElement::SetData are repeated here instead of called, because the
    // title uses another locale key and the reward cell needs a click handler.
    DrawLock();
    if (QvText* title = _title.Get()) title->SetLocale(MapGroupTypeHelper::GetLocale(_groupType));
    if (platform::Image* art = _titleImage.Get()) art->SetSprite(::UI::Constant::GetMapSprite("map_title_" + platform::EnumToString(_groupType)));
    // Kept in a member because a click on the reward looks the same row up again later.
    _randomRewardInfo = ::UI::LowerName(platform::EnumToString(_groupType)) + "_random_box";
    // Switched on first, since an earlier call may have hidden the entry; it is hidden again if no
    // reward row has this id.
    Owner().SetActive(true);
    if (!StaticData::FindRow(StaticInfo::Instance().RandomRewardInfo, _randomRewardInfo)) {
        Owner().SetActive(false);
        return;
    }
    DrawReward([this] {
        if (::QARVO::Common::UI::RewardElement* cell = _rewardElement.Get()) OnClick_ShowInfo(cell->Owner());
    });
}

void SanctuarySelectElement::OnClick_ShowInfo(platform::SceneObject& /*target*/) {
    if (const auto* box = StaticData::FindRow(StaticInfo::Instance().RandomRewardInfo, _randomRewardInfo)) ::UI::RandomRewardProbabilityPopup::Show(*box);
}

const QARVO::EventDisp::EventHandlerList& GroupSelectPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    static const EventHandlerList handlers = EventHandlerList(BasePopup::Handlers())
                                                 .On(EventDpType::OnSweepComplete, [](GroupSelectPopup& self, std::shared_ptr<EventParamType>) { self.SetData(false); });
    return handlers;
}

void GroupSelectPopup::Start() {
    BasePopup::Start();
    if (platform::Button* button = _tooltipButton.Get()) button->onClick.AddListener([this] { OnClick_ShowTooltip(); });
}

void GroupSelectPopup::OnClose() {
    if (platform::Button* button = _tooltipButton.Get()) button->onClick.RemoveAllListeners();
    BasePopup::OnClose();
}

void GroupSelectPopup::OnClick_ShowTooltip() {
    if (UI::DescTooltip* tooltip = _descTooltip.Get()) tooltip->SetActive(true);
}

void GroupSelectPopup::SetData(bool fade) {
    // Brings the row back to its start on each redraw, also after a sweep.
    if (platform::ScrollRect* row = _scrollView.Get()) row->SetHorizontalNormalizedPosition(0);
    // Replaced even without the entrance, so sequence_ then holds an empty sequence and not the
    // previous one.
    sequence_ = platform::NewSequence();
    for (size_t i = 0; i < entries_.size(); ++i) {
        GroupSelectElement* entry = entries_[i].Get();
        // An empty reference is skipped but still uses up its index, so later entries do not move
        // forward: index 3 starts at 3 times _insertTime either way.
        if (!entry) continue;
        entry->SetData();
        if (fade) {
            sequence_.Insert(static_cast<double>(i) * _insertTime, platform::ScaleFrom(entry->Owner(), 0, _duration).SetEase(platform::Ease::OutBack));
        }
    }
    DrawRemainCount();
    if (UI::RemainTimer* timer = _remainTimer.Get()) timer->SetData(ResetTimeHelper::GetNextDailyResetTime(GameManager::Instance().ServerTime()), {}, {}, true);
}

void SanctuarySelectPopup::DrawRemainCount() {
    // Counts the one sanctuary ticket for the whole popup, whereas a dungeon entry shows the
    // ticket of its own group.
    if (QvText* count = _remainCount.Get()) count->SetText("[ " + std::to_string(Held(kSanctuaryTicket)) + " / " + std::to_string(kDailyTickets) + " ]");
}

void DungeonSelectPopup::Show() { platform::FireAndForget(Open(), "dungeon select popup"); }
platform::Task<void> DungeonSelectPopup::Open() {
    auto opening = OpenSelect<DungeonSelectPopup>(Key);
    // Waits for the opening to finish and starts the tutorial only if it produced a popup.
    if (co_await opening) TutorialManager::StartSubTutorial(SubTutorialType::DungeonOpen);
}

void RiftSelectPopup::Show() { platform::FireAndForget(Open(), "rift select popup"); }
platform::Task<void> RiftSelectPopup::Open() {
    auto opening = OpenSelect<RiftSelectPopup>(Key);
    // The tutorial step is cleared only once a popup has come up; an empty result leaves it as it
    // is.
    if (co_await opening) TutorialManager::ClearSubStep("RiftOpen_RiftButton", true);
}

void SanctuarySelectPopup::Show() { platform::FireAndForget(Open(), "sanctuary select popup"); }
platform::Task<void> SanctuarySelectPopup::Open() {
    auto opening = OpenSelect<SanctuarySelectPopup>(Key);
    if (co_await opening) TutorialManager::ClearSubStep("SanctuaryOepn_SanctuaryButton", true);
}

}  // namespace QARVO::Lobby::Modes
