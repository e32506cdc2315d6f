#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/event_disp/event_handler.h"

namespace QARVO::EventDisp {

// The subscribers of one event, in dispatch order. Entries keep their insertion order; a removed
// entry frees its place, and the next subscriber added takes the most recently freed place first,
// then the one freed before it; only when none is free is a new one appended.
//
// A bus never changes a table while it walks it: changes asked for during a dispatch wait until
// the outermost dispatch has ended. Entries whose subscriber has been destroyed are skipped by the
// walk and dropped the next time something is added.
class SubscriberTable {
public:
    bool Contains(uint64_t serial) const { return slotOf_.contains(serial); }
    void Insert(uint64_t serial, std::weak_ptr<const uint64_t> liveness, std::unique_ptr<IEventHandler> handler);
    void Remove(uint64_t serial);

    // Calls each live subscriber's handler in order; a handler that throws ends the walk.
    void Dispatch(const EventPacket& packet) const;

private:
    struct Slot {
        uint64_t serial = 0;
        std::weak_ptr<const uint64_t> liveness;
        std::unique_ptr<IEventHandler> handler;
    };

    void DropDestroyedSubscribers();

    std::vector<Slot> slots_;
    std::vector<size_t> freeSlots_;
    std::unordered_map<uint64_t, size_t> slotOf_;
};

}  // namespace QARVO::EventDisp
