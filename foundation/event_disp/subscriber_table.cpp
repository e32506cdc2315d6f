/*
 * Keeps one event's handlers in indexed slots, with a map from serial to index and a stack of
 * freed indices that change together. Adding first sweeps out entries whose subscriber has died,
 * so their places can be reused at once, while dispatch just passes over them.
 */
#include "foundation/event_disp/subscriber_table.h"

#include <utility>

namespace QARVO::EventDisp {

void SubscriberTable::Insert(uint64_t serial, std::weak_ptr<const uint64_t> liveness,
                             std::unique_ptr<IEventHandler> handler) {
    DropDestroyedSubscribers();
    size_t index = slots_.size();
    if (freeSlots_.empty()) {
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[index] = Slot{serial, std::move(liveness), std::move(handler)};
    slotOf_.emplace(serial, index);
}

void SubscriberTable::Remove(uint64_t serial) {
    auto found = slotOf_.find(serial);
    if (found == slotOf_.end()) return;
    // Emptied in place, not erased, so the other indices in slotOf_ stay right and the sweep below
    // can call this while iterating.
    slots_[found->second] = Slot{};
    freeSlots_.push_back(found->second);
    slotOf_.erase(found);
}

void SubscriberTable::Dispatch(const EventPacket& packet) const {
    for (const Slot& slot : slots_) {
        if (!slot.handler || slot.liveness.expired()) continue;
        slot.handler->Handle(packet);
    }
}

void SubscriberTable::DropDestroyedSubscribers() {
    for (const Slot& slot : slots_) {
        if (slot.handler && slot.liveness.expired()) Remove(slot.serial);
    }
}

}  // namespace QARVO::EventDisp
