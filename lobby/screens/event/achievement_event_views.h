#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/static_data/event_mission_tables.h"
#include "lobby/screens/event/abstract_event_view.h"
#include "lobby/screens/pass/attention_pulse.h"
#include "lobby/screens/quest/abstract_quest_list_view.h"
#include "lobby/screens/quest/quest_cell_widgets.h"
#include "lobby/shell/red_dot/red_dot_view.h"
#include "platform/ui/image.h"
#include "ui/rewards/reward_element.h"
#include "ui/visual/remain_timer.h"

namespace QARVO::Model::DB {
class Progress;
}

namespace QARVO::Lobby::Event {

// One milestone of an event's point track: reached or not, claimed or not, and a tap that claims it.
class AchievementEventRewardElement : public UI::BaseUI {
public:
    void SetData(const Model::DB::Progress& progress, const StaticData::EventRewardInfo& row);
    void OnClick_Reward();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_unlock", &AchievementEventRewardElement::_unlock, platform::Need::Required)
            .Reference("_lock", &AchievementEventRewardElement::_lock, platform::Need::Required)
            .Reference("_valueText", &AchievementEventRewardElement::_valueText, platform::Need::Required)
            .Reference("_rewardElement", &AchievementEventRewardElement::_rewardElement, platform::Need::Required)
            .Reference("_rewardButton", &AchievementEventRewardElement::_rewardButton, platform::Need::Required)
            .Reference("_tweenAni", &AchievementEventRewardElement::_tweenAni)
            .Reference("_redDotView", &AchievementEventRewardElement::_redDotView);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::RectTransform> _unlock;
    platform::Ref<platform::RectTransform> _lock;
    platform::Ref<QvText> _valueText;
    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<platform::Button> _rewardButton;
    platform::Ref<Pass::AttentionPulse> _tweenAni;
    platform::Ref<RedDot::RedDotView> _redDotView;
    const StaticData::EventRewardInfo* _eventRewardInfo = nullptr;
};

// An event achievement at its shown tier, with the medals its claim grants.
class AchievementEventCellView : public Quest::AbstractQuestCellView<StaticData::QuestEventInfo>, public Quest::QuestCellWidgets {
public:
    std::optional<platform::Sequence> SetData(const Quest::QuestData<StaticData::QuestEventInfo>& data, bool fadeIn, float fadeTime) override;
    void OnClick_CompleteMission();
    void OnClick_Shortcut();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareWidgetFields(fields);
        fields.Reference("_rewardElement", &AchievementEventCellView::_rewardElement, platform::Need::Required)
            .Reference("_medalRewardElement", &AchievementEventCellView::_medalRewardElement, platform::Need::Required);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMedalTooltip();

    platform::Ref<QARVO::Common::UI::RewardElement> _rewardElement;
    platform::Ref<QARVO::Common::UI::RewardElement> _medalRewardElement;
    Quest::QuestData<StaticData::QuestEventInfo> _data;
};

// An event's achievements, one row per counter at its lowest unclaimed tier, claimable first.
class AchievementEventListView : public Quest::AbstractQuestListView<StaticData::QuestEventInfo> {
public:
    void Init(const std::vector<std::string>& questIds);
    // The event is over: the list hides behind the ended notice.
    void OnEnd();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareListFields(fields);
        fields.Reference("_cellTemplate", &AchievementEventListView::_cellTemplate, platform::Need::Required)
            .Reference("_endText", &AchievementEventListView::_endText);
    }

protected:
    const Quest::AbstractQuestCellView<StaticData::QuestEventInfo>* CellTemplate() const override { return _cellTemplate.Get(); }

private:
    platform::Ref<AchievementEventCellView> _cellTemplate;
    platform::Ref<QvText> _endText;
};

// The point track shared by both achievement event views: the points, the bar and one milestone per
// element.
class EventPointTrack {
public:
    template <class Self>
    static void DeclareTrackFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_remainTimer", &EventPointTrack::_remainTimer)
            .Reference("_progressValue", &EventPointTrack::_progressValue, platform::Need::Required)
            .Reference("_slider", &EventPointTrack::_slider, platform::Need::Required)
            .Reference("_medalIcon", &EventPointTrack::_medalIcon, platform::Need::Required)
            .ReferenceList("_rewardElements", &EventPointTrack::_rewardElements);
    }

protected:
    void RefreshTrack(const std::string& eventId);
    // Medals fly to the track's medal for a claimed achievement; a milestone claim flies none.
    void FlyMedals(const std::string& missionId) const;

    platform::Ref<UI::RemainTimer> _remainTimer;
    platform::Ref<QvText> _progressValue;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::Image> _medalIcon;
    std::vector<platform::Ref<AchievementEventRewardElement>> _rewardElements;
};

// An achievement event for newcomers: the point track and the list of its achievements, counting
// down to the end of the player's newcomer period.
class AchievementEventView : public AbstractEventView, public EventPointTrack {
public:
    void Init(const std::string& eventId, bool playAni) override;
    void Refresh() override;
    void OnCompleteQuest(const std::string& missionId);
    void OnEnd();
    std::vector<std::string> GetCompletableMissionIds() const;

    AchievementEventListView* ListView() const { return _achievementEventListView.Get(); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareViewFields(fields);
        DeclareTrackFields(fields);
        fields.Reference("_achievementEventListView", &AchievementEventView::_achievementEventListView, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<AchievementEventListView> _achievementEventListView;
};

// A stacked achievement event: the point track and one cell, the event's next unclaimed achievement,
// counting down to the event's end.
class AchievementStackEventView : public AbstractEventView, public EventPointTrack {
public:
    void Init(const std::string& eventId, bool playAni) override;
    void Refresh() override;
    void SetCellviwe();
    void OnCompleteQuest(const std::string& missionId);
    void OnEnd();

    const QARVO::EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        DeclareViewFields(fields);
        DeclareTrackFields(fields);
        fields.Reference("_title", &AchievementStackEventView::_title)
            .Reference("_endText", &AchievementStackEventView::_endText)
            .Reference("_cellView", &AchievementStackEventView::_cellView, platform::Need::Required);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<QvText> _title;
    platform::Ref<QvText> _endText;
    platform::Ref<AchievementEventCellView> _cellView;
};

}  // namespace QARVO::Lobby::Event
