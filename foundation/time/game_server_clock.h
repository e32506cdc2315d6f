#pragma once

#include "foundation/time/server_time.h"

// The server clock of the running game, for the parts below the game manager that show times (the
// lock screen, countdowns, reward cells). The game manager registers its own clock while it lives.
// Main thread only.
namespace GameServerClock {

// Registers `clock` (nullptr for none); the registrant keeps it alive while registered.
void Register(const ServerTime* clock);
// Forgets `clock` if it is the one registered.
void Unregister(const ServerTime* clock);

// The registered clock; without one, an unset clock (at the minimum date-time, offset zero).
const ServerTime& Current();
bool IsRegistered();

}  // namespace GameServerClock
