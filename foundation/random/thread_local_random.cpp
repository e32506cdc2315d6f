/*
 * Routes every draw through ThreadGenerator, which builds the calling thread's generator on first
 * use from the seed counter shared by all threads.
 */
#include "foundation/random/thread_local_random.h"

#include <chrono>
#include <stdexcept>

#include "foundation/random/thread_seed_counter.h"
#include "platform/crypto/random.h"

namespace QARVO::Utill::RandomLib {
namespace {

int32_t MillisecondTickCount() {
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    // Keeps the low 32 bits, so a long uptime wraps instead of overflowing: 3,000,000,000 ms
    // becomes -1,294,967,296.
    return static_cast<int32_t>(static_cast<uint32_t>(milliseconds));
}

ThreadSeedCounter& Seeds() {
    // The clock is read once, on the first draw of any thread; later threads only advance the
    // counter.
    static ThreadSeedCounter seeds(MillisecondTickCount());
    return seeds;
}

platform::Random& ThreadGenerator() {
    thread_local platform::Random generator(Seeds().Next());
    return generator;
}

}  // namespace

int32_t ThreadLocalRandom::Rand() { return ThreadGenerator().Next(); }

int32_t ThreadLocalRandom::Range(int32_t start, int32_t end) {
    if (start > end) throw std::out_of_range("ThreadLocalRandom.Range: start is greater than end");
    return ThreadGenerator().Next(start, end);
}

double ThreadLocalRandom::Range(double start, double end) {
    return (end - start) * ThreadGenerator().NextDouble() + start;
}

}  // namespace QARVO::Utill::RandomLib
