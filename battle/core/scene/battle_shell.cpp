/*
 * Holds one set of hooks, empty until installed, and tests each before calling it, because calling
 * an empty std::function throws. The test and the call both read the hooks currently in force.
 */
#include "battle/core/scene/battle_shell.h"

namespace QARVO::Play {

BattleShell& BattleShell::Installed() {
    static BattleShell installed;
    return installed;
}

bool BattleShell::ToolMode() { return Installed().IsToolMode && Installed().IsToolMode(); }

bool BattleShell::BattleCurrent() { return Installed().IsBattleCurrent && Installed().IsBattleCurrent(); }

void BattleShell::LeaveToLobby() {
    if (Installed().GoToLobby) Installed().GoToLobby();
}

void BattleShell::Resume() {
    if (Installed().ResumeBattle) Installed().ResumeBattle();
}

}  // namespace QARVO::Play
