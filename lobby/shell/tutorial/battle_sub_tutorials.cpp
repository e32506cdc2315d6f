/*
 * Builds the sub tutorials that play inside a battle, each as a decision function plus a list of
 * step functions that run one at a time. A decision reads cleared maps, the selected map and
 * whether a battle runs, and answers Play, Passed or Decline. The first step of every script stops
 * play time and the last one, made by FinishInBattle, gives it back, so a new script has to keep
 * that pair. Steps reach the battle's controls through Hud() at the moment they run and hold no
 * pointer to them between steps.
 */
#include <memory>
#include <string>
#include <vector>

#include "lobby/shell/tutorial/table_sub_tutorial.h"
#include "lobby/shell/tutorial/tutorial_scripts.h"

namespace QARVO::Lobby {

namespace {

using namespace TutorialSteps;
using S = SubTutorialStepType;
using K = SubTutorialType;
using C = CodeLocale;
using Show = TableSubTutorial::Show;
using Scripts = std::vector<std::unique_ptr<StepSubTutorial>>;

// May be null when no battle runs, so every use below tests it first and fetches it anew in the
// step that needs it.
ITutorialBattleHud* Hud() { return TutorialManager::BattleHud(); }

// The end of every battle sub tutorial: the overlay goes and play time resumes.
Show FinishInBattle(std::function<void()> first = {}) {
    // The optional action runs before anything is taken down and while play time is still stopped;
    // an empty function is skipped. Play time resumes last, after the sub tutorial has been
    // completed, so the battle doesn't move on underneath the overlay.
    return [first = std::move(first)] {
        if (first) first();
        HideNarration();
        FrontButton(false);
        Hide();
        TutorialManager::CompleteSub();
        ResumePlayTime();
    };
}

// The two scripts cover neighbouring stretches of the story: fever mode from the clear of
// Chapter_2 to that of Chapter_3, auto skill from Chapter_3 to Chapter_4. The clear that retires
// the first makes the second eligible.
void AddFeverAndAutoSkill(Scripts& scripts) {
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::IngameFeverMode, S::IngameFeverMode_Narration1,
        [](const TableSubTutorial&) {
            // Progress is judged before the battle check. With Chapter_2 and Chapter_3 both
            // cleared the answer is Passed even in the lobby; with only Chapter_2 cleared it is
            // Play in a battle and Decline elsewhere.
            if (!Cleared("Chapter_2")) return SubStart::Decline;
            if (Cleared("Chapter_3")) return SubStart::Passed;
            return TutorialManager::InBattle() ? SubStart::Play : SubStart::Decline;
        },
        std::vector<Show>{[] {
                              StopPlayTime();
                              Narrate(C::Service_UI_Tutorial_IngameFeverMode_1);
                              PointWithFrontButton(Hud() ? Hud()->FeverPanel() : nullptr, 180);
                          },
                          [] {
                              // ActivateFeverSkill both acts on the HUD and returns the button to
                              // point at, so it is called once and its result kept for the whole
                              // step.
                              platform::SceneObject* button = Hud() ? Hud()->ActivateFeverSkill() : nullptr;
                              // Without a button the overlay of the step before is removed first;
                              // the narration still shows, and the pointing call receives null.
                              if (button == nullptr) Hide();
                              Narrate(C::Service_UI_Tutorial_IngameFeverMode_2);
                              PointWithFrontButton(button, 180);
                          },
                          [] {
                              // This step has nothing to point at, so the overlay and the front
                              // button of the previous step go before the text appears.
                              Hide();
                              FrontButton(false);
                              Narrate(C::Service_UI_Tutorial_IngameFeverMode_3);
                          },
                          FinishInBattle()}));
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::InGameAutoSkill, S::InGameAutoSkill_Narration1,
        [](const TableSubTutorial&) {
            // Same order of checks as fever mode, one chapter later: Chapter_3 cleared and
            // Chapter_4 not yet, and a battle running.
            if (!Cleared("Chapter_3")) return SubStart::Decline;
            if (Cleared("Chapter_4")) return SubStart::Passed;
            return TutorialManager::InBattle() ? SubStart::Play : SubStart::Decline;
        },
        std::vector<Show>{[] {
                              StopPlayTime();
                              Narrate(C::Service_UI_Tutorial_InGameAutoSkill_1);
                              PointWithFrontButton(Hud() ? Hud()->AutoPlaySkillBt() : nullptr, 180);
                          },
                          FinishInBattle()}));
}

