#pragma once

#include <string>
#include <vector>

#include "lobby/screens/event/abstract_event_view.h"
#include "platform/anim/animator.h"
#include "platform/scene/frame_routine.h"
#include "platform/ui/rect_transform.h"
#include "ui/rewards/reward_element.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::StaticData {
class AttendanceInfo;
class AttendanceRewardSetInfo;
class EventInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Lobby::Event {

// One day of an attendance board: its rewards, received up to the day reached, and the today mark.
class AttendanceElement : public UI::BaseUI {
public:
    static constexpr const char* kBeginState = "Begin";
    static constexpr const char* kEndState = "End";

    // `lastDay` (the board's length) is not needed to draw a day.
    void SetData(const StaticData::AttendanceRewardSetInfo& info, int32_t lastDay, int32_t attendDay, bool playAni);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_animator", &AttendanceElement::_animator)
            .Reference("_dayText", &AttendanceElement::_dayText, platform::Need::Required)
            .ReferenceList("_rewardElements", &AttendanceElement::_rewardElements, platform::Need::Required)
            .Reference("_todayMark", &AttendanceElement::_todayMark, platform::Need::Required);
    }

private:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<QvText> _dayText;
    std::vector<platform::Ref<QARVO::Common::UI::RewardElement>> _rewardElements;
    platform::Ref<platform::RectTransform> _todayMark;
};

// A board of daily rewards in the event popup. Built once per opening: the days reached show as
// received and the day reached as today; 0.7 s later the day's reward is claimed through the account
// service, which grants nothing when it was claimed earlier in the day. A board shown with the
// opening presentation keeps the event popup open until the claim has been asked for.
class AttendanceEventView : public AbstractEventView {
public:
    static constexpr double kClaimDelaySeconds = 0.7;

    void Init(const std::string& eventId, bool playAni) override;
    void SetData(const StaticData::AttendanceInfo& attendanceInfo, bool playAni);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareViewFields(fields);
        fields.ReferenceList("_elements", &AttendanceEventView::_elements, platform::Need::Required);
    }

protected:
    explicit AttendanceEventView(bool addProgress) : addProgress_(addProgress) {}
    void OnDestroy() override;

private:
    platform::FrameRoutine Claim();

    std::vector<platform::Ref<AttendanceElement>> _elements;
    const StaticData::AttendanceInfo* _attendanceInfo = nullptr;
    const StaticData::EventInfo* _eventInfo = nullptr;
    // Whether the claim also counts one "LogIn".
    bool addProgress_;
    bool claimPending_ = false;
};

// The seven-day board; its claim counts one "LogIn".
class Attendance7EventView : public AttendanceEventView {
public:
    Attendance7EventView() : AttendanceEventView(true) {}
};

// The twenty-one-day board.
class Attendance21EventView : public AttendanceEventView {
public:
    Attendance21EventView() : AttendanceEventView(false) {}
};

}  // namespace QARVO::Lobby::Event
