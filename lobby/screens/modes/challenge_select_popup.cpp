/*
 * Opens and draws the popup of the weekly ranked modes. Show starts the opening as a detached
 * task: SetData is passed as the step before showing, and the tutorial is started from the fill
 * step. SetData reads totals, tickets and the week's variant anew each time, so the sweep event
 * simply runs it again, which also replays the entrance of the buttons. A click on a mode builds a
 * stage id from the mode and the variant and hands the row found to the stage popup.
 */
#include "lobby/screens/modes/challenge_select_popup.h"

#include "app/game_manager.h"
#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "foundation/time/reset_time_helper.h"
#include "lobby/screens/modes/challenge_map_info_popup.h"
#include "lobby/screens/modes/challenge_scores.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "player/my_info/my_info.h"
#include "ui/popup/popup_opening.h"
#include "ui/sprites/constant.h"

namespace QARVO::Lobby::Modes {

void ChallengeSelectPopup::Show() { platform::FireAndForget(Open(), "challenge select popup"); }

platform::Task<void> ChallengeSelectPopup::Open() {
    return UI::OpenPopup<ChallengeSelectPopup>(
        Key, {.beforeShow = [](ChallengeSelectPopup& popup) { popup.SetData(); },
              .fill = [](ChallengeSelectPopup&) { TutorialManager::StartSubTutorial(SubTutorialType::ChallengeOpen); }});
}

const QARVO::EventDisp::EventHandlerList& ChallengeSelectPopup::Handlers() const {
    using namespace QARVO::EventDisp;
    static const EventHandlerList handlers = EventHandlerList(BasePopup::Handlers())
                                                 .On(EventDpType::OnSweepComplete, [](ChallengeSelectPopup& self, std::shared_ptr<EventParamType>) {
                                                     self.SetData();
                                                 });
    return handlers;
}

void ChallengeSelectPopup::Start() {
    if (platform::Button* button = _tooltipButton.Get()) button->onClick.AddListener([this] { OnClick_ShowTooltip(); });
    if (platform::Button* button = _infinityBt.Get()) button->onClick.AddListener([this] { OnClick_Infinity(); });
    if (platform::Button* button = _raidBt.Get()) button->onClick.AddListener([this] { OnClick_Raid(); });
}

void ChallengeSelectPopup::OnClose() {
    // Takes off the listeners that Start added before the base class does its own closing.
    for (auto* ref : {&_tooltipButton, &_infinityBt, &_raidBt}) {
        if (platform::Button* button = ref->Get()) button->onClick.RemoveAllListeners();
    }
    BasePopup::OnClose();
}

platform::Color ChallengeSelectPopup::BackgroundTint(int variant) {
    // Any variant other than 2 gets the tint of variant 1, so an unexpected number still has a
    // colour.
    return variant == 2 ? platform::Color::FromBytes(233, 233, 233) : platform::Color::FromBytes(212, 100, 35);
}

std::string ChallengeSelectPopup::RaidBossNameKey(int variant) {
    // Falls back the same way as BackgroundTint, so boss name and tint agree for any number.
    return variant == 2 ? "Data_MonsterData_RD2_BO1_Name" : "Data_MonsterData_RD1_BO1_Name";
}

void ChallengeSelectPopup::SetData() {
    if (QvText* title = _title.Get()) title->SetLocale(CodeLocale::Service_UI_ChallengeSelectTitle, {MyInfo::WeeklyRankingSeason()});
    if (QvText* tickets = _remainCount.Get()) {
        // The held count is not capped by the top-up amount: with 5 tickets the label reads "[ 5 /
        // 2 ]".
        tickets->SetText("[ " + std::to_string(ChallengeScores::Tickets()) + " / " + std::to_string(ChallengeScores::kTicketTopUp) + " ]");
    }
    if (UI::RemainTimer* timer = _remainTimer.Get()) {
        // The reset is worked out from the server's time, not from the device's clock.
        timer->SetData(ResetTimeHelper::GetNextWeeklyResetTime(GameManager::Instance().ServerTime()), {}, {}, true);
    }
    if (QvText* score = _raidScore.Get()) score->SetText(ChallengeScores::Text(ChallengeScores::Total(RankingType::ChallengeRaidScore)));
    if (QvText* score = _infinityScore.Get()) {
        score->SetText(ChallengeScores::Text(ChallengeScores::Total(RankingType::ChallengeInfinityScore)));
    }
    Sequence = platform::NewSequence();
    // The two entrances overlap: with the default timings the infinity button grows from 0 to 0.3
    // seconds and the raid button from 0.2 to 0.5.
    if (platform::Button* button = _infinityBt.Get()) {
        Sequence.Insert(0, platform::ScaleFrom(button->Owner(), 0, _duration).SetEase(platform::Ease::OutBack));
    }
    if (platform::Button* button = _raidBt.Get()) {
        Sequence.Insert(_InsertTime, platform::ScaleFrom(button->Owner(), 0, _duration).SetEase(platform::Ease::OutBack));
    }
    // Read once and used for the background, the tint, the boss name and both mode pictures, so
    // they all belong to the same variant; 2 asks for "challenge_2", "Infinity_2" and "Raid_2".
    const int variant = MyInfo::ChallengeMapGroupNum();
    const std::string number = std::to_string(variant);
    if (platform::Image* bg = _bgImage.Get()) {
        bg->SetSprite(UI::Constant::GetMapBgSprite("challenge_" + number));
        bg->SetColor(BackgroundTint(variant));
    }
    if (QvText* name = _raidName.Get()) name->SetLocale(RaidBossNameKey(variant));
    if (platform::Image* art = _infinityBgImage.Get()) art->SetSprite(UI::Constant::GetMapSelectBgSprite("Infinity_" + number));
    if (platform::Image* art = _raidBgImage.Get()) art->SetSprite(UI::Constant::GetMapSelectBgSprite("Raid_" + number));
}

void ChallengeSelectPopup::OnClick_ShowTooltip() {
    if (UI::DescTooltip* tooltip = _descTooltip.Get()) tooltip->SetActive(true);
}

void ChallengeSelectPopup::ShowStage(const std::string& mode) {
    const auto& table = StaticInfo::Instance().MapDetailInfo;
    // Without a row for the id the click opens nothing.
    if (const StaticData::MapDetailInfo* stage = StaticData::NeededRow(table, ChallengeScores::StageId(mode))) ChallengeMapInfoPopup::Show(*stage);
}

// The string becomes part of the row's key, so its spelling and case matter.
void ChallengeSelectPopup::OnClick_Infinity() { ShowStage("Infinity"); }

void ChallengeSelectPopup::OnClick_Raid() { ShowStage("Raid"); }

}  // namespace QARVO::Lobby::Modes
