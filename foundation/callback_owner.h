#pragma once

#include <memory>

#include "platform/scene/ref.h"

// What a delayed callback belongs to, so that a callback whose owner has gone (a battle left
// behind, a closed popup) is skipped instead of touching what is left of it. The owner is a scene
// object or component (gone once destroyed, at the end of the frame of its Destroy), or any object
// watched through a weak_ptr (gone once its last shared owner lets go). No owner: the callback
// always runs.
class CallbackOwner {
public:
    CallbackOwner() = default;
    CallbackOwner(platform::LiveObject& object) : object_(&object), watchesObject_(true) {}
    template <class T>
    CallbackOwner(std::weak_ptr<T> watched) : watched_(std::move(watched)), watchesPointer_(true) {}
    template <class T>
    CallbackOwner(const std::shared_ptr<T>& watched) : CallbackOwner(std::weak_ptr<T>(watched)) {}

    bool IsGone() const { return (watchesObject_ && !object_) || (watchesPointer_ && watched_.expired()); }

private:
    platform::Ref<platform::LiveObject> object_;
    std::weak_ptr<const void> watched_;
    bool watchesObject_ = false;
    bool watchesPointer_ = false;
};
