/*
 * Takes each listener from a first read to live updates, with one mutex guarding all entries. Add
 * stores an entry and queues a read; Read fetches without the lock and hands the result to Start,
 * which fills the target and replays the reports OnStoreChange kept meanwhile. A failed read ends
 * in Fail, which drops the entry and passes the error to the main thread. Because the fetch runs
 * unlocked, the steps after it look the entry up again by id.
 */
#include "platform/docdb/listener_hub.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/async/main_thread.h"

namespace platform::detail {

ListenerHub::ListenerHub(std::shared_ptr<DocumentStore> store, Scheduler schedule)
    : store_(std::move(store)), schedule_(std::move(schedule)) {}

std::shared_ptr<ListenerControl> ListenerHub::Add(std::shared_ptr<ListenerTarget> target, ListenErrorCallback onError) {
    auto control = std::make_shared<ListenerControl>();
    std::lock_guard lock(mutex_);
    const uint64_t id = nextId_++;
    // Holds the hub weakly, so a handle that outlives the client does not keep the hub alive.
    control->detach = [hub = weak_from_this(), id] {
        if (auto alive = hub.lock()) alive->Remove(id);
    };
    auto& entry = entries_[id];
    entry.target = std::move(target);
    entry.control = control;
    entry.onError = std::move(onError);
    ScheduleRead(id, entry);
    return control;
}

// Called with the mutex held, so the scheduler must queue the task and not run it in place: Read
// takes the same mutex. If a resync raises the generation from 1 to 2, the task carrying 1 finds a
// mismatch and returns.
void ListenerHub::ScheduleRead(uint64_t id, Entry& entry) {
    entry.loaded = false;
    entry.waiting.clear();
    const uint64_t generation = ++entry.generation;
    schedule_([hub = weak_from_this(), id, generation] {
        if (auto alive = hub.lock()) alive->Read(id, generation);
    });
}

void ListenerHub::Read(uint64_t id, uint64_t generation) {
    std::shared_ptr<const ListenerTarget> target;
    {
        std::lock_guard lock(mutex_);
        const auto found = entries_.find(id);
        if (found == entries_.end() || found->second.generation != generation) return;
        target = found->second.target;
    }
    // Outside the lock, so change reports are not held up by the read; Read touches only the target's
    // fixed description, never the state that reports change.
    try {
        Start(id, generation, target->Read(*store_));
    } catch (const DocDbError& error) {
        Fail(id, error);
    } catch (const std::exception& error) {
        Fail(id, DocDbError(DocDbErrorCode::Internal, error.what()));
    }
}

void ListenerHub::Start(uint64_t id, uint64_t generation, QueryRead read) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found == entries_.end() || found->second.generation != generation) return;
    Entry& entry = found->second;
    entry.target->Reset(std::move(read.documents));
    entry.sequence = read.sequence;
    entry.loaded = true;
    entry.target->PostIfChanged(entry.control);
    for (const auto& change : entry.waiting) ApplyChange(entry, change);
    entry.waiting.clear();
}

void ListenerHub::ApplyChange(Entry& entry, const StoreChange& change) {
    // A read at sequence 7 already reflects reports 6 and 7, so of kept reports 6, 7 and 8 only 8
    // is applied.
    if (change.sequence <= entry.sequence) return;
    entry.sequence = change.sequence;
    for (const auto& document : change.documents) entry.target->Apply(document);
    entry.target->PostIfChanged(entry.control);
}

void ListenerHub::OnStoreChange(const StoreChange& change) {
    std::lock_guard lock(mutex_);
    for (auto& [id, entry] : entries_) {
        if (change.resync) {
            ScheduleRead(id, entry);
        } else if (!entry.loaded) {
            entry.waiting.push_back(change);
        } else {
            ApplyChange(entry, change);
        }
    }
}

void ListenerHub::Fail(uint64_t id, const DocDbError& error) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(id);
    if (found == entries_.end()) return;
    MainThread::Post([control = found->second.control, onError = std::move(found->second.onError), error] {
        // The exchange lets the error through only if neither Remove nor StopAll has cleared the
        // flag first.
        if (!control->active.exchange(false)) return;
        if (onError) {
            onError(error);
        } else {
            Log::Error(std::string("document listener stopped: ") + error.what());
        }
    });
    entries_.erase(found);
}

void ListenerHub::Remove(uint64_t id) {
    std::lock_guard lock(mutex_);
    entries_.erase(id);
}

void ListenerHub::StopAll() {
    std::lock_guard lock(mutex_);
    // Erasing alone would not stop deliveries already queued, which hold the control themselves.
    for (auto& [id, entry] : entries_) entry.control->active = false;
    entries_.clear();
}

}  // namespace platform::detail
