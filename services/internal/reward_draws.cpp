/*
 * Keeps one generator pointer per thread, which Scope objects swap, with a thread-owned generator
 * as the fallback.
 */
#include "services/internal/reward_draws.h"

namespace QARVO::Server::InternalService {

// Returns the pointer by reference so that Scope can replace it as well as read it.
platform::Random*& RewardDraws::InForce() {
    thread_local platform::Random* inForce = nullptr;
    return inForce;
}

platform::Random& RewardDraws::Current() {
    thread_local platform::Random own;
    platform::Random* inForce = InForce();
    return inForce != nullptr ? *inForce : own;
}

RewardDraws::Scope::Scope(platform::Random& random) : previous_(InForce()) { InForce() = &random; }

// Scopes must end in the reverse order of their creation, or an outer generator is put back too
// early.
RewardDraws::Scope::~Scope() { InForce() = previous_; }

}  // namespace QARVO::Server::InternalService
