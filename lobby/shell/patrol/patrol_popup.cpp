/*
 * Shows how long the patrol has run, what it would pay and the hourly rates, and passes both kinds
 * of claim to the player services. Open hands over callbacks that store the instance and fill the
 * popup through SetData; the timer in Update and the patrol reward event lead to SetData too.
 * SetData works everything out again from the patrol record and the server clock, so no refresh
 * depends on an earlier one. The clicks only start a claim, and the display changes when the event
 * or the next timed refresh arrives.
 */
#include "lobby/shell/patrol/patrol_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "app/services/service_manager.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/patrol_info.h"
#include "data/static_data/store_tables.h"
#include "foundation/extensions/number_text.h"
#include "foundation/locale/locale_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/datetime/time_span.h"
#include "platform/scene/game_loop.h"
#include "player/db/map_clear.h"
#include "player/db/time_reward.h"
#include "player/my_info/my_info.h"
#include "services/ads/ads_manager.h"
#include "ui/popup/popup_opening.h"

namespace QARVO::Lobby::Shop {
namespace {

std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Integer division halves the per-stage amount, so 25 is shown as +12 per hour.
std::string RateText(int32_t perStage) {
    return "+" + Extensions::ToMoneyString(perStage / 2) + " / " + LocaleManager::Instance().Get("Lobby_Common_Hour");
}

PlayerServices* Player() { return ServiceManager::Instance().Player.get(); }

// The stage whose rates are shown: the highest cleared of the first chapter by number, else its first.
const StaticData::MapDetailInfo* RateStage() {
    const auto& table = StaticData::StoreTables().MapDetailInfo;
    // Without the table the result is null, and SetData then leaves both rate labels as they were.
    if (!table) return nullptr;
    const StaticData::MapDetailInfo* highest = nullptr;
    for (const auto& [id, clear] : MyInfo::MapClears()) {
        const StaticData::MapDetailInfo* stage = clear ? (*table)[clear->MapDetailId] : nullptr;
        if (stage == nullptr || stage->GroupType != MapGroupType::Chapter_1) continue;
        // On equal numbers the later entry wins. Cleared stages numbered 3, 7 and 5 give 7.
        if (highest == nullptr || stage->MapUI.Number >= highest->MapUI.Number) highest = stage;
    }
    return highest ? highest : (*table)["Chapter_1"];
}

}  // namespace

void PatrolPopup::Show() { platform::FireAndForget(Open(), "patrol popup"); }

platform::Task<void> PatrolPopup::Open() {
    return UI::OpenPopup<PatrolPopup>(Path, {.beforeShow = [](PatrolPopup& popup) { _instance = platform::Ref<PatrolPopup>(popup); },
                                             .fill = [](PatrolPopup& popup) { popup.SetData(); }});
}

const EventDisp::EventHandlerList& PatrolPopup::Handlers() const {
    // Built on the first call and shared by every instance, which works because it holds a member
    // function pointer and no object.
    static const EventDisp::EventHandlerList handlers =
        EventDisp::EventHandlerList().On(EventDisp::EventDpType::OnPatrolReward, &PatrolPopup::OnPatrolReward);
    return handlers;
}

void PatrolPopup::Start() {
    // The listeners capture this, so they must not outlive the popup; OnClose removes them.
    if (::UI::QvButton* claim = _rewardBt.Get()) claim->onClick.AddListener([this] { OnClick_Reward(); });
    if (::UI::QvButton* rapid = _rapidRewardBt.Get()) rapid->onClick.AddListener([this] { OnClick_RapidReward(); });
}

void PatrolPopup::Update() {
    timer += platform::GameLoop::Current().GetClock().DeltaTime();
    if (timer < kRefreshSeconds) return;
    timer = 0;
    SetData();
}

void PatrolPopup::OnPatrolReward(std::shared_ptr<EventDisp::EventParamType> /*param*/) { SetData(); }

void PatrolPopup::SetData() {
    ++refreshCount_;
    const ServerTime& clock = GameManager::Instance().ServerTime();
    const auto record = PatrolInfo::GetPatrolTimeReward();
    // With no patrol record the start is the present moment, so the elapsed time is zero.
    startTime = record ? record->RewardTime : clock.Utc;
    const platform::TimeSpan elapsed = clock.Utc - startTime;
    // The wide clamp only keeps the value inside int32_t, since casting a double outside that
    // range is undefined. Negative minutes and minutes past 12 hours still reach GetPatrolReward.
    const auto minutes = static_cast<int32_t>(std::clamp(elapsed.TotalMinutes(), -1.0e9, 1.0e9));
    const StaticData::FixedRewardInfo reward = PatrolInfo::GetPatrolReward(minutes);
    QARVO::Common::UI::RewardElementHelper::SetRewardElements(&reward, _rewardElements, false, true, false);
    // 125.7 minutes are cut to 125 and shown as 02:05, 800 stop at 720 and show 12:00, and a start
    // ahead of the clock shows 00:00.
    const auto shownMinutes = static_cast<int64_t>(std::clamp(elapsed.TotalMinutes(), 0.0, kMaxShownHours * 60.0));
    if (QvText* remain = _remainTimer.Get()) remain->SetText(TwoDigits(shownMinutes / 60) + ":" + TwoDigits(shownMinutes % 60));
    if (::UI::QvButton* claim = _rewardBt.Get()) claim->SetEnable(!reward.IsEmpty());
    if (::UI::QvButton* rapid = _rapidRewardBt.Get()) rapid->SetEnable(PatrolInfo::CanGetRapidReward(clock));
    if (const StaticData::MapDetailInfo* stage = RateStage()) {
        if (QvText* gold = _goldText.Get()) gold->SetText(RateText(stage->RewardGold));
        if (QvText* exp = _expText.Get()) exp->SetText(RateText(stage->AccountExp));
    }
}

void PatrolPopup::OnClick_Reward() {
    if (PlayerServices* player = Player()) platform::FireAndForget(player->Patrol.GivePatrolReward(), "the patrol claim");
}

void PatrolPopup::OnClick_RapidReward() {
    // The claim is made only inside the callback given to ShowAd. The callback captures nothing
    // and looks the player up again when it runs, so it does not need the popup to be open still.
    QARVO::VendraAds::AdsManager::Instance().ShowAd([] {
        if (PlayerServices* player = Player()) platform::FireAndForget(player->Patrol.GiveRapidPatrolReward(), "the rapid patrol claim");
    });
}

void PatrolPopup::OnClose() {
    if (::UI::QvButton* claim = _rewardBt.Get()) claim->onClick.RemoveAllListeners();
    if (::UI::QvButton* rapid = _rapidRewardBt.Get()) rapid->onClick.RemoveAllListeners();
    BasePopup::OnClose();
}

std::string PatrolPopup::TimerText() const { return _remainTimer ? _remainTimer->GetText() : std::string(); }
std::string PatrolPopup::GoldText() const { return _goldText ? _goldText->GetText() : std::string(); }
std::string PatrolPopup::ExpText() const { return _expText ? _expText->GetText() : std::string(); }

}  // namespace QARVO::Lobby::Shop
