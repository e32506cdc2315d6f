#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "foundation/pool/pool_handle.h"

// A minimal queue of UI elements, with no hooks and no tracking: it grows by half of what it has
// made (at least 1; 2 at first) and takes back whatever it is given except none. Callers return
// each element once. Main thread only.
template <PoolHandle T>
class UIPoolManager {
public:
    explicit UIPoolManager(std::function<T()> createFunc) : createFunc(std::move(createFunc)) {}

    T Get() {
        if (pool.empty()) CreateInstances(count == 0 ? 2 : std::max(1, count / 2));
        T instance = pool.front();
        pool.pop_front();
        return instance;
    }

    void Reserve(int32_t reserveCount) {
        const auto idle = static_cast<int32_t>(pool.size());
        if (idle < reserveCount) CreateInstances(reserveCount - idle);
    }

    void Return(T instance) {
        if (instance) pool.push_back(instance);
    }

private:
    void CreateInstances(int32_t makeCount) {
        for (int32_t i = 0; i < makeCount; ++i) {
            pool.push_back(createFunc());
            ++count;
        }
    }

    std::function<T()> createFunc;
    std::deque<T> pool;
    int32_t count = 0;
};
