/*
 * Keeps one replaceable function that finds the current loading context, and routes reported
 * loading steps to whatever it returns. The context is looked up again at each step, so a page
 * that swaps or drops its context needs no new registration.
 */
#include "app/current_loading_context.h"

#include <utility>

namespace {

std::function<LoadingContext*()>& Source() {
    static std::function<LoadingContext*()> source;
    return source;
}

}  // namespace

LoadingContext* CurrentLoadingContext() { return Source() ? Source()() : nullptr; }

void SetCurrentLoadingContextSource(std::function<LoadingContext*()> source) {
    Source() = std::move(source);
    // Without a source the receiver is emptied too, so no step ends in a lookup.
    if (!Source()) {
        SetLoadingStepReceiver({});
        return;
    }
    SetLoadingStepReceiver({
        [](EntryToLobbyStep step) {
            if (LoadingContext* context = CurrentLoadingContext()) context->SetEntryToLobbyStep(step);
        },
        [](LobbyToInGameStep step) {
            if (LoadingContext* context = CurrentLoadingContext()) context->SetLobbyToInGameStep(step);
        },
        [] {
            if (LoadingContext* context = CurrentLoadingContext()) context->OnFinishLoading();
        },
    });
}

bool HasCurrentLoadingContextSource() { return static_cast<bool>(Source()); }
