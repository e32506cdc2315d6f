#pragma once

#include <concepts>
#include <functional>

// How a pool refers to its objects: a raw pointer for objects owned elsewhere (scene objects and
// components, owned by their scene), a std::shared_ptr for objects that the pool and its users
// share. A null handle is none. Pools never destroy what they hold; they only drop their handles.
template <class T>
concept PoolHandle = std::copyable<T> && std::equality_comparable<T> && requires(const T& handle) {
    { static_cast<bool>(handle) };
    { std::hash<T>{}(handle) } -> std::convertible_to<size_t>;
};

// A handle to an object that implements IPoolable's prepare and return hooks.
template <class T>
concept PoolableHandle = PoolHandle<T> && requires(const T& handle) {
    handle->OnPrepare();
    handle->OnReturn();
};
