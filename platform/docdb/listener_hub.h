#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/docdb/docdb_client.h"
#include "platform/docdb/listener_control.h"
#include "platform/docdb/listener_target.h"

namespace platform::detail {

// The snapshot listeners of one client. A new listener reads its state through `schedule` (the
// client's ordered store queue) and meanwhile keeps the store's change reports; once the read is in
// it delivers the state it read, then every kept report newer than the read, then each later report
// as it comes, all in commit order because reports arrive in that order and are queued for the main
// thread under one lock.
class ListenerHub : public std::enable_shared_from_this<ListenerHub> {
public:
    using Scheduler = std::function<void(std::function<void()>)>;

    ListenerHub(std::shared_ptr<DocumentStore> store, Scheduler schedule);

    std::shared_ptr<ListenerControl> Add(std::shared_ptr<ListenerTarget> target, ListenErrorCallback onError);
    // The store's change handler; called on a store thread.
    void OnStoreChange(const StoreChange& change);
    // Stops every listener; nothing more is delivered.
    void StopAll();

private:
    struct Entry {
        std::shared_ptr<ListenerTarget> target;
        std::shared_ptr<ListenerControl> control;
        ListenErrorCallback onError;
        // Bumped by every new read, so a read overtaken by a later one is dropped.
        uint64_t generation = 0;
        bool loaded = false;
        int64_t sequence = 0;
        std::vector<StoreChange> waiting;
    };

    void ScheduleRead(uint64_t id, Entry& entry);
    void Read(uint64_t id, uint64_t generation);
    void Start(uint64_t id, uint64_t generation, QueryRead read);
    void Fail(uint64_t id, const DocDbError& error);
    void Remove(uint64_t id);
    static void ApplyChange(Entry& entry, const StoreChange& change);

    std::shared_ptr<DocumentStore> store_;
    Scheduler schedule_;
    std::mutex mutex_;
    uint64_t nextId_ = 1;
    std::map<uint64_t, Entry> entries_;
};

}  // namespace platform::detail
