/*
 * Passes each report straight to the matching callback of one process-wide receiver, which
 * SetLoadingStepReceiver replaces as a whole.
 */
#include "foundation/asset/loading_steps.h"

#include <utility>

namespace {

// Built on first use, so even a report made during static initialisation finds it constructed.
LoadingStepReceiver& Receiver() {
    static LoadingStepReceiver receiver;
    return receiver;
}

}  // namespace

void SetLoadingStepReceiver(LoadingStepReceiver receiver) { Receiver() = std::move(receiver); }

void ReportEntryToLobbyStep(EntryToLobbyStep step) {
    if (Receiver().EntryToLobby) Receiver().EntryToLobby(step);
}

void ReportLobbyToInGameStep(LobbyToInGameStep step) {
    if (Receiver().LobbyToInGame) Receiver().LobbyToInGame(step);
}

void ReportInGameLoaded() {
    if (Receiver().InGameLoaded) Receiver().InGameLoaded();
}
