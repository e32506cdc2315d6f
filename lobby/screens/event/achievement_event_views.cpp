/*
 * Draws two kinds of event view in which completed missions earn points towards a track of
 * milestone rewards. Init stores the event id and calls Refresh, which draws the track through
 * RefreshTrack and then the missions: AchievementEventView as a list, AchievementStackEventView as
 * one cell. Reward and mission taps only send requests. The answer arrives as
 * OnCompleteEventMission, for which both views register in Awake and unregister in OnDestroy; it
 * launches the medal icons, redraws the view and refreshes its red dot.
 */
#include "lobby/screens/event/achievement_event_views.h"

#include <algorithm>

#include "data/static_data/event_info.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "foundation/locale/locale_manager.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "lobby/screens/quest/quest_tiers.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "platform/core/enum_reflection.h"
#include "player/db/auth.h"
#include "player/db/progress.h"
#include "player/db/progress_helper.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_helper.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/sprites/constant.h"
#include "ui/sprites/sprite_names.h"

namespace QARVO::Lobby::Event {
namespace {

// The sprite name is built from the event id, so each event needs a common sprite under the
// matching name.
UI::Constant::SpritePtr MedalOf(const std::string& eventId) { return UI::Constant::GetCommonSprite("icon_event_" + ::UI::LowerName(eventId)); }

const StaticData::EventInfo* NeededEventRow(const std::string& eventId) {
    const auto& table = StaticInfo::Instance().EventInfo;
    return StaticData::NeededRow(table, eventId);
}

// An event without achievement rows gives an empty list, so callers can loop without a check. The
// vector is a copy, but its pointers still refer to the static table.
std::vector<const StaticData::AchievementEventInfo*> AchievementsOf(const std::string& eventId) {
    const auto* rows = StaticInfo::Instance().AchievementEventInfos().Find(eventId);
    return rows ? *rows : std::vector<const StaticData::AchievementEventInfo*>();
}

}  // namespace

void AchievementEventRewardElement::Awake() {
    if (platform::Button* button = _rewardButton.Get()) button->onClick.AddListener([this] { OnClick_Reward(); });
}

void AchievementEventRewardElement::OnDestroy() {
    if (platform::Button* button = _rewardButton.Get()) button->onClick.RemoveAllListeners();
}

void AchievementEventRewardElement::SetData(const Model::DB::Progress& progress, const StaticData::EventRewardInfo& row) {
    // Only the address is kept for the later tap, so the row must outlive this element.
    _eventRewardInfo = &row;
    if (QvText* text = _valueText.Get()) text->SetText(std::to_string(row.ProgressValue));
    // Exactly one of locked, claimed and claimable normally holds. For a milestone at 30, a Value
    // of 20 is locked; a Value of 35 with a RewardedValue of 10 is claimable; once RewardedValue
    // is 30 or more it is claimed. One stored number thus covers every milestone up to it.
    const bool locked = progress.Value < row.ProgressValue;
    const bool claimed = progress.RewardedValue >= row.ProgressValue;
    const bool claimable = !locked && !claimed;
    if (auto* unlock = _unlock.Get()) unlock->Owner().SetActive(!locked);
    if (auto* lock = _lock.Get()) lock->Owner().SetActive(locked);
    if (Pass::AttentionPulse* pulse = _tweenAni.Get()) {
        if (claimable) {
            pulse->Play();
        } else {
            // An element is filled again on each refresh, so a pulse started while the reward was
            // claimable has to be taken back after the claim.
            pulse->Rewind();
        }
    }
    // The button exists for the player only while the reward can be claimed, which is what keeps
    // OnClick_Reward from being tapped in the other states.
    if (platform::Button* button = _rewardButton.Get()) button->Owner().SetActive(claimable);
    if (RedDot::RedDotView* badge = _redDotView.Get()) badge->Active(claimable);
    if (auto* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(row.FixedRewardInfo, *reward, true, false);
        reward->SetReceived(claimed);
    }
}

void AchievementEventRewardElement::OnClick_Reward() {
    if (_eventRewardInfo) Quest::QuestScreenNeighbours::RequestCompleteEventReward(_eventRewardInfo);
}

void AchievementEventCellView::Start() {
    // The handlers look at _data when tapped, not now, so wiring may come before the first
    // SetData; until then both find no Info and do nothing.
    WireButtons([this] { OnClick_CompleteMission(); }, [this] { OnClick_Shortcut(); });
}

void AchievementEventCellView::OnDestroy() { UnwireButtons(); }

std::optional<platform::Sequence> AchievementEventCellView::SetData(const Quest::QuestData<StaticData::QuestEventInfo>& data, bool fadeIn,
                                                                    float fadeTime) {
    // Kept as a copy because the button handlers and the medal tooltip read it after this call has
    // returned. Info is dereferenced next, so data must carry a row.
    _data = data;
    const StaticData::QuestEventInfo& info = *data.Info;
    if (QvText* name = _missionName.Get()) name->SetText(LocaleManager::Instance().Get(info.GetName()) + "." + TierSuffix(info.Key()));
    const bool active = data.IsActive();
    const bool completable = data.IsCompletable();
    const bool completed = data.IsCompleted();
    ShowProgress(active, completable, completed, data.ProgressValue, info.Count, CountText::Floats);
    // The last flag tells whether the row has a shortcut at all; without a defined type there is
    // nowhere for the button to lead.
    ShowButtons(active, completable, completed, info.ShortcutInfo.Type != ShortcutType::Undefined);
    if (auto* reward = _rewardElement.Get()) {
        QARVO::Common::UI::RewardElementHelper::SetRewardElementOnce(info.FixedRewardInfo, *reward, true, false);
        reward->SetReceived(completed);
    }
    if (auto* medal = _medalRewardElement.Get()) {
        const auto count = static_cast<int64_t>(info.EventProgressCount);
        // Drawn as an amount of points (the plain look of a counted reward), then given the medal.
        medal->SetData(NonItemType::SeasonPoint, count, false);
        medal->SetReceived(completed);
        medal->SetCount(count, 0, count > 0);
        if (platform::Image* icon = medal->Icon()) icon->SetSprite(MedalOf(info.EventId));
        medal->SetOnClick([this](platform::SceneObject&) { ShowMedalTooltip(); });
    }
    // The base class gets the same data last and supplies the optional entrance sequence that the
    // caller receives.
    return AbstractQuestCellView::SetData(data, fadeIn, fadeTime);
}

// The medal's texts come from locale keys built around the event id: an id of Foo looks up
// Lobby_Foo_Medal_Name and Lobby_Foo_Medal_Desc. A new event therefore needs both keys.
void AchievementEventCellView::ShowMedalTooltip() {
    auto* medal = _medalRewardElement.Get();
    if (!medal || !_data.Info) return;
    const std::string& eventId = _data.Info->EventId;
    const LocaleManager& texts = LocaleManager::Instance();
    TooltipHelper::ShowTooltip("", MedalOf(eventId), texts.Get("Lobby_" + eventId + "_Medal_Name"), texts.Get("Lobby_" + eventId + "_Medal_Desc"),
                               &medal->Owner(), false, false, 95);
}

void AchievementEventCellView::OnClick_CompleteMission() {
    if (_data.Info) Quest::QuestScreenNeighbours::RequestCompleteEventMission(_data.Info);
}

void AchievementEventCellView::OnClick_Shortcut() {
    if (_data.Info) ShortcutHelper::Play(&_data.Info->ShortcutInfo);
}

void AchievementEventListView::Init(const std::vector<std::string>& questIds) {
    // Puts back what OnEnd switched, since this runs on every refresh of the view and not just the
    // first time.
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->Owner().SetActive(true);
    if (QvText* notice = _endText.Get()) notice->Owner().SetActive(false);
    std::vector<const StaticData::QuestEventInfo*> rows;
    const auto& table = StaticInfo::Instance().AchievementEventInfo;
    for (const std::string& id : questIds) {
        // Ids without a row in the table are left out of the list.
        if (const StaticData::AchievementEventInfo* row = StaticData::NeededRow(table, id)) rows.push_back(row);
    }
    _listViewDatas = Quest::LowestUnclaimedTiers<StaticData::QuestEventInfo>(rows);
    // The order follows the numeric values of QuestCondition, so reordering that enum reorders the
    // list. The sort is stable: rows of equal condition keep the order in which the tier step
    // returned them.
    std::stable_sort(_listViewDatas.begin(), _listViewDatas.end(), [](const auto& a, const auto& b) { return a.QuestCondition < b.QuestCondition; });
    Reload();
}

void AchievementEventListView::OnEnd() {
    if (platform::VirtualList* scroller = _scroller.Get()) scroller->Owner().SetActive(false);
    if (QvText* notice = _endText.Get()) notice->Owner().SetActive(true);
}

// Fills the milestone elements, the bar and the medal icon from the player's points for one event.
// A missing event row or progress record leaves the default Progress, so the track is still drawn.
void EventPointTrack::RefreshTrack(const std::string& eventId) {
    const StaticData::EventInfo* event = NeededEventRow(eventId);
    const auto* milestones = StaticInfo::Instance().EventRewardInfos().Find(eventId);
    Model::DB::Progress points;
    if (event) {
        if (const auto* record = MyInfo::Progresses().Find(event->GetProgressKey()); record && *record) points = **record;
    }
    if (QvText* text = _progressValue.Get()) text->SetText(std::to_string(points.Value));
    platform::Slider* bar = _slider.Get();
    if (bar) bar->SetMinValue(0);
    for (size_t i = 0; i < _rewardElements.size(); ++i) {
        AchievementEventRewardElement* element = _rewardElements[i].Get();
        // Elements beyond the last milestone are skipped and keep their former look. Milestones
        // beyond the last element are not drawn and do not extend the bar.
        if (!element || !milestones || i >= milestones->size()) continue;
        element->SetData(points, *(*milestones)[i]);
        // Each drawn milestone overwrites the maximum, so the last one decides it and the rows
        // must be in ascending order. With 10, 30 and 50 the bar ends at 50, and 20 points fill
        // two fifths of it.
        if (bar) bar->SetMaxValue(static_cast<float>((*milestones)[i]->ProgressValue));
    }
    // Set after the loop, when the range is final, so the value is not measured against the range
    // of an earlier draw.
    if (bar) bar->SetValueWithoutNotify(static_cast<float>(points.Value));
    if (platform::Image* icon = _medalIcon.Get()) icon->SetSprite(MedalOf(eventId));
}

// Requests flying medals for one mission, as many as its EventProgressCount, with the track's own
// icon as sprite and position. Without the mission row or the icon nothing flies; without a rect
// the position falls back to the zero vector.
void EventPointTrack::FlyMedals(const std::string& missionId) const {
    const auto& table = StaticInfo::Instance().AchievementEventInfo;
    const StaticData::AchievementEventInfo* row = StaticData::NeededRow(table, missionId);
    const platform::Image* icon = _medalIcon.Get();
    if (!row || !icon) return;
    const auto* rect = icon->Owner().GetComponent<platform::RectTransform>();
    Quest::QuestScreenNeighbours::RequestFlyIcons(icon->Sprite(), static_cast<int64_t>(row->EventProgressCount),
                                                  rect ? rect->WorldPosition() : platform::Vector2{});
}

void AchievementEventView::Awake() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }

