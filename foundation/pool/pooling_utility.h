#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>

#include "foundation/pool/ipool_manager.h"
#include "foundation/pool/ipoolable.h"
#include "foundation/pool/pool_helper.h"

// Pools for poolable classes known only at run time (the battle's generator classes). A class is
// registered once by whoever defines it; the pools made for it are safe-mode pools that hand their
// objects out, through IPoolManager, as std::shared_ptr<IPoolable>. Main thread only.
class PoolingUtility {
public:
    using Factory = std::function<std::unique_ptr<IPoolManager>()>;

    template <class T>
        requires std::derived_from<T, IPoolable> && std::default_initializable<T>
    static void Register() {
        Register(typeid(T), [] {
            return std::make_unique<PoolManager<std::shared_ptr<IPoolable>>>(
                [] { return std::shared_ptr<IPoolable>(PoolHelper<T>::CreateFunc()()); }, false);
        });
    }

    static bool IsRegistered(std::type_index type);

    // A new pool for the class; throws std::invalid_argument for a class never registered.
    static std::unique_ptr<IPoolManager> CreatePoolManagerDefault(std::type_index type);

private:
    static void Register(std::type_index type, Factory factory);
};
