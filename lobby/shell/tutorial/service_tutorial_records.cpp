/*
 * Links the director and the tutorial service in both directions: completions go out as
 * fire-and-forget tasks, labelled for the log, and the service's completion callbacks come back to
 * TutorialManager's static handlers.
 */
#include "lobby/shell/tutorial/service_tutorial_records.h"

#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/async/fire_and_forget.h"

namespace QARVO::Lobby {

void ServiceTutorialRecords::CompleteTutorial(TutorialType type, bool isSkip) {
    platform::FireAndForget(service_.CompleteTutorial(type, isSkip), "the tutorial record");
}

void ServiceTutorialRecords::CompleteSubTutorial(SubTutorialType type) {
    platform::FireAndForget(service_.CompleteSubTutorial(type), "the sub tutorial record");
}

void ServiceTutorialRecords::OnCompleteTutorial() { TutorialManager::OnCompleteTutorial(); }

void ServiceTutorialRecords::OnCompleteSubTutorial() { TutorialManager::OnCompleteSubTutorial(); }

}  // namespace QARVO::Lobby
