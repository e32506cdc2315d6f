/*
 * Shows the reward steps of a point event as a virtual list and lets the player claim the reached
 * ones together. StepsOf turns the event's rows, the player's points and the claimed mark into
 * StackPointData. The popup is the list's data source and fills a StackPointElement from that data
 * when a cell is asked for. After a reward event the steps are rebuilt, the claim button is
 * refreshed, and the list is reloaded and scrolled to the last reached step. The data source and
 * cell size must be set before the first reload.
 */
#include "lobby/screens/event/stack_point_event_popup.h"

#include <algorithm>
#include <functional>

#include "data/static_data/fixed_reward_info.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_record.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/core/log.h"
#include "platform/ui/layout_rebuilder.h"
#include "services/event/stack_point_event_service.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/popup_row_fill.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::Event {
namespace {

// Visits the object's own components first, then goes down through the children depth first, so
// nested images and texts are reached at any depth.
template <class T>
void ForEachBelow(platform::SceneObject& object, const std::function<void(T&)>& visit) {
    for (T* component : object.GetComponents<T>()) visit(*component);
    for (platform::SceneObject* child : object.Children()) ForEachBelow<T>(*child, visit);
}

// The row's linked reward, else the one its id names (a row filled in outside the store's load is not linked).
const StaticData::FixedRewardInfo* RewardOf(const StaticData::StackPointEventInfo& row) {
    if (row.FixedRewardInfo) return row.FixedRewardInfo;
    const auto& table = StaticInfo::Instance().FixedRewardInfo;
    return table ? (*table)[std::to_string(row.FixedRewardId)] : nullptr;
}

}  // namespace

void StackPointElement::SetData(const StackPointData* data) {
    if (!data) {
        platform::Log::Info("[StackPointElementV2] - SetData() => stackPointData == null");
        return;
    }
    if (!data->EventInfo) {
        platform::Log::Info("[StackPointElementV2] - SetData() => stackPointData.EventInfo == null");
        return;
    }
    const int32_t need = data->EventInfo->NeedPoint;
    if (platform::Slider* slider = _slider.Get()) {
        // The bar covers only this step's stretch, from the previous step's need to its own. For a
        // step from 200 to 300 with 250 points it stands halfway.
        slider->SetMinValue(static_cast<float>(data->MinPoint));
        slider->SetMaxValue(static_cast<float>(need));
        slider->SetValue(static_cast<float>(data->CurPoint));
    }
    for (const auto& text : _targetCount) {
        if (QvText* target = text.Get()) target->SetText(std::to_string(need));
    }
    // Reaching the exact number counts: 200 points fulfil a need of 200.
    const bool reached = data->CurPoint >= need;
    if (platform::SceneObject* active = _countActive.Get()) active->SetActive(reached);
    if (platform::SceneObject* inactive = _countInactive.Get()) inactive->SetActive(!reached);
    // List cells are reused for other steps, so the reward cells of the previous step are removed
    // before new ones are created.
    Extensions::RemoveChild(_root->Owner());
    _rewardElements.clear();
    const QARVO::Common::UI::RewardCellTemplate cellTemplate{&_rewardElement, nullptr};
    _rewardElements = QARVO::Common::UI::RewardElementHelper::CreateRewardElements(RewardOf(*data->EventInfo), cellTemplate, &_root->Owner(),
                                                                            nullptr, nullptr, 0, true, false, true, {}, false);
    for (const auto& cell : _rewardElements) {
        QARVO::Common::UI::RewardElement* element = cell.Get();
        if (!element) continue;
        // Gray is set in both directions, not just switched on: the claimed state is passed for
        // claimed and unclaimed steps alike.
        ForEachBelow<platform::Image>(element->Owner(), [&](platform::Image& image) { UI::GrayExtension::SetGray(image, data->IsRewarded, false); });
        ForEachBelow<QvText>(element->Owner(), [&](QvText& text) { UI::GrayExtension::SetGray(text, data->IsRewarded); });
        element->SetReceived(data->IsRewarded);
    }
}

void StackPointEventPopup::Show(const StaticData::EventInfo& eventInfo) {
    platform::FireAndForget(Open(eventInfo.Key()), "stack point event popup");
}

platform::Task<void> StackPointEventPopup::Open(std::string eventId) {
    return UI::OpenPopup<StackPointEventPopup>(
        Path, {.instance = &Instance, .fill = UI::FillWithRow<StackPointEventPopup>(&StaticInfo::EventInfo, std::move(eventId))});
}

