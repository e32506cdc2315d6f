#pragma once

#include <span>

#include "player/map_entry/map_entry_notices.h"

namespace UI {

// The stage entry refusals on screen: a toast, or the tick-box offer to combine everything (the tick
// includes S-rank pieces), on the full-screen canvas with the lobby kept. After combining, the player
// starts the stage again.
class MapEntryNotices : public IMapEntryNotices {
public:
    void ShowToast(CodeLocale text, std::span<const LocaleArg> args) override;
    void OfferCombineAll(CombineKind kind) override;
};

}  // namespace UI
