/*
 * Holds one pointer to a clock it does not own, null until something registers.
 */
#include "foundation/time/game_server_clock.h"

namespace GameServerClock {
namespace {

const ServerTime*& Registered() {
    static const ServerTime* clock = nullptr;
    return clock;
}

}  // namespace

void Register(const ServerTime* clock) { Registered() = clock; }

void Unregister(const ServerTime* clock) {
    // A clock already replaced by a later Register leaves the newer one in place.
    if (Registered() == clock) Registered() = nullptr;
}

const ServerTime& Current() {
    static const ServerTime unset;
    return Registered() ? *Registered() : unset;
}

bool IsRegistered() { return Registered() != nullptr; }

}  // namespace GameServerClock
