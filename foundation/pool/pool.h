#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/pool/ipool_manager.h"
#include "foundation/pool/pool_handle.h"
#include "foundation/pool/scene_object_pool_rules.h"

// A pool with a creation and a return callback that tracks every object it made and which are in
// use. It grows by 1 while it has made at most MINIMUM_COUNT objects, then by INSTANTIATE_COUNT.
// Get neither activates nor places an object; the caller does. Main thread only.
template <PoolHandle T>
class Pool : public IPoolManager {
public:
    static constexpr int32_t MINIMUM_COUNT = 5;
    static constexpr int32_t INSTANTIATE_COUNT = 5;

    Pool(std::function<T()> createFunc, std::function<void(T)> returnFunc)
        : _createFunc(std::move(createFunc)), _returnFunc(std::move(returnFunc)) {}

    // A pool of copies of `templateObject` (empty scene objects when it is nullptr), each made
    // inactive under `poolParent` and put back there, inactive, when it is given back (see
    // SceneObjectPoolRules). The pool does not hold the template or the parent alive.
    static Pool DefaultPool(platform::SceneObject* templateObject, platform::SceneObject* poolParent)
        requires std::same_as<T, platform::SceneObject*>
    {
        return Pool(SceneObjectPoolRules::CopyOf(templateObject, poolParent), SceneObjectPoolRules::ParkUnder(poolParent));
    }

    T Get() {
        if (_idleInstances.empty()) {
            CreateInstances(static_cast<int32_t>(_allInstances.size()) > MINIMUM_COUNT ? INSTANTIATE_COUNT : 1);
        }
        T instance = _idleInstances.front();
        _idleInstances.pop_front();
        _usingInstances.insert(instance);
        return instance;
    }

    // An object this pool did not hand out, one already given back, or none is ignored, so the
    // return callback runs once per handing out.
    void Return(T instance) {
        if (_usingInstances.erase(instance) == 0) return;
        _idleInstances.push_back(instance);
        if (_returnFunc) _returnFunc(instance);
    }

    void ReturnAll() {
        std::vector<T> inUse(_usingInstances.begin(), _usingInstances.end());
        for (const T& instance : inUse) Return(instance);
    }

    void Reserve(int32_t count) {
        const auto idle = static_cast<int32_t>(_idleInstances.size());
        if (idle < count) CreateInstances(count - idle);
    }

    bool NeedReturn(const T& instance) const { return _usingInstances.contains(instance); }

    // Forgets every object without destroying or deactivating it; its owner disposes of it.
    void Clear() {
        _usingInstances.clear();
        _idleInstances.clear();
        _allInstances.clear();
    }

    std::any GetObject() override { return Get(); }
    void ReturnObject(const std::any& instance) override {
        const T* typed = std::any_cast<T>(&instance);
        Return(typed ? *typed : T{});
    }

private:
    void CreateInstances(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            T instance = _createFunc();
            _idleInstances.push_back(instance);
            _allInstances.push_back(instance);
        }
    }

    std::function<T()> _createFunc;
    std::function<void(T)> _returnFunc;
    std::deque<T> _idleInstances;
    std::unordered_set<T> _usingInstances;
    std::vector<T> _allInstances;
};
