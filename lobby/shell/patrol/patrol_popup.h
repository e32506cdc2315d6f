/*
 * Declares a popup whose whole display is rebuilt by one public method, SetData, whatever prompts
 * the refresh. Scene objects are held as references bound by name in DeclareFields, while the
 * start time, timer and refresh counter are plain members of the instance. A static reference
 * gives other code access to the popup opened last.
 */
#pragma once

#include <string>

#include "foundation/event_disp/event_dispatcher.h"
#include "platform/datetime/date_time.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_element_helper.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Lobby::Shop {

// The idle patrol: the reward accrued since the last claim (up to 12 hours), the hourly gold and
// experience rates, and the claim and rapid-claim buttons. It refreshes every 60 s and after a claim.
class PatrolPopup : public ::UI::BasePopup {
public:
    static constexpr const char* Path = "PatrolPopup";
    static constexpr float kRefreshSeconds = 60;
    // Caps only the clock text, at 12 * 60 = 720 minutes; the reward is computed from the uncapped
    // minutes.
    static constexpr int32_t kMaxShownHours = 12;

    // Fire-and-forget.
    static void Show();
    static PatrolPopup* Instance() { return _instance.Get(); }
    ::UI::QvButton* RewardBt() const { return _rewardBt.Get(); }
    ::UI::QvButton* RapidRewardBt() const { return _rapidRewardBt.Get(); }

    void SetData();
    void OnClick_Reward();
    void OnClick_RapidReward();
    void OnClose() override;

    std::string TimerText() const;
    std::string GoldText() const;
    std::string ExpText() const;
    int32_t RefreshCount() const { return refreshCount_; }

    const EventDisp::EventHandlerList& Handlers() const override;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        // The names are the keys the members are bound under, so a rename must be made on both
        // sides. The labels and the cell list are not marked Required, and SetData tests each
        // label before writing to it.
        fields.ReferenceList("_rewardElements", &PatrolPopup::_rewardElements)
            .Reference("_goldText", &PatrolPopup::_goldText)
            .Reference("_expText", &PatrolPopup::_expText)
            .Reference("_remainTimer", &PatrolPopup::_remainTimer)
            .Reference("_rewardBt", &PatrolPopup::_rewardBt, platform::Need::Required)
            .Reference("_rapidRewardBt", &PatrolPopup::_rapidRewardBt, platform::Need::Required);
    }

protected:
    void Start() override;
    void Update() override;

private:
    static platform::Task<void> Open();
    void OnPatrolReward(std::shared_ptr<EventDisp::EventParamType> param);

    inline static platform::Ref<PatrolPopup> _instance;

    QARVO::Common::UI::RewardElementHelper::Cells _rewardElements;
    platform::Ref<QvText> _goldText;
    platform::Ref<QvText> _expText;
    platform::Ref<QvText> _remainTimer;
    platform::Ref<::UI::QvButton> _rewardBt;
    platform::Ref<::UI::QvButton> _rapidRewardBt;
    // Holds MinValue until the first SetData, which overwrites it on each refresh.
    platform::DateTime startTime = platform::DateTime::MinValue;
    // Seconds gathered since the last timed refresh. Only Update resets it, so a refresh caused by
    // a claim does not postpone the next timed one.
    float timer = 0;
    int32_t refreshCount_ = 0;
};

}  // namespace QARVO::Lobby::Shop
