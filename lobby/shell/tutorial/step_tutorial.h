#pragma once

#include "lobby/shell/tutorial/tutorial_step_type.h"
#include "player/db/tutorial_type.h"

namespace QARVO::Lobby {

// One main tutorial's step script. The manager keeps one of each kind for the whole run; a script
// that restarts resumes at the step it had reached. The steps of one script have consecutive values.
class StepTutorial {
public:
    virtual ~StepTutorial() = default;

    virtual TutorialType Type() const = 0;
    virtual void Init() = 0;
    // Checks the script's own conditions; the base part only marks it started.
    virtual void StartStep() { Started = true; }
    virtual void ClearStep(TutorialStepType step);
    virtual void PlayStep() = 0;
    virtual void SkipStep();

    TutorialStepType CurStep() const { return _curStep; }
    bool Started = false;

protected:
    TutorialStepType _curStep = TutorialStepType::_UnDefined;
};

// One sub tutorial's step script, with the same contract.
class StepSubTutorial {
public:
    virtual ~StepSubTutorial() = default;

    virtual SubTutorialType Type() const = 0;
    virtual void Init() = 0;
    virtual void StartStep() { Started = true; }
    virtual void ClearStep(SubTutorialStepType step);
    virtual void PlayStep() = 0;
    virtual void SkipStep();

    SubTutorialStepType CurStep() const { return _curStep; }
    bool Started = false;

protected:
    SubTutorialStepType _curStep = SubTutorialStepType::_UnDefined;
};

}  // namespace QARVO::Lobby
