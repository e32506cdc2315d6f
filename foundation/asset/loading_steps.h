#pragma once

#include <functional>

#include "foundation/asset/entry_to_lobby_step.h"
#include "foundation/asset/lobby_to_in_game_step.h"

// Where the loads report their steps: the start-up load (asset bundles, design data, sign-in) and the
// battle's load. The loading page's current context receives them through the receiver that the
// game's loading side installs; without one a report goes nowhere. Main thread only.
struct LoadingStepReceiver {
    std::function<void(EntryToLobbyStep)> EntryToLobby;
    std::function<void(LobbyToInGameStep)> LobbyToInGame;
    // The battle's load has ended.
    std::function<void()> InGameLoaded;
};

void SetLoadingStepReceiver(LoadingStepReceiver receiver);

void ReportEntryToLobbyStep(EntryToLobbyStep step);
void ReportLobbyToInGameStep(LobbyToInGameStep step);
void ReportInGameLoaded();
