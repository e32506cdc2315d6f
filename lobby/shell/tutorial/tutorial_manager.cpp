#include "lobby/shell/tutorial/tutorial_manager.h"

#include <algorithm>
#include <utility>

#include "lobby/shell/main/lobby_main_screen.h"
#include "lobby/shell/tutorial/tutorial_battle_hud.h"
#include "lobby/shell/tutorial/tutorial_blocking_popup.h"
#include "lobby/shell/tutorial/tutorial_lobby.h"
#include "lobby/shell/tutorial/tutorial_records.h"
#include "lobby/shell/tutorial/tutorial_scripts.h"
#include "lobby/shell/tutorial/tutorial_view.h"
#include "platform/core/enum_reflection.h"
#include "player/my_info/my_info.h"
#include "ui/popup/base_popup.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/ui_neighbours.h"

namespace QARVO::Lobby {

namespace {

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The number of members besides _UnDefined.
template <class E>
size_t KindCount() {
    return platform::EnumMembers<E>().size() - 1;
}

// Every main kind is in the record: the chain is done whatever else the record holds.
bool AllMainKindsCompleted() {
    for (const auto& member : platform::EnumMembers<TutorialType>()) {
        if (member.value != TutorialType::_UnDefined && !Holds(MyInfo::CompletedTutorials(), member.value)) return false;
    }
    return true;
}

}  // namespace

// The maps own the scripts, while _curTutorial and _curSubTutorial only point into them. Replacing
// or resetting the Director from inside a script's own call would destroy the script that is still
// running.
struct TutorialManager::Director {
    Ports ports;
    ITutorialBattleHud* hud = nullptr;
    std::map<TutorialType, std::unique_ptr<StepTutorial>> stepTutorials;
    std::map<SubTutorialType, std::unique_ptr<StepSubTutorial>> stepSubTutorials;
    StepTutorial* _curTutorial = nullptr;
    StepSubTutorial* _curSubTutorial = nullptr;
    // The position of the chain search, kept apart from _curTutorial: the next search starts at
    // the enumerator after it, even when no script is current.
    TutorialType tutorialType = TutorialType::_UnDefined;
    // Stays false until SetCurTutorial has found every main kind in the record, so no sub tutorial
    // starts before that call, even for a player who finished the chain long ago.
    bool isDone = false;
    bool isSubDone = false;
    // Carries the startNextStep argument of Complete across the Records call to
    // OnCompleteTutorial, whose signature has no room for it.
    bool _startNextStep = false;
};

// A function-local static is made on first use, so callers don't depend on the initialisation
// order of globals. It is defined after Director because destroying the unique_ptr needs the
// complete type.
std::unique_ptr<TutorialManager::Director>& TutorialManager::Slot() {
    static std::unique_ptr<Director> slot;
    return slot;
}

TutorialManager::Director* TutorialManager::director() { return Slot().get(); }

// The new Director is filled completely before it replaces the old one. While the scripts' Init
// runs, director() therefore still gives the previous Director or none, and a script that asks for
// View() or Lobby() there doesn't get the new ports.
void TutorialManager::Install(Ports ports) {
    auto made = std::make_unique<Director>();
    made->ports = std::move(ports);
    for (auto& script : MakeMainTutorials()) {
        script->Init();
        const TutorialType type = script->Type();
        made->stepTutorials.emplace(type, std::move(script));
    }
    auto subs = MakeLobbySubTutorials();
    for (auto& script : MakeBattleSubTutorials()) subs.push_back(std::move(script));
    for (auto& script : subs) {
        script->Init();
        const SubTutorialType type = script->Type();
        made->stepSubTutorials.emplace(type, std::move(script));
    }
    // This assignment also destroys any earlier Director with its scripts, its current pointers
    // and its battle HUD.
    Slot() = std::move(made);
    InstallHooks();
}

// The hooks answer "no tutorial" while no manager is installed, so they stay in place after it goes.
void TutorialManager::InstallHooks() {
    UI::UiNeighbours& hooks = UI::UiNeighbours::Installed();
    hooks.IsTutorialStarted = [] { return IsTutorialStarted(); };
    hooks.IsSubTutorialStarted = [] { return IsSubTutorialStarted(); };
    auto& rewards = Common::UI::RewardNeighbours::Installed();
    // The list overload clears only when the current sub step is in the list, so these reward
    // hooks change nothing at other times. The next step is played straight after.
    rewards.ClearRandomRewardProbabilitySteps = [] { ClearSubStep(SubTutorialStepHelper::RandomRewardProbabilitySteps(), true); };
    rewards.ClearItemToolTipButtonSteps = [] { ClearSubStep(SubTutorialStepHelper::ItemToolTipButtonSteps(), true); };
}

void TutorialManager::Uninstall() { Slot().reset(); }

bool TutorialManager::Installed() { return director() != nullptr; }

// The HUD is kept in the Director, so it has to be set again after each Install; without a
// Director the call is dropped.
void TutorialManager::SetBattleHud(ITutorialBattleHud* hud) {
    if (Director* d = director()) d->hud = hud;
}

// ---- the main chain ----

void TutorialManager::SetCurTutorial(bool force) {
    Director* d = director();
    if (d == nullptr) return;
    if (!force && d->_curTutorial != nullptr) return;
    // The search always leaves the present kind first. With the position on the first kind and the
    // first two kinds recorded, this step reaches the second, the loop passes over it and stops on
    // the third. For ten kinds the bound allows 11 passes, one for each enumerator including
    // _UnDefined.
    d->tutorialType = platform::EnumNext(d->tutorialType);
    // The record may hold foreign or duplicate entries; one lap over the kinds is the most a search takes.
    for (size_t lap = 0; lap <= KindCount<TutorialType>() && Holds(MyInfo::CompletedTutorials(), d->tutorialType); ++lap) {
        // Each recorded kind that the search passes has its script told to skip, so scripts of
        // tutorials finished in an earlier session are dealt with here too.
        d->_curTutorial = nullptr;
        if (auto found = d->stepTutorials.find(d->tutorialType); found != d->stepTutorials.end()) found->second->SkipStep();
        d->tutorialType = platform::EnumNext(d->tutorialType);
    }
    // A search that wrapped to _UnDefined starts again from the first kind.
    if (d->tutorialType == TutorialType::_UnDefined) {
        d->tutorialType = TutorialType::_UnDefined;
        // Picks up kinds that lie before the place where the search began. If only the fourth kind
        // is unrecorded and the search ran past the last one, this scan selects the fourth.
        for (const auto& member : platform::EnumMembers<TutorialType>()) {
            if (member.value != TutorialType::_UnDefined && !Holds(MyInfo::CompletedTutorials(), member.value)) {
                d->tutorialType = member.value;
                break;
            }
        }
    }
    // The whole record decides, not the position, because _UnDefined alone doesn't prove that the
    // chain is done. An open kind with no script leaves _curTutorial null while isDone stays
    // false, so nothing plays and the sub tutorials keep waiting.
    if (!AllMainKindsCompleted()) {
        auto found = d->stepTutorials.find(d->tutorialType);
        d->_curTutorial = found != d->stepTutorials.end() ? found->second.get() : nullptr;
        d->isDone = false;
    } else {
        d->_curTutorial = nullptr;
        d->isDone = true;
    }
}

// Only the lobby can hold a tutorial back: in any other context the answer is true, so battle
// tutorials are not stopped here. In the lobby, a blocking popup on top or one of the main
// screen's three flags delays the start; nothing is queued, so a later call has to try again.
bool TutorialManager::CanStartTutorialInLobby() {
    if (!InLobby()) return true;
    if (dynamic_cast<const TutorialBlockingPopup*>(UI::BasePopup::LastPopup()) != nullptr) return false;
    if (const LobbyMainScreen* lobby = LobbyMainScreen::Current()) {
        if (lobby->CanShowAttendance || lobby->LevelUpPopupOpen || lobby->CharacterEnahncePopupOpen) return false;
    }
    return true;
}

void TutorialManager::StartStep() {
    Director* d = director();
    if (d == nullptr || ForceDone) return;
    // The current kind was chosen before the record was read (the lobby can be made before the log-in
    // ends): a kind the record holds is not played again, the search goes on from it.
    if (d->_curTutorial != nullptr && Holds(MyInfo::CompletedTutorials(), d->_curTutorial->Type())) SetCurTutorial(true);
    if (d->isDone || d->_curTutorial == nullptr) return;
    if (!CanStartTutorialInLobby()) return;
    d->_curTutorial->StartStep();
}

// Starts the current script only if it is of the given kind and not yet started, which lets a
// caller ask repeatedly without restarting it. StartStep() has no such Started check itself.
void TutorialManager::StartStep(TutorialType tutorialType) {
    Director* d = director();
    if (d == nullptr || d->_curTutorial == nullptr) return;
    if (d->_curTutorial->Type() != tutorialType || d->_curTutorial->Started) return;
    StartStep();
}

// The script is remembered before the clear because ClearStep can lead through Complete and the
// Records callback to SetCurTutorial, which changes _curTutorial before control returns here.
void TutorialManager::ClearAndPlayStep(TutorialStepType step, bool playNext) {
    Director* d = director();
    if (d == nullptr || ForceDone || d->isDone || d->_curTutorial == nullptr) return;
    StepTutorial* script = d->_curTutorial;
    script->ClearStep(step);
    // The clear may complete the script and make the next one current; the old one plays no more.
    if (playNext && d->_curTutorial == script) script->PlayStep();
}

void TutorialManager::ClearCurStep(bool playNext) {
    const TutorialStepType step = GetCurStep();
    if (step != TutorialStepType::_UnDefined) ClearAndPlayStep(step, playNext);
}

// Passes the given step to the current script without comparing it with the script's own step. The
// list overload below does compare, and does nothing when the current step is not listed.
void TutorialManager::ClearStep(TutorialStepType step, bool playNext) {
    if (step != TutorialStepType::_UnDefined) ClearAndPlayStep(step, playNext);
}

void TutorialManager::ClearStep(const std::vector<TutorialStepType>& steps, bool playNext) {
    const TutorialStepType step = GetCurStep();
    if (step != TutorialStepType::_UnDefined && Holds(steps, step)) ClearAndPlayStep(step, playNext);
}

void TutorialManager::Complete(bool startNextStep) {
    Director* d = director();
    if (d == nullptr || d->_curTutorial == nullptr) return;
    Complete(d->_curTutorial->Type(), startNextStep);
}

void TutorialManager::Complete(TutorialType type, bool startNextStep) {
    Director* d = director();
    if (d == nullptr || d->ports.Records == nullptr) return;
    // Must be set before the Records call, since the callback that reads it can run inside that
    // call.
    d->_startNextStep = startNextStep;
    // The false means not skipped: a skipped completion gets no callback, and without the callback
    // the chain would not move on.
    d->ports.Records->CompleteTutorial(type, false);
}

void TutorialManager::OnCompleteTutorial() {
    Director* d = director();
    if (d == nullptr) return;
    // The finished kind is already in MyInfo at this point, so the search passes over it. The next
    // script becomes current even when it is not to start yet.
    SetCurTutorial(true);
    if (d->_startNextStep) {
        // Reset before StartStep, so that a completion reached inside that call can set its own
        // value without having it wiped afterwards.
        d->_startNextStep = false;
        StartStep();
    }
}

bool TutorialManager::LockState(TutorialStepType step) {
    const Director* d = director();
    if (d == nullptr || ForceDone || d->isDone || d->_curTutorial == nullptr) return false;
    // Compares enumerator values, so they must rise in the order of play. If the current step has
    // value 5, content tied to step 5 or 7 is locked and content tied to step 4 is open.
    return static_cast<int32_t>(d->_curTutorial->CurStep()) <= static_cast<int32_t>(step);
}

bool TutorialManager::LockState(std::string_view step) {
    const auto parsed = platform::EnumParse<TutorialStepType>(step);
    return parsed && LockState(*parsed);
}

// Doesn't look at Started, so a script that is chosen but still waiting to start reports its step
// as well.
TutorialStepType TutorialManager::GetCurStep() {
    const Director* d = director();
    if (d == nullptr || d->_curTutorial == nullptr) return TutorialStepType::_UnDefined;
    return d->_curTutorial->CurStep();
}

bool TutorialManager::IsTutorialStarted() {
    const Director* d = director();
    return d != nullptr && d->_curTutorial != nullptr && d->_curTutorial->Started;
}

bool TutorialManager::IsDone() {
    const Director* d = director();
    return ForceDone || d == nullptr || d->isDone;
}

TutorialType TutorialManager::CurrentTutorialType() {
    const Director* d = director();
    return d != nullptr && d->_curTutorial != nullptr ? d->_curTutorial->Type() : TutorialType::_UnDefined;
}

// ---- the sub tutorials ----

void TutorialManager::StartSubTutorial(SubTutorialType subTutorial) {
    Director* d = director();
    if (d == nullptr || ForceDone || !d->isDone || d->isSubDone) return;
    if (d->_curSubTutorial != nullptr && d->_curSubTutorial->Started) return;
    if (Holds(MyInfo::CompletedSubTutorials(), subTutorial)) {
        // The only place where isSubDone becomes true. It happens when an already recorded kind is
        // requested and the record has at least as many entries as there are kinds besides
        // _UnDefined.
        if (MyInfo::CompletedSubTutorials().size() >= KindCount<SubTutorialType>()) d->isSubDone = true;
        return;
    }
    if (!CanStartTutorialInLobby()) return;
    auto found = d->stepSubTutorials.find(subTutorial);
    if (found == d->stepSubTutorials.end()) return;
    d->_curSubTutorial = found->second.get();
    d->_curSubTutorial->StartStep();
}

// The order of the list is the order of priority. As soon as one script reports Started,
// StartSubTutorial returns early for the kinds after it; those get their chance in a later call.
void TutorialManager::StartLobbyMainSubTutorial() {
    for (SubTutorialType kind :
         {SubTutorialType::StarReview, SubTutorialType::OpenHardMode, SubTutorialType::ContentsOpenSummon,
          SubTutorialType::ContentsOpenCharacterInfo, SubTutorialType::ContentsOpenShop, SubTutorialType::RepeatLevelUp_1,
          SubTutorialType::RepeatLevelUp_2, SubTutorialType::ContentsOpenQuest, SubTutorialType::ContentsOpenEvent,
          SubTutorialType::ContentsOpenPatrol, SubTutorialType::ContentsOpenBM, SubTutorialType::StoryDungeon1,
          SubTutorialType::ContentsOpenDungeon5, SubTutorialType::ContentsOpenDungeon2, SubTutorialType::ContentsOpenDungeon4,
          SubTutorialType::ContentsOpenDungeon3}) {
        StartSubTutorial(kind);
    }
}

void TutorialManager::StartIngameSubTutorial() {
    // This trial belongs to the main chain, so it goes through StartStep. The sub kinds below need
    // isDone and are refused as long as the chain is unfinished.
    StartStep(TutorialType::IngameCharacter2Trial);
    for (SubTutorialType kind :
         {SubTutorialType::IngameFeverMode, SubTutorialType::InGameAutoSkill, SubTutorialType::IngameCharacter29Trial,
          SubTutorialType::IngameCharacter5Trial, SubTutorialType::IngameCharacter9Trial, SubTutorialType::IngameCharacter18Trial,
          SubTutorialType::IngameCharacter12Trial, SubTutorialType::IngameCharacter6Trial, SubTutorialType::IngameCharacter25Trial,
          SubTutorialType::IngameCharacter11Trial, SubTutorialType::StoryDungeon1}) {
        StartSubTutorial(kind);
    }
}

void TutorialManager::ClearAndPlayStep(SubTutorialStepType step, bool playNext) {
    Director* d = director();
    if (d == nullptr || ForceDone || d->isSubDone || d->_curSubTutorial == nullptr) return;
    StepSubTutorial* script = d->_curSubTutorial;
    script->ClearStep(step);
    // OnCompleteSubTutorial sets _curSubTutorial to null, so a script completed by the clear fails
    // this comparison and is not played further.
    if (playNext && d->_curSubTutorial == script) script->PlayStep();
}

void TutorialManager::ClearCurSubStep(bool playNext) {
    const StepSubTutorial* current = CurrentSubTutorial();
    if (current != nullptr && current->CurStep() != SubTutorialStepType::_UnDefined) ClearAndPlayStep(current->CurStep(), playNext);
}

void TutorialManager::ClearSubStep(SubTutorialStepType step, bool playNext) {
    if (step != SubTutorialStepType::_UnDefined) ClearAndPlayStep(step, playNext);
}

void TutorialManager::ClearSubStep(std::string_view step, bool playNext) {
    if (const auto parsed = platform::EnumParse<SubTutorialStepType>(step)) ClearSubStep(*parsed, playNext);
}

void TutorialManager::ClearSubStep(const std::vector<SubTutorialStepType>& steps, bool playNext) {
    const StepSubTutorial* current = CurrentSubTutorial();
    if (current != nullptr && current->CurStep() != SubTutorialStepType::_UnDefined && Holds(steps, current->CurStep())) {
        ClearAndPlayStep(current->CurStep(), playNext);
    }
}

void TutorialManager::CompleteSub() {
    Director* d = director();
    if (d == nullptr || d->_curSubTutorial == nullptr) return;
    CompleteSub(d->_curSubTutorial->Type(), false);
}

void TutorialManager::CompleteSub(SubTutorialType subTutorial, bool isSkip) {
    Director* d = director();
    if (d == nullptr || d->ports.Records == nullptr) return;
    d->ports.Records->CompleteSubTutorial(subTutorial);
    // Only a skip touches the script here. A normal completion leaves it alone and relies on the
    // callback to drop it as the current one.
    if (!isSkip) return;
    if (auto found = d->stepSubTutorials.find(subTutorial); found != d->stepSubTutorials.end()) found->second->SkipStep();
}

void TutorialManager::OnCompleteSubTutorial() {
    if (Director* d = director()) d->_curSubTutorial = nullptr;
}

bool TutorialManager::CheckSubTutorialDone(SubTutorialType subTutorial, SubTutorialStepType step) {
    const Director* d = director();
    if (d == nullptr || ForceDone || d->isSubDone || Holds(MyInfo::CompletedSubTutorials(), subTutorial)) return true;
    // An unrecorded kind also counts as done while the current sub script stands exactly at the
    // given step.
    if (step != SubTutorialStepType::_UnDefined && d->_curSubTutorial != nullptr) return d->_curSubTutorial->CurStep() == step;
    return false;
}

bool TutorialManager::CheckSubTutorialDone(SubTutorialType subTutorial, std::string_view step) {
    const auto parsed = step.empty() ? std::nullopt : platform::EnumParse<SubTutorialStepType>(step);
    return CheckSubTutorialDone(subTutorial, parsed.value_or(SubTutorialStepType::_UnDefined));
}

bool TutorialManager::IsSubTutorialStarted() {
    const Director* d = director();
    return d != nullptr && d->_curSubTutorial != nullptr && d->_curSubTutorial->Started;
}

bool TutorialManager::IsSubDone() {
    const Director* d = director();
    return ForceDone || d == nullptr || d->isSubDone;
}

const StepSubTutorial* TutorialManager::CurrentSubTutorial() {
    const Director* d = director();
    return d != nullptr ? d->_curSubTutorial : nullptr;
}

// ---- the step buttons and the unlock animation ----

void TutorialManager::OnClick_ClearCurStep() {
    Director* d = director();
    if (d == nullptr || d->ports.View == nullptr) return;
    // A tap while a text is typing only finishes the text.
    if (d->ports.View->CompleteTyping()) return;
    // A current sub tutorial takes the tap before the main chain does, and one tap never clears a
    // step in both.
    if (d->_curSubTutorial != nullptr) {
        ClearCurSubStep(true);
        return;
    }
    if (d->_curTutorial != nullptr) ClearCurStep(true);
}

// The animation doesn't say which kind of script asked for it, so both are tried; the call whose
// side has no current script does nothing.
void TutorialManager::OnUnlockAnimationEnd() {
    ClearCurStep(true);
    ClearCurSubStep(true);
}

// ---- for the scripts ----

namespace {
// Draws nothing: the director's scripts may run before a canvas exists.
class SilentView final : public ITutorialView {
public:
    void ActiveNarrationPanel(bool, CodeLocale, const std::string&, uint8_t) override {}
    void ActiveFullNarationPanel(bool, const std::string&, CodeLocale) override {}
    void ShowTutorial(platform::SceneObject&, bool, int32_t) override {}
    void HideTutorial() override {}
    void ShowUnLockIcon(const std::string&, const UnlockTarget&) override {}
    void ActiveBG(bool) override {}
    void ActiveClearButton(bool) override {}
    void ActiveFrontClearButton(bool) override {}
    bool CompleteTyping() override { return false; }
};
}  // namespace

// Returns a reference that is valid even without a Director or a view port, so scripts can draw
// without null checks. BattleHud differs: it can return null and its callers must check.
ITutorialView& TutorialManager::View() {
    static SilentView silent;
    const Director* d = director();
    return d != nullptr && d->ports.View != nullptr ? *d->ports.View : silent;
}

namespace {
// Answers as a lobby with nothing on screen, for scripts that run where no lobby is.
class AbsentLobby final : public ITutorialLobby {
public:
    void RefreshIcon() override {}
    void RefreshAttendance() override {}
    void StartGamePlay() override {}
    void RefreshModel(RedDotType) override {}
    void RefreshShopModels() override {}
    void RefreshGrowthFoundModels() override {}
    void RefreshMissionModels() override {}
    platform::SceneObject* IconImage(ContentIconType) override { return nullptr; }
    platform::SceneObject* IconButton(ContentIconType) override { return nullptr; }
    platform::SceneObject* GuideQuestPanel() override { return nullptr; }
    platform::SceneObject* PopupTarget(TutorialStepType) override { return nullptr; }
    platform::SceneObject* PopupTarget(SubTutorialStepType) override { return nullptr; }
    void ShowModeStripEnd() override {}
    bool SweepBlocked() override { return false; }
    bool RuneCarvingShown() override { return false; }
    void RequestReview() override {}
};
}  // namespace

ITutorialLobby& TutorialManager::Lobby() {
    static AbsentLobby absent;
    const Director* d = director();
    return d != nullptr && d->ports.Lobby != nullptr ? *d->ports.Lobby : absent;
}

ITutorialBattleHud* TutorialManager::BattleHud() {
    const Director* d = director();
    return d != nullptr ? d->hud : nullptr;
}

namespace {
GameContextType CurrentContext() {
    return UI::UiNeighbours::ContextType();
}
}  // namespace

// Needs the Lobby port as well as the lobby context, so it is false without a Director. InBattle
// looks at the context alone.
bool TutorialManager::InLobby() {
    const Director* d = director();
    const GameContextType context = d != nullptr && d->ports.Context ? d->ports.Context() : CurrentContext();
    return context == GameContextType::Lobby && d != nullptr && d->ports.Lobby != nullptr;
}

bool TutorialManager::InBattle() {
    const Director* d = director();
    const GameContextType context = d != nullptr && d->ports.Context ? d->ports.Context() : CurrentContext();
    return context == GameContextType::GamePlay;
}

// Without a Later port the action runs before this call returns, whatever the delay, so callers
// must be ready for its effects immediately.
void TutorialManager::Later(float seconds, std::function<void()> action) {
    const Director* d = director();
    if (d != nullptr && d->ports.Later) d->ports.Later(seconds, std::move(action));
    else action();
}

}  // namespace QARVO::Lobby
