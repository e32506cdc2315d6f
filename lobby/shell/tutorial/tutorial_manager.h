#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/asset/game_context_type.h"
#include "lobby/shell/tutorial/step_tutorial.h"
#include "lobby/shell/tutorial/tutorial_step_helper.h"

namespace QARVO::Lobby {

class ITutorialBattleHud;
class ITutorialLobby;
class ITutorialRecords;
class ITutorialView;

// The tutorial director: the main chain of ten tutorials played one after the other, and the
// optional sub tutorials, one at a time, once the chain is done. It keeps one script of each kind,
// chooses the current main one, starts scripts, advances their steps and records completions; the
// completed kinds live in MyInfo and nothing of the director is stored, so after a restart the chains
// resume from the record, each script from its first step.
//
// The director runs once installed (the scene's tutorial canvas installs it with the overlay it
// draws). Until then, and while ForceDone is set, every tutorial counts as done: nothing starts and
// no content is locked. Main thread only.
class TutorialManager {
public:
    struct Ports {
        ITutorialView* View = nullptr;
        ITutorialLobby* Lobby = nullptr;
        ITutorialRecords* Records = nullptr;
        // The current scene context; empty asks the UI neighbours.
        std::function<GameContextType()> Context;
        // Runs an action one frame later (0 s) or after a delay; empty runs it at once.
        std::function<void(float seconds, std::function<void()>)> Later;
    };

    TutorialManager() = delete;

    // Every tutorial counts as done (the review environment says so).
    inline static bool ForceDone = false;

    // Makes the director with one script of each kind, every script at its first step. Each port
    // must outlive the director (until Uninstall or the next Install).
    static void Install(Ports ports);
    static void Uninstall();
    // Points the popup framework's and the reward popups' tutorial hooks here; Install does it too.
    static void InstallHooks();
    static bool Installed();
    // The running battle's HUD, or none between battles.
    static void SetBattleHud(ITutorialBattleHud* hud);

    static void SetCurTutorial(bool force);
    static void StartStep();
    static void StartStep(TutorialType tutorialType);
    static bool CanStartTutorialInLobby();
    static void ClearCurStep(bool playNext);
    static void ClearStep(TutorialStepType step, bool playNext);
    static void ClearStep(const std::vector<TutorialStepType>& steps, bool playNext);
    static void ClearAndPlayStep(TutorialStepType step, bool playNext);
    static void Complete(bool startNextStep);
    static void Complete(TutorialType type, bool startNextStep);
    static void OnCompleteTutorial();
    static bool LockState(TutorialStepType step);
    // A step by member name; a name that is no step locks nothing.
    static bool LockState(std::string_view step);
    static TutorialStepType GetCurStep();
    static bool IsTutorialStarted();
    static bool IsDone();
    static TutorialType CurrentTutorialType();

    static void StartSubTutorial(SubTutorialType subTutorial);
    static void StartLobbyMainSubTutorial();
    static void StartIngameSubTutorial();
    static void ClearCurSubStep(bool playNext);
    static void ClearSubStep(SubTutorialStepType step, bool playNext);
    // A step by member name; a name that is no step clears nothing.
    static void ClearSubStep(std::string_view step, bool playNext);
    static void ClearSubStep(const std::vector<SubTutorialStepType>& steps, bool playNext);
    static void ClearAndPlayStep(SubTutorialStepType step, bool playNext);
    static void CompleteSub();
    static void CompleteSub(SubTutorialType subTutorial, bool isSkip);
    static void OnCompleteSubTutorial();
    static bool CheckSubTutorialDone(SubTutorialType subTutorial, SubTutorialStepType step);
    // A step by member name; empty (or no step) means only completion counts.
    static bool CheckSubTutorialDone(SubTutorialType subTutorial, std::string_view step = {});
    static bool IsSubTutorialStarted();
    static bool IsSubDone();
    static const StepSubTutorial* CurrentSubTutorial();

    // The handler of both step buttons, and the end of the unlock animation.
    static void OnClick_ClearCurStep();
    static void OnUnlockAnimationEnd();

    // For the scripts: the ports and the context.
    static ITutorialView& View();
    static ITutorialLobby& Lobby();
    static ITutorialBattleHud* BattleHud();
    static bool InLobby();
    static bool InBattle();
    static void Later(float seconds, std::function<void()> action);

private:
    struct Director;
    static std::unique_ptr<Director>& Slot();
    static Director* director();
};

}  // namespace QARVO::Lobby
