#pragma once

#include "platform/crypto/random.h"

namespace QARVO::Server::InternalService {

// The generator the reward rules draw from: the calling thread's own, seeded from the clock,
// unless a Scope puts another in force on this thread for its lifetime (a replay or a check that
// needs one seed to give one outcome). Scopes nest; each restores the one before it.
class RewardDraws {
public:
    static platform::Random& Current();

    class Scope {
    public:
        explicit Scope(platform::Random& random);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        platform::Random* previous_;
    };

private:
    static platform::Random*& InForce();
};

}  // namespace QARVO::Server::InternalService
