/*
 * Draws a board of daily rewards and asks for the day's reward after a short delay. Init turns an
 * event id into its table row, and SetData draws the days and starts the Claim routine. The flag
 * in EventPopup that blocks closing is set in SetData and released by Claim or, if the view goes
 * first, by OnDestroy.
 */
#include "lobby/screens/event/attendance_event_view.h"

#include "data/static_data/attendance_tables.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/quest/quest_screen_neighbours.h"
#include "player/db/attendance.h"
#include "player/my_info/my_info.h"
#include "ui/rewards/reward_element_helper.h"

namespace QARVO::Lobby::Event {

void AttendanceElement::SetData(const StaticData::AttendanceRewardSetInfo& info, int32_t, int32_t attendDay, bool playAni) {
    const int32_t day = info.Day();
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(info.FixedRewardInfo, _rewardElements, true, true, true);
    for (const auto& cell : _rewardElements) {
        // With attendDay 3, days 1 to 3 show as received and day 4 onwards does not; only day 3
        // gets the today mark.
        if (auto* element = cell.Get()) element->SetReceived(day <= attendDay);
    }
    if (platform::RectTransform* mark = _todayMark.Get()) mark->Owner().SetActive(day == attendDay);
    if (QvText* text = _dayText.Get()) text->SetText("DAY " + std::to_string(day));
    // Without the presentation every day goes straight to its end state.
    if (platform::Animator* animator = _animator.Get()) animator->Play(playAni && day == attendDay ? kBeginState : kEndState);
}

void AttendanceEventView::Init(const std::string& eventId, bool playAni) {
    eventId_ = eventId;
    const auto& table = StaticInfo::Instance().AttendanceInfo;
    if (const StaticData::AttendanceInfo* board = StaticData::NeededRow(table, eventId)) SetData(*board, playAni);
}

void AttendanceEventView::SetData(const StaticData::AttendanceInfo& attendanceInfo, bool playAni) {
    _attendanceInfo = &attendanceInfo;
    _eventInfo = attendanceInfo.EventInfo;
    EventPopup::EVENT_REWARDING = playAni;
    // Set with or without the presentation, because the claim runs either way.
    claimPending_ = true;
    StartRoutine([this]() -> platform::FrameRoutine { return Claim(); });
    const auto record = MyInfo::Attendances().Get(attendanceInfo.Key());
    // No record counts as day 0, so nothing shows as received or as today.
    const int32_t attendDay = record ? record->NormalDay : 0;
    for (size_t i = 0; i < _elements.size(); ++i) {
        // Slots count from zero and days from one: _elements[0] draws day 1. A slot without a
        // reward row or an element is skipped.
        const int32_t day = static_cast<int32_t>(i) + 1;
        const auto found = attendanceInfo.RewardInfos.find(day);
        AttendanceElement* element = _elements[i].Get();
        if (found == attendanceInfo.RewardInfos.end() || !found->second || !element) continue;
        element->SetData(*found->second, attendanceInfo.Days, attendDay, playAni);
    }
}

platform::FrameRoutine AttendanceEventView::Claim() {
    co_yield platform::WaitSeconds{kClaimDelaySeconds};
    if (_attendanceInfo) Quest::QuestScreenNeighbours::RequestRewardAttend(*_attendanceInfo, addProgress_);
    claimPending_ = false;
    EventPopup::EVENT_REWARDING = false;
}

void AttendanceEventView::OnDestroy() {
    // A view that goes before its claim was asked for must not leave every later popup unclosable.
    if (claimPending_) EventPopup::EVENT_REWARDING = false;
}

}  // namespace QARVO::Lobby::Event
