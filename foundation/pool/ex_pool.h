#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/pool/pool_handle.h"
#include "foundation/pool/scene_object_pool_rules.h"

namespace QARVO::Utill::Lib {

// A list-based pool whose objects are made with the pool's identifier and can be looked up among
// those handed out. It grows by 1 while it holds at most MINIMUM_COUNT objects, then by
// INSTANTIATE_COUNT. Nothing runs on return: a returned scene object stays active. Main thread only.
template <PoolHandle T>
class ExPool {
public:
    static constexpr int32_t MINIMUM_COUNT = 5;
    static constexpr int32_t INSTANTIATE_COUNT = 5;

    ExPool(int32_t id, std::function<T(int32_t)> callback_CreateFunc)
        : onCreateFunc(std::move(callback_CreateFunc)), id_(id) {}

    // A pool with identifier 0 of copies of `templateObject` (empty scene objects when it is
    // nullptr), each made inactive under `poolParent` (see SceneObjectPoolRules). As with every
    // ExPool, nothing runs when one is given back.
    static ExPool DefaultPool(platform::SceneObject* templateObject, platform::SceneObject* poolParent)
        requires std::same_as<T, platform::SceneObject*>
    {
        return ExPool(0, [copy = SceneObjectPoolRules::CopyOf(templateObject, poolParent)](int32_t) { return copy(); });
    }

    int32_t ID() const { return id_; }
    int32_t Count() const { return static_cast<int32_t>(idleItemList.size() + popedItemList.size()); }

    void Reserve(int32_t count) {
        const auto idle = static_cast<int32_t>(idleItemList.size());
        if (idle < count) CreateItem(count - idle);
    }

    void CreateItem(int32_t count) {
        for (int32_t i = 0; i < count; ++i) idleItemList.push_back(onCreateFunc(id_));
    }

    T Get() {
        if (idleItemList.empty()) CreateItem(Count() <= MINIMUM_COUNT ? 1 : INSTANTIATE_COUNT);
        T item = idleItemList.front();
        idleItemList.erase(idleItemList.begin());
        popedItemList.push_back(item);
        return item;
    }

    // The position of the first handed-out object that satisfies `match`, and that object; -1 and
    // none when there is none.
    int32_t Find(const std::function<bool(const T&)>& match, T& item) const {
        for (size_t index = 0; index < popedItemList.size(); ++index) {
            if (match(popedItemList[index])) {
                item = popedItemList[index];
                return static_cast<int32_t>(index);
            }
        }
        item = T{};
        return -1;
    }

    // Moves the handed-out object at `index` back to the idle list; -1 moves nothing. Any other
    // index that names no handed-out object throws std::out_of_range.
    bool Return(int32_t index) {
        if (index == -1) return false;
        if (index < 0 || static_cast<size_t>(index) >= popedItemList.size()) {
            throw std::out_of_range("ExPool::Return: no handed-out object at " + std::to_string(index));
        }
        idleItemList.push_back(popedItemList[static_cast<size_t>(index)]);
        popedItemList.erase(popedItemList.begin() + index);
        return true;
    }

    bool Return(const std::function<bool(const T&)>& match) {
        T item{};
        return Return(Find(match, item));
    }

    void ReturnAll() {
        idleItemList.insert(idleItemList.end(), popedItemList.begin(), popedItemList.end());
        popedItemList.clear();
    }

private:
    std::function<T(int32_t)> onCreateFunc;
    std::vector<T> idleItemList;
    std::vector<T> popedItemList;
    int32_t id_;
};

}  // namespace QARVO::Utill::Lib
