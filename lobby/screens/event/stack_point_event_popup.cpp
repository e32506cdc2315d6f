#include "lobby/screens/event/stack_point_event_popup.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "data/static_data/fixed_reward_info.h"
#include "data/store/static_info.h"
#include "foundation/event_disp/event_record.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/locale/code_locale_manager.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "platform/async/fire_and_forget.h"
#include "platform/core/log.h"
#include "platform/ui/layout_rebuilder.h"
#include "player/db/progress.h"
#include "player/db/progress_helper.h"
#include "player/my_info/my_info.h"
#include "ui/popup/popup_opening.h"
#include "ui/popup/popup_row_fill.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::Event {
namespace {

template <class T>
void ForEachBelow(platform::SceneObject& object, const std::function<void(T&)>& visit) {
    for (T* component : object.GetComponents<T>()) visit(*component);
    for (platform::SceneObject* child : object.Children()) ForEachBelow<T>(*child, visit);
}

// The row's linked reward; rows of this kind are not linked at load, so the id is looked up too.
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
        slider->SetMinValue(static_cast<float>(data->MinPoint));
        slider->SetMaxValue(static_cast<float>(need));
        slider->SetValue(static_cast<float>(data->CurPoint));
    }
    for (const auto& text : _targetCount) {
        if (QvText* target = text.Get()) target->SetText(std::to_string(need));
    }
    const bool reached = data->CurPoint >= need;
    if (platform::SceneObject* active = _countActive.Get()) active->SetActive(reached);
    if (platform::SceneObject* inactive = _countInactive.Get()) inactive->SetActive(!reached);
    Extensions::RemoveChild(_root->Owner());
    _rewardElements.clear();
    const QARVO::Common::UI::RewardCellTemplate cellTemplate{&_rewardElement, nullptr};
    _rewardElements = QARVO::Common::UI::RewardElementHelper::CreateRewardElements(RewardOf(*data->EventInfo), cellTemplate, &_root->Owner(),
                                                                            nullptr, nullptr, 0, true, false, true, {}, false);
    for (const auto& cell : _rewardElements) {
        QARVO::Common::UI::RewardElement* element = cell.Get();
        if (!element) continue;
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
    std::vector<StackPointData> steps;
    const auto& table = StaticInfo::Instance().StackPointEventInfo;
    const std::string& id = eventInfo.Key();
    int32_t eventNumber = 0;
    const auto parsed = std::from_chars(id.data(), id.data() + id.size(), eventNumber);
    if (!table || parsed.ec != std::errc() || parsed.ptr != id.data() + id.size()) return steps;
    std::vector<const StaticData::StackPointEventInfo*> rows;
    for (const StaticData::StackPointEventInfo& row : table->GetList()) {
        if (row.Id == eventNumber) rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->SubKey < b->SubKey; });
    const std::string key = StaticData::StackPointEventInfo::GetReceivedIdProgressKey(eventInfo);
    const auto progress = MyInfo::Progresses.Get(key);
    const auto points = static_cast<int32_t>(std::min<uint64_t>(progress ? progress->Value : 0, INT32_MAX));
    int32_t start = 0;
    for (const StaticData::StackPointEventInfo* row : rows) {
        const bool rewarded = row->NeedPoint >= 0 && Model::DB::ProgressHelper::IsRewarded(key, static_cast<uint64_t>(row->NeedPoint));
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
    _scroller->SetDataSource(this);
    const auto* cellRect = _cellTemplate ? _cellTemplate->Owner().GetComponent<platform::RectTransform>() : nullptr;
    _cellSize = cellRect ? cellRect->Size().y : 0;
    _listDatas = StepsOf(eventInfo);
    RefreshData();
    if (platform::RectTransform* fx = _fxRoot.Get()) Extensions::RemoveChild(fx->Owner());
    _name->SetLocale(eventInfo.Name());
    _detailDesc->SetLocale(eventInfo.Desc());
    if (UI::RemainTimer* timer = _timer.Get()) {
        timer->SetData(eventInfo.Period.End, CodeLocaleManager::GetKey(CodeLocale::Service_Event_RemainTime_Close), {}, true,
                       [this] { OnTimerEnd(); });
    }
    const bool enable = eventInfo.HaveShortcut();
    _shortcutButton->SetEnable(enable);
    _shortcutButton->Owner().SetActive(enable);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*_detailRoot);
}

void StackPointEventPopup::RefreshData() {
    _scroller->ReloadData(0);
    StartRoutine([this]() -> platform::FrameRoutine { return JumpToData(); });
}

// A claim elsewhere may have taken a step's reward: the steps are read again.
void StackPointEventPopup::OnCompleteAchievement() {
    if (_eventInfo) _listDatas = StepsOf(*_eventInfo);
    RefreshData();
}

platform::FrameRoutine StackPointEventPopup::JumpToData() {
    co_yield platform::WaitNextFrame{};
    JumpTo();
}

platform::RectTransform* StackPointEventPopup::JumpTo() {
    int index = 0;
    for (size_t i = 0; i < _listDatas.size(); ++i) {
        const StackPointData& data = _listDatas[i];
        if (data.EventInfo && data.CurPoint >= data.EventInfo->NeedPoint) index = static_cast<int>(i);
    }
    _scroller->JumpToDataIndex(index);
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
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _listDatas.size()) return nullptr;
    auto* cell = dynamic_cast<StackPointElement*>(scroller.GetCellView(*cellTemplate));
    if (!cell) return nullptr;
    cell->Owner().SetActive(true);
    cell->Owner().SetName("StackPointElement_" + std::to_string(dataIndex));
    cell->SetData(&_listDatas[static_cast<size_t>(dataIndex)]);
    return cell;
}

const EventDisp::EventHandlerList& StackPointEventPopup::Handlers() const {
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList().On(
        EventDisp::EventDpType::OnRewardEvent,
        [](StackPointEventPopup& self, const std::shared_ptr<EventDisp::EventParamType>&) { self.OnCompleteAchievement(); });
    return handlers;
}

void StackPointEventPopup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (platform::VirtualList* scroller = _scroller.Get(); scroller && scroller->DataSource() == this) scroller->SetDataSource(nullptr);
    BasePopup::OnDestroy();
}

}  // namespace QARVO::Lobby::Event
