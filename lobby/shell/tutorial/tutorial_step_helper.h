#pragma once

#include <vector>

#include "lobby/shell/tutorial/tutorial_step_type.h"

namespace QARVO::Lobby {

// The main steps that some screens clear; each call builds a new list.
class TutorialStepHelper {
public:
    static std::vector<TutorialStepType> CharacterSetupPopup() { return {TutorialStepType::Character2Gain_PartyBt}; }
    static std::vector<TutorialStepType> CharacterSelectPopupClose() { return {}; }
};

// The sub steps that some screens clear; each call builds a new list.
class SubTutorialStepHelper {
public:
    static std::vector<SubTutorialStepType> PartsRankUpSteps() {
        return {SubTutorialStepType::PartsRankUp_Combine1, SubTutorialStepType::PartsRankUp_Combine2,
                SubTutorialStepType::PartsRankUp_Combine3};
    }
    static std::vector<SubTutorialStepType> RandomRewardProbabilitySteps() {
        return {SubTutorialStepType::SanctuaryOepn_FirstSanctuaryRewardButton};
    }
    static std::vector<SubTutorialStepType> ItemToolTipButtonSteps() {
        return {SubTutorialStepType::RiftOpen_FirstRiftRewardButton, SubTutorialStepType::DungeonOpen_FirstDungeonRewardButton};
    }
};

}  // namespace QARVO::Lobby
