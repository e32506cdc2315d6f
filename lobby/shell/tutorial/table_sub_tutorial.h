#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "lobby/shell/tutorial/script_steps.h"
#include "lobby/shell/tutorial/step_tutorial.h"

namespace QARVO::Lobby {

// What a sub script decides when asked to start.
enum class SubStart { Decline, Play, Passed, PassedQuietly };

// A sub script given as data: its start decision, what each of its steps shows (in step order, the
// last being its _End step) and its skip. Most sub tutorials differ only in these.
class TableSubTutorial final : public StepSubTutorial {
public:
    using Decide = std::function<SubStart(const TableSubTutorial&)>;
    using Show = std::function<void()>;

    TableSubTutorial(SubTutorialType kind, SubTutorialStepType first, Decide decide, std::vector<Show> steps, Show skip = {})
        : kind_(kind), first_(first), decide_(std::move(decide)), steps_(std::move(steps)), skip_(std::move(skip)) {}

    SubTutorialType Type() const override { return kind_; }
    void Init() override { _curStep = first_; }
    void StartStep() override {
        switch (decide_(*this)) {
            case SubStart::Decline: return;
            case SubStart::Passed: TutorialManager::CompleteSub(kind_, true); return;
            case SubStart::PassedQuietly: TutorialManager::CompleteSub(kind_, false); return;
            case SubStart::Play:
                StepSubTutorial::StartStep();
                PlayStep();
                return;
        }
    }
    void PlayStep() override {
        if (!Started) return;
        const auto index = static_cast<size_t>(static_cast<int32_t>(_curStep) - static_cast<int32_t>(first_));
        if (index < steps_.size() && steps_[index]) steps_[index]();
    }
    void SkipStep() override {
        if (skip_) skip_();
        StepSubTutorial::SkipStep();
    }

private:
    SubTutorialType kind_;
    SubTutorialStepType first_;
    Decide decide_;
    std::vector<Show> steps_;
    Show skip_;
};

}  // namespace QARVO::Lobby