// One row of the trial table, which AddTrial turns into a script. Exactly one of mapBound and
// playsAfter is set in each row, and playsAfter must not be null when mapBound is, because the
// decision then passes it to Cleared. The text pointers are captured as they are by the decision,
// so they have to be string literals or live as long as the script.
struct Trial {
    K kind;
    S first;
    const char* characterId;
    const char* passed;
    const char* mapBound;    // the only map it plays in; none plays in any battle
    const char* playsAfter;  // with no bound map: the clear it waits for
    std::vector<C> texts;
    // The portrait rank goes to the narration and the spawn rank to the character that joins the
    // battle; the two are separate inputs, though the rows below give them equal values.
    uint8_t portraitRank;
    uint8_t spawnRank;
    int32_t spawnLevel;
};

// Turns one row into a script. The row is a temporary of the call and is gone once AddTrial
// returns, while the steps run much later, so each lambda captures copies of the fields it needs
// and never the row itself.
void AddTrial(Scripts& scripts, const Trial& trial) {
    const std::string id = trial.characterId;
    const uint8_t portrait = trial.portraitRank;
    std::vector<Show> steps;
    // One step per text, and the closing step after them: a row with three texts gives four steps,
    // a row with two gives three.
    for (size_t index = 0; index < trial.texts.size(); ++index) {
        const C text = trial.texts[index];
        steps.push_back([id, portrait, text, first = index == 0] {
            // Play time stops and the full narration opens only with the first text; later steps
            // just change the line spoken. For character 9 the narration's name becomes
            // "play_story_ch9". It gets C::Undefined because the texts themselves go through
            // Narrate.
            if (first) {
                StopPlayTime();
                FullNarration("play_story_ch" + id, C::Undefined);
            }
            Narrate(text, id, portrait);
        });
    }
    const uint8_t rank = trial.spawnRank;
    const int32_t level = trial.spawnLevel;
    // The spawn is reserved and the full narration hidden as the first action of FinishInBattle,
    // hence before play time resumes. Character 12, for example, is reserved with rank 1 and level
    // 30.
    steps.push_back(FinishInBattle([id, rank, level] {
        // The step buttons outlive a battle: the spawn is skipped when none runs.
        if (Hud()) Hud()->ReserveTrialSpawn(id, rank, level);
        HideFullNarration();
    }));
    const char* passed = trial.passed;
    const char* mapBound = trial.mapBound;
    const char* playsAfter = trial.playsAfter;
    scripts.push_back(std::make_unique<TableSubTutorial>(
        trial.kind, trial.first,
        [passed, mapBound, playsAfter](const TableSubTutorial&) {
            // A cleared map answers Passed wherever the player is; the remaining checks matter
            // only for a trial that is still open.
            if (Cleared(passed)) return SubStart::Passed;
            if (!TutorialManager::InBattle()) return SubStart::Decline;
            // Trials without a bound map play in any battle once the earlier clear is there.
            // Character 29 is open from the clear of Chapter_5 until that of Chapter_6, whichever
            // map is being played.
            if (mapBound == nullptr) return Cleared(playsAfter) ? SubStart::Play : SubStart::Decline;
            if (MyInfo::SelectedMapId() != mapBound) return SubStart::Decline;
            // Deciding has an effect here: before a bound trial answers Play it also triggers
            // OnClick_AutoNext on the HUD, so evaluating the decision again would trigger it
            // again.
            if (Hud()) Hud()->OnClick_AutoNext();
            return SubStart::Play;
        },
        std::move(steps)));
}

