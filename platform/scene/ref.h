#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace platform {

// Base of everything a Ref can point at: owns the liveness flag that every Ref to it shares.
// The flag turns false when the object is destroyed (at the end of the frame for scene objects
// and components), so a Ref never hands out a dangling pointer. Main thread only.
class LiveObject {
public:
    LiveObject() = default;
    LiveObject(const LiveObject&) = delete;
    LiveObject& operator=(const LiveObject&) = delete;
    virtual ~LiveObject() { *alive_ = false; }

    bool IsAlive() const { return *alive_; }

protected:
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A weak handle to a scene object or component: reads as none once its target is destroyed.
// Copying is cheap (one shared flag); comparing two Refs compares what they read as now.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? Flag(target) : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.target_), alive_(other.alive_) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        target_ = nullptr;
        alive_.reset();
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class U>
    friend class Ref;

    static std::shared_ptr<const bool> Flag(const LiveObject* target) { return target->alive_; }

    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace platform
