/*
 * Sets up the store, queue and listener hub a client shares, with commits and the hub's posted
 * jobs going through the same queue.
 */
#include "platform/docdb/client_core.h"

namespace platform::detail {

ClientCore::ClientCore(std::shared_ptr<DocumentStore> store)
    : store_(std::move(store)), queue_(std::make_shared<SerialWorkQueue>(WorkerPool::Shared())) {
    // Captures the queue itself, so the hub's callback does not depend on this object's lifetime.
    listeners_ = std::make_shared<ListenerHub>(store_, [queue = queue_](std::function<void()> job) {
        queue->Post(std::move(job));
    });
}

Task<void> ClientCore::Commit(CommitRequest request) {
    return Run([store = store_, request = std::move(request)] { store->Commit(request); });
}

}  // namespace platform::detail
