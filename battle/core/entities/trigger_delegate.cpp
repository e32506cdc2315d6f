#include "battle/core/entities/trigger_delegate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "battle/core/play_time/play_time_info.h"
#include "platform/scene/scene_object.h"

namespace {

// The bridges last found on other objects, by object, each with the components version of the object
// it was found at. A contact that stays asks every step for the same few objects; a version that still
// matches means the object's components, and so its bridge, are as they were when it was found.
class BridgeMemo {
public:
    const TriggerDelegate* BridgeOf(const platform::SceneObject& object) {
        Slot& slot = slots_[SlotOf(&object)];
        if (slot.object != &object || slot.version != object.ComponentsVersion()) {
            // The bridge type is final, so its exact type finds what GetComponent's cast would.
            slot = {&object, object.ComponentsVersion(), object.GetComponentOfExactType<TriggerDelegate>()};
        }
        return slot.bridge;
    }

private:
    static constexpr int kSlotBits = 10;
    static constexpr size_t kSlots = size_t{1} << kSlotBits;
    struct Slot {
        const platform::SceneObject* object = nullptr;
        uint64_t version = 0;
        const TriggerDelegate* bridge = nullptr;
    };

    static size_t SlotOf(const void* address) {
        // Fibonacci hashing spreads heap addresses, which share their low bits, over the slots.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(address) * 11400714819323198485ull) >> (64 - kSlotBits));
    }

    std::array<Slot, kSlots> slots_{};
};

// Main thread only, as contacts are.
BridgeMemo& Bridges() {
    static BridgeMemo memo;
    return memo;
}

}  // namespace

void TriggerDelegate::Init(Owner* owner, ContactEvent enterEvent, ContactEvent stayEvent, ContactEvent exitEvent,
                           std::weak_ptr<const void> world) {
    _owner = owner;
    _bound = !world.expired();
    _world = std::move(world);
    _enterEvent = std::move(enterEvent);
    _stayEvent = std::move(stayEvent);
    _exitEvent = std::move(exitEvent);
}

void TriggerDelegate::OnTriggerEnter2D(const platform::SceneObject* other) {
    if (_enterEvent && !PlayTimeInfo::StopTime) _enterEvent(GetOwner(), OtherOwner(other));
}

void TriggerDelegate::OnTriggerStay2D(const platform::SceneObject* other) {
    if (_stayEvent && !PlayTimeInfo::StopTime) _stayEvent(GetOwner(), OtherOwner(other));
}

void TriggerDelegate::OnTriggerExit2D(const platform::SceneObject* other) {
    if (_exitEvent) _exitEvent(GetOwner(), OtherOwner(other));
}

TriggerDelegate::Owner* TriggerDelegate::OtherOwner(const platform::SceneObject* other) const {
    if (other == nullptr) return nullptr;
    const TriggerDelegate* bridge = Bridges().BridgeOf(*other);
    return bridge != nullptr ? bridge->GetOwner() : nullptr;
}
