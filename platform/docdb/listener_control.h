#pragma once

#include <atomic>
#include <functional>

namespace platform::detail {

// Shared by a listener's registration, its bookkeeping and every delivery queued for it: a delivery
// runs only while `active` holds, so removal also stops deliveries already on the main-thread queue.
struct ListenerControl {
    std::atomic<bool> active = true;
    // Forgets the listener's bookkeeping; safe to call after its client is gone.
    std::function<void()> detach;
};

}  // namespace platform::detail
