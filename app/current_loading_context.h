#pragma once

#include <functional>

#include "app/loading_context.h"

// The loading context the loading page currently holds, as the game manager reports it; nullptr when
// the page holds none or nothing reports one yet. Steps are reported only when there is one.
// Main thread only.
LoadingContext* CurrentLoadingContext();

// Installed by the game manager; an empty source reports none.
void SetCurrentLoadingContextSource(std::function<LoadingContext*()> source);
bool HasCurrentLoadingContextSource();

// Reports a start-up step to the current loading context, when there is one.
void ReportEntryToLobbyStep(EntryToLobbyStep step);
