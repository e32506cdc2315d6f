#pragma once

#include "data/static_data/shortcut_info.h"

// Runs a navigation shortcut: closes every open popup, then opens the screen of its type.
class ShortcutHelper {
public:
    // Nothing for nullptr.
    static void Play(const ShortcutInfo* shortcutInfo);
};
