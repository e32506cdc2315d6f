/*
 * Holds the one shared set of lobby hooks, created on first use.
 */
#include "app/lobby_entry_hooks.h"

LobbyEntryHooks& LobbyEntryHooks::Installed() {
    static LobbyEntryHooks hooks;
    return hooks;
}
