#pragma once

namespace QARVO::Lobby {

// What the reward popups ask of the lobby once they close: the automatic rank-up check and its flag on
// the main screen, the quest and bag badges, the account element, and the goods flying into the bag
// through the lobby's flying-icon view. Each hook does nothing while no lobby stands.
void InstallLobbyRewardHooks();

}  // namespace QARVO::Lobby
