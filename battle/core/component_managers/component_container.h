#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace QARVO::Play::GSystem {

// The components of one kind, each under its entity and under the entity's serial.
//
// Walks visit the components in slot order: a new component takes the slot freed last, else a new
// one at the end, so the order follows from the order of adds and removes alone and replays exactly.
// Adding or removing while a walk runs makes the walk throw std::logic_error at its next step.
//
// Lifetime: the entities are borrowed (an entity is removed before it goes); the pointers Get hands
// out are valid until the component is removed.
template <class TComponent, class THasComponent>
class ComponentContainer {
public:
    // Throws std::invalid_argument for an entity or a serial already present (a duplicate key).
    void Add(THasComponent& entity, std::shared_ptr<TComponent> component) {
        const int32_t serial = entity.Serial();
        if (byEntity_.contains(&entity)) throw std::invalid_argument("the entity already has this component");
        if (bySerial_.contains(serial)) throw std::invalid_argument("serial " + std::to_string(serial) + " already has this component");
        size_t slot = slots_.size();
        if (freeSlots_.empty()) {
            slots_.emplace_back();
        } else {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        }
        slots_[slot] = Entry{&entity, serial, std::move(component)};
        byEntity_.emplace(&entity, slot);
        bySerial_.emplace(serial, slot);
        ++version_;
    }

    // Takes out the entity's component and the entry of the serial it was added under, and hands
    // the component back; nullptr when the entity had none.
    std::shared_ptr<TComponent> Remove(const THasComponent& entity) {
        auto found = byEntity_.find(&entity);
        if (found == byEntity_.end()) return nullptr;
        const size_t slot = found->second;
        byEntity_.erase(found);
        bySerial_.erase(slots_[slot]->serial);
        std::shared_ptr<TComponent> component = std::move(slots_[slot]->component);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        ++version_;
        return component;
    }

    TComponent* Get(const THasComponent& entity) const { return At(byEntity_, &entity); }
    TComponent* Get(int32_t serial) const { return At(bySerial_, serial); }
    size_t Count() const { return byEntity_.size(); }

    // Calls visit(entity, component) for each component in slot order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        const uint64_t walked = version_;
        for (size_t slot = 0; slot < slots_.size(); ++slot) {
            if (version_ != walked) throw std::logic_error("a component container changed during a walk over it");
            if (const auto& entry = slots_[slot]) visit(*entry->entity, *entry->component);
        }
        if (version_ != walked) throw std::logic_error("a component container changed during a walk over it");
    }

private:
    struct Entry {
        THasComponent* entity;
        int32_t serial;
        std::shared_ptr<TComponent> component;
    };

    template <class Index, class Key>
    TComponent* At(const Index& index, const Key& key) const {
        auto found = index.find(key);
        return found == index.end() ? nullptr : slots_[found->second]->component.get();
    }

    std::vector<std::optional<Entry>> slots_;
    std::vector<size_t> freeSlots_;
    std::unordered_map<const THasComponent*, size_t> byEntity_;
    std::unordered_map<int32_t, size_t> bySerial_;
    uint64_t version_ = 0;
};

}  // namespace QARVO::Play::GSystem
