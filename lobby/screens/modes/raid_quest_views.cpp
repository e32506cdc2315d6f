/*
 * Shows the raid missions of a map group in two ways: a panel with one mission and its claim
 * button, and a scrolling list with all of them. Both look up the group's missions in the static
 * tables and turn each into a RaidQuestState from the player's stored progress. Both then draw
 * through RaidQuestLine::Show, which fills the texts, the bar and the reward. The list works by
 * callback: Init stores the missions and the cell height, and the scroller then asks for counts,
 * sizes and cells.
 */
#include "lobby/screens/modes/raid_quest_views.h"

#include <algorithm>
#include <string>

#include "app/services/service_manager.h"
#include "data/store/static_info.h"
#include "foundation/extensions/number_text.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/rect_transform.h"
#include "player/my_info/my_info.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Lobby::Modes {
namespace {

// Returns a pointer into the static tables, or null for a group without an entry, so callers check
// it before use.
const std::vector<const ::RaidQuestInfo*>* QuestsOf(::MapGroupType group) {
    return StaticInfo::Instance().RaidQuestInfos().Find(group);
}

}  // namespace

RaidQuestState RaidQuestState::Of(const ::RaidQuestInfo& quest) {
    RaidQuestState state;
    state.count = quest.Count;
    // Both the lookup result and the entry it points to are tested; without a progress record,
    // value and rewarded stay 0 and the mission counts as neither complete nor claimed.
    if (const auto* progress = MyInfo::Progresses().Find(quest.GetProgressKey()); progress && *progress) {
        state.value = (*progress)->Value;
        state.rewarded = (*progress)->RewardedValue;
    }
    return state;
}

// Takes the value to draw rather than reading the progress, so the caller decides on the capping.
// Every widget is optional here, and a missing one is skipped.
void RaidQuestLine::Show(const ::RaidQuestInfo& quest, uint64_t shownValue, bool received) {
    if (QvText* name = _missionName.Get()) name->SetLocale(quest.GetName());
    if (QvText* desc = _missionDesc.Get()) desc->SetLocale(quest.Desc(), {Extensions::ToThousandString(quest.Count)});
    SetSlider(true, shownValue, quest.Count);
    if (QARVO::Common::UI::RewardElement* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(quest.FixedRewardInfo, *reward, false, true);
        reward->SetReceived(received);
    }
}

void RaidQuestLine::SetSlider(bool active, uint64_t value, uint64_t maxValue) {
    if (platform::Slider* slider = _slider.Get()) {
        slider->Owner().SetActive(active);
        slider->SetMinValue(0);
        // The bar works in floats, which hold whole numbers exactly only up to 16,777,216; the
        // text below is built from the integers and stays exact.
        slider->SetMaxValue(static_cast<float>(maxValue));
        slider->SetValueWithoutNotify(static_cast<float>(value));
    }
    if (QvText* count = _progressCount.Get()) {
        count->SetText(Extensions::ToThousandString(value) + "/" + Extensions::ToThousandString(maxValue));
    }
}

void RaidQuestPanel::Start() {
    if (UI::QvButton* button = _rewardButton.Get()) button->onClick.AddListener([this] { OnClick_CompleteMission(); });
}

// The listener captures a bare this, so it is removed before the panel goes away.
void RaidQuestPanel::OnDestroy() {
    if (UI::QvButton* button = _rewardButton.Get()) button->onClick.RemoveAllListeners();
}

// Picks the mission by walking the group in table order. With the first claimed and the next two
// open, it stops at the second; with all claimed, it ends on the last one with claimed still true.
void RaidQuestPanel::SetData(::MapGroupType group) {
    const auto* quests = QuestsOf(group);
    if (!quests || quests->empty()) return;
    bool claimed = false;
    RaidQuestState state;
    for (const ::RaidQuestInfo* quest : *quests) {
        if (!quest) continue;
        _info = quest;
        state = RaidQuestState::Of(*quest);
        claimed = state.IsClaimed();
        if (!claimed) break;
    }
    if (!_info) return;
    const bool complete = state.IsComplete();
    // Caps the shown progress at the goal: 12 of 10 reads 10/10, while 7 of 10 stays 7/10.
    Show(*_info, complete ? state.count : std::min(state.value, state.count), claimed);
    if (UI::QvButton* button = _rewardButton.Get()) {
        button->Owner().SetActive(true);
        // The button stays visible in every state but works only between completion and claim;
        // otherwise it is disabled and grey.
        const bool claimable = !claimed && complete;
        button->SetEnable(claimable);
        UI::GrayExtension::SetGray(*button, !claimable, false);
    }
}

