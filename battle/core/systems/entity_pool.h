#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/pool/ipoolable.h"

namespace QARVO::Play::GSystem {

// The pool of one entity kind of a battle system. It owns every entity it made, so an entity handed
// out stays a valid object until the world goes; it does not track which are in use, so a caller
// that returns one twice gets it back twice.
template <class T>
class EntityPool {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    // Needs T complete where it is used: systems that hold a pool define their constructor and
    // destructor beside their entity types.
    EntityPool() : _factory([] { return std::make_unique<T>(); }) {}
    explicit EntityPool(Factory factory) : _factory(std::move(factory)) {}

    // An idle entity (or a new one), prepared.
    T& Get() {
        T* entity = nullptr;
        if (_idle.empty()) {
            _all.push_back(_factory());
            entity = _all.back().get();
        } else {
            entity = _idle.back();
            _idle.pop_back();
        }
        entity->OnPrepare();
        return *entity;
    }
    // Clears the entity and keeps it for the next Get.
    void Return(T& entity) {
        entity.OnReturn();
        _idle.push_back(&entity);
    }

    size_t Count() const { return _all.size(); }
    size_t IdleCount() const { return _idle.size(); }

private:
    Factory _factory;
    std::vector<std::unique_ptr<T>> _all;
    std::vector<T*> _idle;
};

}  // namespace QARVO::Play::GSystem
