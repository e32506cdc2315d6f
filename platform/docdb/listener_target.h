#pragma once

#include <memory>
#include <vector>

#include "platform/docdb/document_change.h"
#include "platform/docdb/document_store.h"
#include "platform/docdb/listener_control.h"

namespace platform::detail {

// What one snapshot listener watches, the state it last learnt and the state it last delivered.
// Read is const and thread-safe (it only uses the target's fixed description); the rest is called
// under the listener bookkeeping's lock.
class ListenerTarget {
public:
    virtual ~ListenerTarget() = default;

    // The documents of the watched state as the store has them now.
    virtual QueryRead Read(DocumentStore& store) const = 0;
    virtual void Reset(std::vector<Document> documents) = 0;
    virtual void Apply(const DocumentChange& change) = 0;
    // Queues a delivery of the current state on the main thread unless it equals the last one queued.
    // The first call always queues one.
    virtual void PostIfChanged(const std::shared_ptr<ListenerControl>& control) = 0;
};

}  // namespace platform::detail