// In the first six rows the bound map is also the map whose clear retires the trial, so these play
// only on that map and only until it is first cleared. The last two rows name no map and wait for
// an earlier clear instead.
void AddTrials(Scripts& scripts) {
    AddTrial(scripts, {K::IngameCharacter9Trial, S::IngameCharacter9Trial_Narration1, "9", "Chapter_8", "Chapter_8", nullptr,
                       {C::Service_UI_Tutorial_IngameCharacter9Trial_1, C::Service_UI_Tutorial_IngameCharacter9Trial_2,
                        C::Service_UI_Tutorial_IngameCharacter9Trial_3},
                       0, 0, 15});
    AddTrial(scripts, {K::IngameCharacter18Trial, S::IngameCharacter18Trial_Narration1, "18", "Chapter_13", "Chapter_13", nullptr,
                       {C::Service_UI_Tutorial_IngameCharacter18Trial_1, C::Service_UI_Tutorial_IngameCharacter18Trial_2,
                        C::Service_UI_Tutorial_IngameCharacter18Trial_3},
                       0, 0, 15});
    AddTrial(scripts, {K::IngameCharacter12Trial, S::IngameCharacter12Trial_Narration1, "12", "Chapter_23", "Chapter_23", nullptr,
                       {C::Service_UI_TutorialSub_IngameCharacter12Trial_1, C::Service_UI_TutorialSub_IngameCharacter12Trial_2},
                       1, 1, 30});
    AddTrial(scripts, {K::IngameCharacter6Trial, S::IngameCharacter6Trial_Narration1, "6", "Chapter_19", "Chapter_19", nullptr,
                       {C::Service_UI_TutorialSub_IngameCharacter6Trial_1, C::Service_UI_TutorialSub_IngameCharacter6Trial_2},
                       0, 0, 15});
    AddTrial(scripts, {K::IngameCharacter25Trial, S::IngameCharacter25Trial_Narration1, "25", "Chapter_16", "Chapter_16", nullptr,
                       {C::Service_UI_TutorialSub_IngameCharacter25Trial_1, C::Service_UI_TutorialSub_IngameCharacter25Trial_2},
                       0, 0, 15});
    AddTrial(scripts, {K::IngameCharacter11Trial, S::IngameCharacter11Trial_Narration1, "11", "Chapter_26", "Chapter_26", nullptr,
                       {C::Service_UI_TutorialSub_IngameCharacter11Trial_1, C::Service_UI_TutorialSub_IngameCharacter11Trial_2},
                       1, 1, 30});
    // With a null map the seventh field takes over: this trial waits for Chapter_5 and is retired
    // by Chapter_6. The next row does the same one chapter later.
    AddTrial(scripts, {K::IngameCharacter29Trial, S::IngameCharacter29Trial_Narration1, "29", "Chapter_6", nullptr, "Chapter_5",
                       {C::Service_UI_Tutorial_IngameCharacter29Trial_1, C::Service_UI_Tutorial_IngameCharacter29Trial_2},
                       0, 0, 15});
    AddTrial(scripts, {K::IngameCharacter5Trial, S::IngameCharacter5Trial_Narration1, "5", "Chapter_7", nullptr, "Chapter_6",
                       {C::Service_UI_Tutorial_IngameCharacter5Trial_1, C::Service_UI_Tutorial_IngameCharacter5Trial_2},
                       0, 0, 15});
}

void AddStoryDungeon(Scripts& scripts) {
    scripts.push_back(std::make_unique<TableSubTutorial>(
        K::StoryDungeon1, S::StoryDungeon1_Narrration,
        [](const TableSubTutorial&) {
            // The battle check comes first here, unlike in the trials, so outside a battle the
            // answer is Decline even after Dungeon1_1 has been cleared.
            if (!TutorialManager::InBattle()) return SubStart::Decline;
            if (Cleared("Dungeon1_1")) return SubStart::Passed;
            return MyInfo::SelectedMapId() == "Dungeon1_1" ? SubStart::Play : SubStart::Decline;
        },
        std::vector<Show>{[] {
                              StopPlayTime();
                              // The text is handed to the full narration directly and Narrate
                              // isn't used. The second step calls it again under the same name
                              // with the next text, and the closing step hides it.
                              FullNarration("lobby_story_dg1", C::Service_UI_Tutorial_StoryDungeon1_1);
                          },
                          [] { FullNarration("lobby_story_dg1", C::Service_UI_Tutorial_StoryDungeon1_2); },
                          FinishInBattle([] { HideFullNarration(); })}));
}

}  // namespace

// The caller owns the returned scripts. They come in a fixed order: fever mode, auto skill, the
// eight trials, then the story dungeon.
std::vector<std::unique_ptr<StepSubTutorial>> MakeBattleSubTutorials() {
    Scripts scripts;
    AddFeverAndAutoSkill(scripts);
    AddTrials(scripts);
    AddStoryDungeon(scripts);
    return scripts;
}

}  // namespace QARVO::Lobby