void RaidQuestPanel::OnClick_CompleteMission() {
    auto* services = ServiceManager::Instance().Player.get();
    // The claim runs on without being awaited, and this handler redraws nothing itself.
    if (_info && services) platform::FireAndForget(services->Missions.CompleteRaidMission(_info), "raid mission claim");
}

void RaidQuestCellView::Init(platform::SceneObject& container) {
    auto* own = Owner().GetComponent<platform::RectTransform>();
    const auto* parent = container.GetComponent<platform::RectTransform>();
    // Only the width changes; the height stays that of the template, which the list reports as its
    // cell size.
    if (own && parent) own->SetSizeWithCurrentAnchors(platform::RectAxis::Horizontal, parent->Size().x);
}

void RaidQuestCellView::SetData(const ::RaidQuestInfo& quest) {
    _info = &quest;
    const RaidQuestState state = RaidQuestState::Of(quest);
    Show(quest, std::min(state.value, state.count), state.IsClaimed());
}

void RaidQuestListView::Init(::MapGroupType group) {
    const auto* quests = QuestsOf(group);
    // Copies the pointers, not the missions, so the static table entries must outlive the list. An
    // unknown group gives an empty list.
    _listViewDatas = quests ? *quests : std::vector<const ::RaidQuestInfo*>();
    platform::VirtualList* scroller = _scroller.Get();
    if (scroller) scroller->SetDataSource(this);
    const RaidQuestCellView* cell = _cellTemplate.Get();
    const auto* rect = cell ? cell->Owner().GetComponent<platform::RectTransform>() : nullptr;
    // Measured before the reload below, because GetCellViewSize answers every row with this one
    // height.
    _cellSize = rect ? rect->Size().y : 0;
    RefreshView();
}

void RaidQuestListView::RefreshView() {
    platform::VirtualList* scroller = _scroller.Get();
    if (!scroller) return;
    // Passes the current scroll position back in, so a refresh doesn't send the player to the top.
    scroller->ReloadData(scroller->NormalizedScrollPosition());
    scroller->RefreshActiveCellViews();
}

int RaidQuestListView::GetNumberOfCells(platform::VirtualList&) { return static_cast<int>(_listViewDatas.size()); }

float RaidQuestListView::GetCellViewSize(platform::VirtualList&, int) { return _cellSize; }

platform::VirtualListCell* RaidQuestListView::GetCellView(platform::VirtualList& scroller, int dataIndex, int) {
    const RaidQuestCellView* cellTemplate = _cellTemplate.Get();
    // An index outside the list yields null instead of reading past the vector; negatives are
    // tested before the cast to size_t, which would turn them into huge values.
    if (!cellTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= _listViewDatas.size()) return nullptr;
    auto* cell = dynamic_cast<RaidQuestCellView*>(scroller.GetCellView(*cellTemplate));
    if (!cell) return nullptr;
    cell->Owner().SetActive(true);
    cell->Owner().SetName("RaidQuestCellView_" + std::to_string(dataIndex));
    // The width is matched each time a cell is handed out, so it follows the content's current
    // size.
    if (platform::ScrollRect* scroll = scroller.GetScrollRect(); scroll && scroll->Content()) cell->Init(scroll->Content()->Owner());
    if (const ::RaidQuestInfo* quest = _listViewDatas[static_cast<size_t>(dataIndex)]) cell->SetData(*quest);
    return cell;
}

}  // namespace QARVO::Lobby::Modes
