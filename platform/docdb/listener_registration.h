#pragma once

#include <memory>

namespace platform {

namespace detail {
struct ListenerControl;
}

// The handle of a snapshot listener. Removing it stops every delivery that has not run yet, including
// deliveries already queued for the main thread. Dropping the handle does not remove the listener:
// it runs until Remove or until its client is destroyed. Copies refer to the same listener.
class ListenerRegistration {
public:
    ListenerRegistration() = default;

    // Idempotent; call it on the main thread, where deliveries run.
    void Remove();
    bool IsActive() const;

private:
    friend class DocDbClient;
    explicit ListenerRegistration(std::shared_ptr<detail::ListenerControl> control);

    std::shared_ptr<detail::ListenerControl> control_;
};

}  // namespace platform