void AchievementEventView::OnDestroy() { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

// The request for an opening presentation is ignored: this view draws the same way either way.
void AchievementEventView::Init(const std::string& eventId, bool) {
    eventId_ = eventId;
    Refresh();
}

void AchievementEventView::Refresh() {
    RefreshTrack(eventId_);
    std::vector<std::string> ids;
    for (const auto* row : AchievementsOf(eventId_)) ids.push_back(row->Key());
    // The list is filled before the timer is set, because Init shows the list again and would undo
    // an OnEnd that came earlier.
    if (AchievementEventListView* list = _achievementEventListView.Get()) list->Init(ids);
    if (UI::RemainTimer* timer = _remainTimer.Get()) {
        // The deadline belongs to the player's account and not to the event row, unlike in
        // AchievementStackEventView. Without account data the earliest possible date stands in.
        const platform::DateTime end = MyInfo::Auth() ? MyInfo::Auth()->NewbieEndDate() : platform::DateTime::MinValue;
        timer->SetData(end, {}, {}, true, [this] { OnEnd(); });
    }
}

// Only the mission list gives way to the notice; the point track stays as drawn.
void AchievementEventView::OnEnd() {
    if (AchievementEventListView* list = _achievementEventListView.Get()) list->OnEnd();
}

// Looks only at the rows the list currently holds, so it reflects the last Refresh and is empty
// when there is no list.
std::vector<std::string> AchievementEventView::GetCompletableMissionIds() const {
    std::vector<std::string> ids;
    if (const AchievementEventListView* list = _achievementEventListView.Get()) {
        for (const auto& row : list->ListViewDatas()) {
            if (row.IsCompletable()) ids.push_back(row.Info->Key());
        }
    }
    return ids;
}

void AchievementEventView::OnCompleteQuest(const std::string& missionId) {
    // The medals are launched from the icon as it stands before the redraw.
    FlyMedals(missionId);
    Refresh();
    RedDot::RedDotManager::Instance().RefreshModel(RedDot::RedDotType::Event_AchievementQuest_Tab);
}

const QARVO::EventDisp::EventHandlerList& AchievementEventView::Handlers() const {
    using namespace QARVO::EventDisp;
    // The list is shared by all instances, so the lambda captures nothing and gets the view as
    // self. An event without an id is passed on as an empty string and still redraws the view.
    static const EventHandlerList handlers = EventHandlerList().On(
        EventDpType::OnCompleteEventMission,
        [](AchievementEventView& self, std::optional<std::string> id) { self.OnCompleteQuest(id.value_or(std::string())); });
    return handlers;
}

void AchievementStackEventView::Awake() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }

