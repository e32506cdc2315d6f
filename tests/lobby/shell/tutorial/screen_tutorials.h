#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "assembly/lobby/lobby_main_tutorial_lobby.h"
#include "tutorial_fixture.h"

// The shipped tutorial overlay over the lobby's real port, for fixtures that open the lobby's own
// screens: the main chain is done, so sub tutorials start, and the scene is the lobby.
class ScreenTutorials {
public:
    ScreenTutorials() {
        const auto asset = platform::Resources::Shared().Load<platform::ObjectTemplate>(TutorialCanvas::kTemplate);
        const auto parsed = asset ? platform::UiTemplate::Parse("TutorialCanvas", asset->Text()) : nullptr;
        canvas_ = parsed ? parsed->Instantiate<TutorialCanvas>(nullptr) : nullptr;
        PlayTimeInfo::Play();
        TutorialManager::ForceDone = false;
        for (const auto& member : platform::EnumMembers<TutorialType>()) {
            if (member.value != TutorialType::_UnDefined) MyInfo::CompletedTutorials().push_back(member.value);
        }
        Install();
    }
    ~ScreenTutorials() {
        TutorialManager::Uninstall();
        TutorialManager::ForceDone = false;
        PlayTimeInfo::Play();
    }

    // Puts every raised control back, forgets the sub tutorials played and starts a new director.
    void Reset() {
        if (canvas_) {
            canvas_->HideTutorial();
            canvas_->ActiveNarrationPanel(false, CodeLocale::Undefined, "1", 1);
        }
        TutorialManager::Uninstall();
        later_.clear();
        MyInfo::CompletedSubTutorials().clear();
        records_.sub.clear();
        Install();
    }

    // Runs what the scripts left for later (delays included) and a frame.
    void NextFrame(platform::UiTestDriver& driver) {
        auto due = std::exchange(later_, {});
        for (auto& action : due) action();
        driver.AdvanceFrames(1);
    }
    // Starts the sub tutorial (after letting one that the screen's opening started for another kind
    // complete), then clears its steps until `step` is current; false when the tutorial did not
    // start or never reached the step.
    bool PlayUntil(SubTutorialType kind, SubTutorialStepType step, platform::UiTestDriver& driver) {
        for (int guard = 0; guard < 4 && TutorialManager::IsSubTutorialStarted() && TutorialManager::CurrentSubTutorial()->Type() != kind; ++guard) {
            TutorialManager::CompleteSub();
        }
        if (!TutorialManager::IsSubTutorialStarted()) TutorialManager::StartSubTutorial(kind);
        for (int guard = 0; guard < 16; ++guard) {
            NextFrame(driver);
            const QARVO::Lobby::StepSubTutorial* current = TutorialManager::CurrentSubTutorial();
            if (current == nullptr || !TutorialManager::IsSubTutorialStarted() || current->Type() != kind) return false;
            if (current->CurStep() == step) return true;
            TutorialManager::ClearCurSubStep(true);
        }
        return false;
    }
    SubTutorialStepType CurrentSubStep() const {
        const QARVO::Lobby::StepSubTutorial* current = TutorialManager::CurrentSubTutorial();
        return current ? current->CurStep() : SubTutorialStepType::_UnDefined;
    }

    TutorialCanvas* Canvas() const { return canvas_; }
    platform::SceneObject* Pointed() const { return canvas_ ? canvas_->RaisedTarget() : nullptr; }
    QARVO::Lobby::LobbyMainTutorialLobby& Lobby() { return lobby_; }
    const StoredTutorialRecords& Records() const { return records_; }

private:
    void Install() {
        TutorialManager::Ports ports;
        ports.View = canvas_;
        ports.Lobby = &lobby_;
        ports.Records = &records_;
        ports.Context = [] { return GameContextType::Lobby; };
        ports.Later = [this](float, std::function<void()> action) { later_.push_back(std::move(action)); };
        TutorialManager::Install(std::move(ports));
        // What the lobby does when it first shows: the director reads the record.
        TutorialManager::SetCurTutorial(false);
    }

    TutorialCanvas* canvas_ = nullptr;
    QARVO::Lobby::LobbyMainTutorialLobby lobby_;
    StoredTutorialRecords records_;
    std::vector<std::function<void()>> later_;
};
