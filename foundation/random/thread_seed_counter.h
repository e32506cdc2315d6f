#pragma once

#include <atomic>
#include <cstdint>

namespace QARVO::Utill::RandomLib {

// Hands out the seeds of per-thread generators: each call advances the counter atomically, so no
// two threads start from the same seed. The counter wraps around at the 32-bit limit.
class ThreadSeedCounter {
public:
    explicit ThreadSeedCounter(int32_t start) : seed_(start) {}

    // The counter after the increment: the first call gives start + 1.
    int32_t Next() { return seed_.fetch_add(1) + 1; }

private:
    std::atomic<int32_t> seed_;
};

}  // namespace QARVO::Utill::RandomLib