void AchievementStackEventView::OnDestroy() { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

void AchievementStackEventView::Init(const std::string& eventId, bool) {
    eventId_ = eventId;
    Refresh();
}

void AchievementStackEventView::Refresh() {
    const StaticData::EventInfo* event = NeededEventRow(eventId_);
    if (QvText* title = _title.Get(); title && event) title->SetLocale(event->FullName());
    RefreshTrack(eventId_);
    SetCellviwe();
    // Set after SetCellviwe, which hides the end notice that OnEnd shows. Without an event row
    // there is no end date, and the timer is left alone.
    if (UI::RemainTimer* timer = _remainTimer.Get(); timer && event) timer->SetData(event->Period.End, {}, {}, true, [this] { OnEnd(); });
}

// Picks the one achievement to show: the unclaimed row with the lowest Count or, when all are
// claimed, the last row as completed. An event without rows leaves the cell as it was.
void AchievementStackEventView::SetCellviwe() {
    if (QvText* notice = _endText.Get()) notice->Owner().SetActive(false);
    const auto rows = AchievementsOf(eventId_);
    std::optional<Quest::QuestData<StaticData::QuestEventInfo>> current;
    for (size_t i = 0; i < rows.size(); ++i) {
        const StaticData::AchievementEventInfo& row = *rows[i];
        if (!Model::DB::ProgressHelper::IsRewarded(row.GetProgressKey(), row.Count)) {
            // With counts 10, 20 and 30 and the first claimed, 20 is taken and 30 does not replace
            // it. The comparison is strict, so the earlier of two equal counts stays.
            if (!current || row.Count < current->Count()) current = Quest::QuestData<StaticData::QuestEventInfo>::Of(row);
        } else if (i + 1 == rows.size() && !current) {
            // Reached only at the last row with nothing unclaimed before it. The progress is given
            // as the full Count so that the cell shows a finished mission.
            current = Quest::QuestData<StaticData::QuestEventInfo>{&row, row.Count, Quest::QuestCondition::Completed, 0};
        }
    }
    AchievementEventCellView* cell = _cellView.Get();
    if (cell && current) cell->SetData(*current, false, 0);
}

// The cell stays visible beside the notice, and the next SetCellviwe hides the notice again.
void AchievementStackEventView::OnEnd() {
    if (QvText* notice = _endText.Get()) notice->Owner().SetActive(true);
}

void AchievementStackEventView::OnCompleteQuest(const std::string& missionId) {
    FlyMedals(missionId);
    Refresh();
    // The position in this array is tied to the number at the end of the event id: entry 0 serves
    // _1 and entry 3 serves _4.
    static const RedDot::RedDotType kBadges[] = {RedDot::RedDotType::Event_AchievementStack_1_Tab, RedDot::RedDotType::Event_AchievementStack_2_Tab,
                                                 RedDot::RedDotType::Event_AchievementStack_3_Tab, RedDot::RedDotType::Event_AchievementStack_4_Tab};
    const std::string stack = platform::EnumToString(::EventType::AchievementStack);
    for (int n = 1; n <= 4; ++n) {
        // The id must match in full. For the id ending in _3 only n = 3 matches and kBadges[2] is
        // refreshed; an id outside 1 to 4 refreshes no badge, so a fifth event needs both a new
        // entry and a higher loop limit.
        if (eventId_ == stack + "_" + std::to_string(n)) RedDot::RedDotManager::Instance().RefreshModel(kBadges[n - 1]);
    }
}

const QARVO::EventDisp::EventHandlerList& AchievementStackEventView::Handlers() const {
    using namespace QARVO::EventDisp;
    static const EventHandlerList handlers = EventHandlerList().On(
        EventDpType::OnCompleteEventMission,
        [](AchievementStackEventView& self, std::optional<std::string> id) { self.OnCompleteQuest(id.value_or(std::string())); });
    return handlers;
}

}  // namespace QARVO::Lobby::Event