std::vector<StackPointData> StackPointEventPopup::StepsOf(const StaticData::EventInfo& eventInfo) {
    using Server::Service::StackPointEventService;
    std::vector<StackPointData> steps;
    // Points are 64-bit while a step holds 32-bit ones, so they are capped before the cast:
    // 3000000000 becomes 2147483647 and does not wrap to a negative number.
    const auto points = static_cast<int32_t>(std::min<uint64_t>(StackPointEventService::PointsOf(eventInfo), INT32_MAX));
    const uint64_t taken = StackPointEventService::TakenUpTo(eventInfo);
    int32_t start = 0;
    // Each step starts where the one before ended, so the rows must come in ascending need. With
    // needs 100, 200 and 300, 250 points and 100 taken, the steps are 0 to 100 (rewarded), 100 to
    // 200 (reached, unclaimed) and 200 to 300 (not reached).
    for (const StaticData::StackPointEventInfo* row : StaticData::StackPointEventInfo::StepsOf(eventInfo)) {
        // The sign is tested before the cast because a negative need would turn into a huge
        // unsigned value. Claims are tracked as one mark, so every step up to it counts as
        // rewarded.
        const bool rewarded = row->NeedPoint >= 0 && static_cast<uint64_t>(row->NeedPoint) <= taken;
        steps.emplace_back(start, points, row, rewarded);
        start = row->NeedPoint;
    }
    return steps;
}

void StackPointEventPopup::Awake() {
    BasePopup::Awake();
    if (::UI::QvButton* button = _shortcutButton.Get()) button->onClick.AddListener([this] { OnClick_Shortcut(); });
    if (::UI::QvButton* button = _receiveAllButton.Get()) button->onClick.AddListener([this] { OnClick_ReceiveAll(); });
}

void StackPointEventPopup::SetData(const StaticData::EventInfo& eventInfo) {
    _eventInfo = &eventInfo;
    // The list asks its data source for count, size and cells, so this and the cell size below
    // come before RefreshData.
    _scroller->SetDataSource(this);
    const auto* cellRect = _cellTemplate ? _cellTemplate->Owner().GetComponent<platform::RectTransform>() : nullptr;
    // All cells share the template's height; without a template or its rect the height is 0.
    _cellSize = cellRect ? cellRect->Size().y : 0;
    _listDatas = StepsOf(eventInfo);
    RefreshReceiveAll();
    RefreshData();
    if (platform::RectTransform* fx = _fxRoot.Get()) Extensions::RemoveChild(fx->Owner());
    ShowEventArt(eventInfo.Key());
    _name->SetLocale(eventInfo.Name());
    _detailDesc->SetLocale(eventInfo.Desc());
    if (UI::RemainTimer* timer = _timer.Get()) {
        timer->SetData(eventInfo.Period.End, CodeLocaleManager::GetKey(CodeLocale::Service_Event_RemainTime_Close), {}, true,
                       [this] { OnTimerEnd(); });
    }
    const bool enable = eventInfo.HaveShortcut();
    _shortcutButton->SetEnable(enable);
    _shortcutButton->Owner().SetActive(enable);
    // Runs last because name, description and shortcut visibility all affect the layout.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_detailRoot);
}

// The event's own icon and banner picture ("icon_event_" and "bg_event_" with the id in lower case);
// an event without them keeps the template's.
void StackPointEventPopup::ShowEventArt(const std::string& eventId) {
    const std::string name = ::UI::LowerName(eventId);
    if (platform::Image* icon = _icon.Get()) {
        // A sprite that is not found leaves the icon as it is.
        if (UI::Constant::SpritePtr sprite = UI::Constant::GetCommonSprite("icon_event_" + name)) icon->SetSprite(std::move(sprite));
    }
    if (_banner) platform::FireAndForget(LoadBanner("bg_event_" + name), "stack point banner");
}

platform::Task<void> StackPointEventPopup::LoadBanner(std::string picture) {
    // The popup may be closed while the picture loads.
    const platform::Ref<StackPointEventPopup> alive(this);
    platform::Task<UI::Constant::SpritePtr> load = UI::Constant::GetRawBG(std::move(picture));
    // Waits for the load to end either way; the outcome is then checked by hand, so a failed or
    // cancelled load just keeps the existing banner.
    co_await platform::Settled(load);
    // The popup reference is tested first: after the wait, no member may be touched unless the
    // popup still exists.
    if (!alive || load.IsFaulted() || load.IsCanceled()) co_return;
    UI::Constant::SpritePtr sprite = load.Result();
    // The banner is fetched only after the wait, since it too may have gone while the picture
    // loaded.
    platform::Image* banner = _banner.Get();
    if (!banner || !sprite) co_return;
    banner->SetSprite(std::move(sprite));
    // A white tint leaves the picture's own colours unchanged, whatever tint the template had.
    banner->SetColor(platform::Color::White());
}

