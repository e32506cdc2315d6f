#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "foundation/pool/ipoolable.h"
#include "foundation/pool/pool_manager.h"

// Makes safe-mode pools of a poolable class whose objects are made with its constructor without
// arguments; the creation callback is made once per class and shared by its pools.
template <class T>
    requires std::derived_from<T, IPoolable> && std::default_initializable<T>
class PoolHelper {
public:
    static std::unique_ptr<PoolManager<std::shared_ptr<T>>> CreatePoolManager() {
        return std::make_unique<PoolManager<std::shared_ptr<T>>>(CreateFunc(), false);
    }

    static const std::function<std::shared_ptr<T>()>& CreateFunc() {
        static const std::function<std::shared_ptr<T>()> create = [] { return std::make_shared<T>(); };
        return create;
    }
};
