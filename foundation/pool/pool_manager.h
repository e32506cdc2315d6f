#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_set>
#include <utility>

#include "foundation/pool/ipool_manager.h"
#include "foundation/pool/pool_handle.h"

// A pool of poolable objects: each is reset (OnReturn) when it is made and whenever it comes back,
// and prepared (OnPrepare) when it is handed out. It grows by half of what it has made (at least
// 1; 2 at first). In safe mode it tracks the objects in use and ignores returns of any other; in
// unsafe mode it trusts its callers: each object must come back once, and only to its own pool.
// Main thread only.
template <PoolableHandle T>
class PoolManager : public IPoolManager {
public:
    PoolManager(std::function<T()> createFunc, bool unsafeMode) : _createFunc(std::move(createFunc)), _unsafeMode(unsafeMode) {
        if (!_unsafeMode) _usingInstances.emplace();
    }

    T Get() {
        if (_idleInstances.empty()) CreateInstances(AllInstanceCount == 0 ? 2 : std::max(1, AllInstanceCount / 2));
        T instance = _idleInstances.front();
        _idleInstances.pop_front();
        instance->OnPrepare();
        if (_usingInstances) _usingInstances->insert(instance);
        return instance;
    }

    void Return(T instance) {
        if (!instance) return;
        if (_usingInstances && _usingInstances->erase(instance) == 0) return;
        instance->OnReturn();
        _idleInstances.push_back(instance);
    }

    void Reserve(int32_t count) {
        const auto idle = static_cast<int32_t>(_idleInstances.size());
        if (idle < count) CreateInstances(count - idle);
    }

    bool NeedReturn(const T& instance) const { return !_usingInstances || _usingInstances->contains(instance); }

    std::any GetObject() override { return Get(); }
    void ReturnObject(const std::any& instance) override {
        const T* typed = std::any_cast<T>(&instance);
        Return(typed ? *typed : T{});
    }

    // Objects made so far.
    int32_t AllInstanceCount = 0;

private:
    void CreateInstances(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            T instance = _createFunc();
            instance->OnReturn();
            _idleInstances.push_back(instance);
            ++AllInstanceCount;
        }
    }

    std::function<T()> _createFunc;
    bool _unsafeMode;
    std::deque<T> _idleInstances;
    std::optional<std::unordered_set<T>> _usingInstances;
};