void StackPointEventPopup::RefreshData() {
    _scroller->ReloadData(0);
    // The reload starts at the top; the jump follows a frame later, once the list has had time to
    // lay out its cells.
    StartRoutine([this]() -> platform::FrameRoutine { return JumpToData(); });
}

// A claim elsewhere may have taken a step's reward: the steps are read again.
void StackPointEventPopup::OnCompleteAchievement() {
    if (_eventInfo) _listDatas = StepsOf(*_eventInfo);
    RefreshReceiveAll();
    RefreshData();
}

void StackPointEventPopup::OnClick_ReceiveAll() {
    // Checked again at click time, as the rewards may have been claimed since the button was last
    // refreshed. The list is not changed here; it updates when the reward event arrives.
    if (_eventInfo && Server::Service::StackPointEventService::HasReceivable(*_eventInfo)) {
        Quest::QuestScreenNeighbours::RequestReceiveStackPointRewards(_eventInfo->Key());
    }
}

// The button takes every reached step not taken yet; with none it stays greyed out.
void StackPointEventPopup::RefreshReceiveAll() {
    ::UI::QvButton* button = _receiveAllButton.Get();
    if (button && _eventInfo) button->SetEnable(Server::Service::StackPointEventService::HasReceivable(*_eventInfo));
}

platform::FrameRoutine StackPointEventPopup::JumpToData() {
    co_yield platform::WaitNextFrame{};
    JumpTo();
}

platform::RectTransform* StackPointEventPopup::JumpTo() {
    int index = 0;
    for (size_t i = 0; i < _listDatas.size(); ++i) {
        const StackPointData& data = _listDatas[i];
        // The loop does not stop at the first match, so the last reached step wins: needs 100, 200
        // and 300 with 250 points give index 1. With no step reached it stays 0, the top of the
        // list.
        if (data.EventInfo && data.CurPoint >= data.EventInfo->NeedPoint) index = static_cast<int>(i);
    }
    _scroller->JumpToDataIndex(index);
    // The result is null when the list has no cell at that index or the cell is of another type.
    auto* cell = dynamic_cast<StackPointElement*>(_scroller->GetCellViewAtDataIndex(index));
    return cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
}

void StackPointEventPopup::OnClick_Shortcut() {
    if (_eventInfo) EventShortcutPopup::Show(*_eventInfo);
}

int StackPointEventPopup::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_listDatas.size()); }

float StackPointEventPopup::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* StackPointEventPopup::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const StackPointElement* cellTemplate = _cellTemplate.Get();
    if (!cellTemplate) {
        platform::Log::Info("[StackPointEventPopup] - GetCellView() => no step cell template");
        return nullptr;
    }
    // The index is checked against the current steps, whose number can change when the list is
    // rebuilt; the negative test comes before the unsigned cast.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _listDatas.size()) return nullptr;
    auto* cell = dynamic_cast<StackPointElement*>(scroller.GetCellView(*cellTemplate));
    if (!cell) return nullptr;
    // The cell is made from the template, which may be inactive in the layout, so it is switched
    // on explicitly.
    cell->Owner().SetActive(true);
    cell->Owner().SetName("StackPointElement_" + std::to_string(dataIndex));
    // The element reads the data during this call and keeps no pointer to it, so _listDatas may be
    // replaced later.
    cell->SetData(&_listDatas[static_cast<size_t>(dataIndex)]);
    return cell;
}

const EventDisp::EventHandlerList& StackPointEventPopup::Handlers() const {
    // Any reward event triggers the refresh; its parameter is ignored because the steps are read
    // afresh.
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList().On(
        EventDisp::EventDpType::OnRewardEvent,
        [](StackPointEventPopup& self, const std::shared_ptr<EventDisp::EventParamType>&) { self.OnCompleteAchievement(); });
    return handlers;
}

void StackPointEventPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    // The list holds a pointer to this popup as its source, so it is detached here, but only if no
    // other source has been set since.
    if (platform::VirtualList* scroller = _scroller.Get(); scroller && scroller->DataSource() == this) scroller->SetDataSource(nullptr);
    BasePopup::OnDestroy();
}

}  // namespace QARVO::Lobby::Event
