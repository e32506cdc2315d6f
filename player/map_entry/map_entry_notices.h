#pragma once

#include <span>

#include "foundation/locale/code_locale.h"
#include "foundation/locale/locale_arg.h"

// How the stage entry rules tell the player why a stage cannot start: a toast with a fixed code
// text, or the offer to combine every unworn part or rune. The app shell installs the presentation
// (MapHelper::SetNotices); the rules themselves change nothing.
class IMapEntryNotices {
public:
    enum class CombineKind { Parts, Rune };

    virtual ~IMapEntryNotices() = default;
    virtual void ShowToast(CodeLocale text, std::span<const LocaleArg> args) = 0;
    virtual void OfferCombineAll(CombineKind kind) = 0;
};
