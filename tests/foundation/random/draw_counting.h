#pragma once

#include <cstdint>

#include "platform/crypto/random.h"

// How many draws `used` has taken since it was made with `seed`: the number of draws after which
// a fresh generator of that seed continues with the same value. Consumes one draw of `used`.
inline int DrawsTaken(platform::Random& used, int32_t seed, int limit = 10000) {
    const int32_t next = used.Next();
    platform::Random reference(seed);
    for (int draws = 0; draws <= limit; ++draws) {
        platform::Random probe = reference;
        if (probe.Next() == next) return draws;
        reference.Next();
    }
    return -1;
}
