/*
 * Defines the step scripts that walk a player through the main game, from the world description
 * over the first battles to the booster, and hands them out as one list. A script's StartStep has
 * three outcomes: return untouched because place or progress does not fit yet, Pass because the
 * player is already beyond the moment, or start and play the current step. PlayStep shows whatever
 * _curStep names and does not move it on; the End case takes the panels down and reports to
 * TutorialManager. Scripts that run over a battle stop play time, and their End case resumes it.
 */
#include <memory>
#include <vector>

#include "foundation/locale/locale_manager.h"
#include "lobby/shell/tutorial/script_steps.h"
#include "lobby/shell/tutorial/tutorial_scripts.h"
#include "player/db/character.h"
#include "player/db/progress.h"

namespace QARVO::Lobby {

namespace {

using namespace TutorialSteps;
using MainStep = TutorialStepType;
using C = CodeLocale;

// Common base that fixes a script's identity and first step at compile time. A derived script
// supplies StartStep, which picks between Pass and Begin, and PlayStep.
template <TutorialType Kind, TutorialStepType First>
class MainScript : public StepTutorial {
public:
    TutorialType Type() const override { return Kind; }
    // Sets the step only; Started is left as it is.
    void Init() override { _curStep = First; }

protected:
    // The script's moment has passed: it records itself and the next one starts at once.
    void Pass() { TutorialManager::Complete(Kind, true); }
    // The base call is qualified because a plain StartStep() would dispatch to the derived
    // override, which calls Begin again without end. It has to come before PlayStep, which returns
    // at once while Started is false.
    void Begin() {
        StepTutorial::StartStep();
        PlayStep();
    }
};

class FirstWorldDescTutorial final : public MainScript<TutorialType::FirstWorldDesc, MainStep::FirstWorldDesc_Narration1> {
public:
    void StartStep() override {
        if (!TutorialManager::InLobby()) return;
        // Clearing Chapter_1 makes the introduction pointless, so the script is recorded without
        // being shown.
        if (Cleared("Chapter_1")) Pass();
        else Begin();
    }
    void PlayStep() override {
        if (!Started) return;
        switch (_curStep) {
            case MainStep::FirstWorldDesc_Narration1: FullNarration("world_desc_1", C::Service_UI_Tutorial_FirstWorldDesc_1); break;
            case MainStep::FirstWorldDesc_Narration2: FullNarration("world_desc_2", C::Service_UI_Tutorial_FirstWorldDesc_2); break;
            case MainStep::FirstWorldDesc_Narration3: FullNarration("world_desc_3", C::Service_UI_Tutorial_FirstWorldDesc_3); break;
            case MainStep::FirstWorldDesc_End:
                HideFullNarration();
                // As in Pass, true asks for the next script at once; the scripts that finish with
                // false leave that out.
                TutorialManager::Complete(true);
                TutorialManager::Lobby().RefreshIcon();
                TutorialManager::Lobby().StartGamePlay();
                break;
            default: break;
        }
    }
    // The full-screen narration is taken down here as well as in the End case, so a skip from the
    // middle of the script does not depend on End being played.
    void SkipStep() override {
        HideFullNarration();
        StepTutorial::SkipStep();
    }
};

// The four explanations of the first battle: each stops play time while it is read.
template <TutorialType Kind, TutorialStepType First>
class FirstBattleScript : public MainScript<Kind, First> {
public:
    // Progress is tested before place: once Chapter_1 is cleared the script passes even outside a
    // battle, while an uncleared player outside a battle leaves it untouched for a later call.
    void StartStep() override {
        if (Cleared("Chapter_1")) {
            this->Pass();
            return;
        }
        if (!TutorialManager::InBattle()) return;
        StepTutorial::StartStep();
        StopPlayTime();
        // Pass and PlayStep need this-> because MainScript<Kind, First> depends on the template
        // parameters, and unqualified lookup does not search such a base.
        this->PlayStep();
        // Runs once per start, after the first step is shown, so a step played later can switch a
        // skill on without this turning it off again.
        ShowRows();
    }

protected:
    // Sets which skills are active at the start of the explanation. By default both are off; a
    // script that needs another starting state overrides this. Without a battle HUD nothing is
    // changed.
    virtual void ShowRows() {
        if (ITutorialBattleHud* hud = TutorialManager::BattleHud()) {
            hud->ActiveSkill(SkillType::Skill, false);
            hud->ActiveSkill(SkillType::UltSkill, false);
        }
    }
};

class InGameDescTutorial final : public FirstBattleScript<TutorialType::InGameDesc, MainStep::InGameDesc_Narration1> {
public:
    void PlayStep() override {
        if (!Started) return;
        switch (_curStep) {
            case MainStep::InGameDesc_Narration1: Narrate(C::Service_UI_Tutorial_InGameDesc_1); break;
            case MainStep::InGameDesc_Narration2: Narrate(C::Service_UI_Tutorial_InGameDesc_2); break;
            case MainStep::InGameDesc_Narration3: Narrate(C::Service_UI_Tutorial_InGameDesc_3); break;
            case MainStep::InGameDesc_End:
                HideNarration();
                ResumePlayTime();
                TutorialManager::Complete(false);
                break;
            default: break;
        }
    }
    // StartStep stopped play time, so a skip has to set it running again; otherwise the battle
    // could stay halted after the explanation is gone.
    void SkipStep() override {
        ResumePlayTime();
        StepTutorial::SkipStep();
    }
};

class InGameTimerDescTutorial final : public FirstBattleScript<TutorialType::InGameTimerDesc, MainStep::InGameTimerDesc_Narration1> {
public:
    void PlayStep() override {
        if (!Started) return;
        // The HUD can be absent, so each use below checks it and hands on a null target instead of
        // dereferencing.
        ITutorialBattleHud* hud = TutorialManager::BattleHud();
        switch (_curStep) {
            case MainStep::InGameTimerDesc_Narration1:
                Narrate(C::Service_UI_Tutorial_InGameTimerDesc_1);
                PointWithFrontButton(hud ? hud->TimeCanvasGroup() : nullptr, 180);
                break;
            case MainStep::InGameTimerDesc_End:
                Hide();
                FrontButton(false);
                TutorialManager::Complete(false);
                ResumePlayTime();
                break;
            default: break;
        }
    }
};

// Plays two steps, Narration1 and Narration4; a step value without a case reaches default and
// shows nothing. At the start ShowRows has both skills off, and Narration4 turns on Skill alone,
// so UltSkill is still off when the script ends.
class InGameSkillUseTutorial final : public FirstBattleScript<TutorialType::InGameSkillUse, MainStep::InGameSkillUse_Narration1> {
public:
    void PlayStep() override {
        if (!Started) return;
        ITutorialBattleHud* hud = TutorialManager::BattleHud();
        switch (_curStep) {
            case MainStep::InGameSkillUse_Narration1: Narrate(C::Service_UI_Tutorial_InGameSkillUse_1); break;
            case MainStep::InGameSkillUse_Narration4:
                Narrate(C::Service_UI_Tutorial_InGameSkillUse_4);
                // Reverses what ShowRows did at the start, before the pointer is aimed at the same
                // element.
                if (hud) hud->ActiveSkill(SkillType::Skill, true);
                PointWithFrontButton(hud ? hud->GetSkillElement(SkillType::Skill) : nullptr);
                break;
            case MainStep::InGameSkillUse_End:
                Hide();
                HideNarration();
                FrontButton(false);
                TutorialManager::Complete(false);
                ResumePlayTime();
                break;
            default: break;
        }
    }
};

// Starts at Narration2, which is the value given to MainScript as First, so Init and the first
// case in PlayStep must agree on it.
class InGameUltSkillUseTutorial final : public FirstBattleScript<TutorialType::InGameUltSkillUse, MainStep::InGameUltSkillUse_Narration2> {
public:
    void PlayStep() override {
        if (!Started) return;
        ITutorialBattleHud* hud = TutorialManager::BattleHud();
        switch (_curStep) {
            case MainStep::InGameUltSkillUse_Narration2: Narrate(C::Service_UI_Tutorial_InGameUltSkillUse_2); break;
            case MainStep::InGameUltSkillUse_Narration4:
                Hide();
                Narrate(C::Service_UI_Tutorial_InGameUltSkillUse_4);
                if (hud) hud->ActiveSkill(SkillType::UltSkill, true);
                PointWithFrontButton(hud ? hud->GetSkillElement(SkillType::UltSkill) : nullptr);
                break;
            case MainStep::InGameUltSkillUse_End:
                Hide();
                HideNarration();
                FrontButton(false);
                TutorialManager::Complete(false);
                ResumePlayTime();
                break;
            default: break;
        }
    }

protected:
    // Here the ordinary skill is on from the start and only the ultimate is held back. When
    // Narration4 activates UltSkill, both are on.
    void ShowRows() override {
        if (ITutorialBattleHud* hud = TutorialManager::BattleHud()) {
            hud->ActiveSkill(SkillType::Skill, true);
            hud->ActiveSkill(SkillType::UltSkill, false);
        }
    }
};

class GuideQuestDescTutorial final : public MainScript<TutorialType::GuideQuestDesc, MainStep::GuideQuestDesc_Narration1> {
public:
    void StartStep() override {
        if (!TutorialManager::InLobby() || !Cleared("Chapter_1")) return;
        const auto progress = MyInfo::Progresses().Get("GuideQuest");
        // Passing is limited to a script that has not started. With no progress record or a
        // RewardedValue of 0 it begins; with 3 it passes if not started, but a script already
        // running is played again instead of being recorded as passed.
        if (!Started && progress && progress->RewardedValue != 0) Pass();
        else Begin();
    }
    void PlayStep() override {
        if (!Started) return;
        switch (_curStep) {
            case MainStep::GuideQuestDesc_Narration1:
                Narrate(C::Service_UI_Tutorial_GuideQuestDesc_1);
                PointWithFrontButton(TutorialManager::Lobby().GuideQuestPanel());
                Dimming(false);
                break;
            case MainStep::GuideQuestDesc_End:
                Hide();
                HideNarration();
                FrontButton(false);
                TutorialManager::Complete(false);
                break;
            default: break;
        }
    }
};

class ContentsOpenPartyTutorial final : public MainScript<TutorialType::ContentsOpenParty, MainStep::ContentsOpenParty_IconOpen> {
public:
    // Runs only in the window between the two chapters: nothing happens before Chapter_1 is
    // cleared, and from Chapter_2 on the script passes.
    void StartStep() override {
        if (!TutorialManager::InLobby() || !Cleared("Chapter_1")) return;
        if (Cleared("Chapter_2")) Pass();
        else Begin();
    }
    void PlayStep() override {
        if (!Started) return;
        ITutorialLobby& lobby = TutorialManager::Lobby();
        switch (_curStep) {
            case MainStep::ContentsOpenParty_IconOpen:
                // The icons are refreshed before the party icon's image is fetched as the target
                // of the unlock display.
                lobby.RefreshIcon();
                TutorialManager::View().ShowUnLockIcon(LocaleManager::Instance().Get("Lobby_Menu_Party"),
                                                       UnlockTarget{lobby.IconImage(ContentIconType::Party), {}});
                break;
            case MainStep::ContentsOpenParty_End:
                lobby.RefreshIcon();
                lobby.RefreshModel(RedDotType::PartyIcon);
                TutorialManager::Complete(true);
                break;
            default: break;
        }
    }
};

class Character2GainTutorial final : public MainScript<TutorialType::Character2Gain, MainStep::Character2Gain_Narration1> {
public:
    void StartStep() override {
        if (!TutorialManager::InLobby() || !Cleared("Chapter_1")) return;
        // Tested before the character lookup, so a player past Chapter_2 passes whether or not
        // character 2 is owned or equipped.
        if (Cleared("Chapter_2")) {
            Pass();
            return;
        }
        const auto character = MyInfo::Characters().Get("2");
        // Equipping character 2 is what this script leads to, so having done it already counts as
        // passed. As with the guide quest, a script that has started is not cut short by this
        // test.
        if (!Started && character && character->IsEquipped()) Pass();
        else Begin();
    }
    void PlayStep() override {
        if (!Started) return;
        ITutorialLobby& lobby = TutorialManager::Lobby();
        switch (_curStep) {
            case MainStep::Character2Gain_Narration1:
                Narrate(C::Service_UI_Tutorial_Character2Gain_1);
                Dimming(false);
                break;
            case MainStep::Character2Gain_PartyBt:
                HideNarration();
                Point(lobby.IconButton(ContentIconType::Party));
                break;
            case MainStep::Character2Gain_Narration2:
            // Both steps share the layout and differ in the text and in the popup element that
            // PopupTarget returns for the step.
            case MainStep::Character2Gain_Narration3: {
                Hide();
                Narrate(_curStep == MainStep::Character2Gain_Narration2 ? C::Service_UI_Tutorial_Character2Gain_2
                                                                 : C::Service_UI_Tutorial_Character2Gain_3);
                Dimming(false);
                // A local copy, so the deferred call keeps the step it was made for and captures
                // neither this nor the lobby reference.
                const TutorialStepType step = _curStep;
                // The party setup popup lays out its list first.
                TutorialManager::Later(0, [step] {
                    // The step may have changed by the time this runs. If Narration2 scheduled it
                    // and the current step is now Narration3, the call does nothing, and the
                    // pointer set for Narration3 is not overwritten.
                    if (TutorialManager::GetCurStep() == step) PointWithFrontButton(TutorialManager::Lobby().PopupTarget(step));
                });
                break;
            }
            case MainStep::Character2Gain_End:
                Hide();
                HideNarration();
                FrontButton(false);
                TutorialManager::Complete(false);
                break;
            default: break;
        }
    }
};

class IngameCharacter2TrialTutorial final : public MainScript<TutorialType::IngameCharacter2Trial, MainStep::IngameCharacter2Trial_Narration1> {
public:
    // Waits for a battle only between the chapters. After Chapter_2 it passes from anywhere, so a
    // player who never met the trial does not keep it open.
    void StartStep() override {
        if (!Cleared("Chapter_1")) return;
        if (Cleared("Chapter_2")) Pass();
        else if (TutorialManager::InBattle()) Begin();
    }
    void PlayStep() override {
        if (!Started) return;
        switch (_curStep) {
            case MainStep::IngameCharacter2Trial_Narration1:
                // Play time is stopped by the first step, not by StartStep. The two following
                // steps rely on it still being stopped, and End resumes it.
                StopPlayTime();
                // Stays up behind all three texts: no case before End hides it. The words come
                // from Narrate, so no locale text is given here.
                FullNarration("play_story_ch2", C::Undefined);
                Narrate(C::Service_UI_Tutorial_IngameCharacter2Trial_1, "2", 0);
                break;
            case MainStep::IngameCharacter2Trial_Narration2: Narrate(C::Service_UI_Tutorial_IngameCharacter2Trial_2, "2", 0); break;
            case MainStep::IngameCharacter2Trial_Narration3: Narrate(C::Service_UI_Tutorial_IngameCharacter2Trial_3, "2", 0); break;
            case MainStep::IngameCharacter2Trial_End:
                HideFullNarration();
                HideNarration();
                Hide();
                TutorialManager::Complete(false);
                ResumePlayTime();
                break;
            default: break;
        }
    }
};

class IngameBoosterUseTutorial final : public MainScript<TutorialType::IngameBoosterUse, MainStep::IngameBoosterUse_Narration1> {
public:
    void StartStep() override {
        if (Cleared("Chapter_2")) {
            Pass();
            return;
        }
        ITutorialBattleHud* hud = TutorialManager::BattleHud();
        // The booster element must exist before the script may start. Until then the call returns
        // without starting anything, so a later StartStep can try again.
        if (TutorialManager::InBattle() && hud && hud->GetBoosterCharacterElement()) Begin();
    }
    void PlayStep() override {
        if (!Started) return;
        ITutorialBattleHud* hud = TutorialManager::BattleHud();
        switch (_curStep) {
            case MainStep::IngameBoosterUse_Narration1:
                StopPlayTime();
                Narrate(C::Service_UI_Tutorial_IngameBoosterUse_1);
                break;
            case MainStep::IngameBoosterUse_Narration2: Narrate(C::Service_UI_Tutorial_IngameBoosterUse_2); break;
            case MainStep::IngameBoosterUse_BoosterButton:
                HideNarration();
                // Fetched afresh when the step plays, because the element found in StartStep may
                // no longer be there.
                Point(hud ? hud->GetBoosterCharacterElement() : nullptr);
                break;
            case MainStep::IngameBoosterUse_End:
                HideNarration();
                Hide();
                TutorialManager::Complete(false);
                ResumePlayTime();
                break;
            default: break;
        }
    }
};

}  // namespace

// Builds a new set on each call and gives the caller ownership. The script classes are local to
// this source, so a new one has to be added here to be reachable. Init is not called here, and
// MainScript sets the first step nowhere else.
std::vector<std::unique_ptr<StepTutorial>> MakeMainTutorials() {
    std::vector<std::unique_ptr<StepTutorial>> scripts;
    scripts.push_back(std::make_unique<FirstWorldDescTutorial>());
    scripts.push_back(std::make_unique<InGameDescTutorial>());
    scripts.push_back(std::make_unique<InGameTimerDescTutorial>());
    scripts.push_back(std::make_unique<InGameSkillUseTutorial>());
    scripts.push_back(std::make_unique<InGameUltSkillUseTutorial>());
    scripts.push_back(std::make_unique<GuideQuestDescTutorial>());
    scripts.push_back(std::make_unique<ContentsOpenPartyTutorial>());
    scripts.push_back(std::make_unique<Character2GainTutorial>());
    scripts.push_back(std::make_unique<IngameCharacter2TrialTutorial>());
    scripts.push_back(std::make_unique<IngameBoosterUseTutorial>());
    return scripts;
}

}  // namespace QARVO::Lobby
