#pragma once

#include <functional>

#include "app/loading_context.h"
#include "foundation/asset/loading_steps.h"

// The loading context the loading page currently holds, as the game manager reports it; nullptr when
// the page holds none or nothing reports one yet. Steps are reported only when there is one.
// Main thread only.
LoadingContext* CurrentLoadingContext();

// Installed by the game manager; an empty source reports none. The loading steps reported meanwhile
// (foundation/asset/loading_steps.h) go to the source's current context.
void SetCurrentLoadingContextSource(std::function<LoadingContext*()> source);
bool HasCurrentLoadingContextSource();
