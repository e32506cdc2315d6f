#pragma once

#include "app/entry_to_lobby_step.h"

// One loading-screen transition as the code that loads sees it: it reports named steps, and the
// context turns each into the text and progress target the loading page shows. A context of another
// kind than entry-to-lobby ignores start-up steps.
class LoadingContext {
public:
    virtual ~LoadingContext() = default;
    virtual void SetEntryToLobbyStep(EntryToLobbyStep step) = 0;
};
