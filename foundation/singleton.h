#pragma once

#include <memory>

// Base of the plain-object managers reached from anywhere (the event buses, the service registry,
// the locale manager, ...): the instance is created on first access and dropped on Release, after
// which the next access creates a new, empty one. Main thread only; no lock.
//
// Lifetime: the reference that Instance() returns stays valid until Release(). Code that must keep
// the object through a Release (a dispatch under way, a caller that keeps it for later) holds
// Shared() instead.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        if (!_instance) _instance = std::make_shared<T>();
        return *_instance;
    }

    static std::shared_ptr<T> Shared() {
        Instance();
        return _instance;
    }

    static bool IsInit() { return _instance != nullptr; }

    // Clears the recorded instance. When nothing else holds the object it is destroyed here, so
    // an override that clears its own resources does so before calling this, and nothing touches
    // the object after it.
    virtual void Release() { _instance.reset(); }

protected:
    Singleton() = default;

private:
    inline static std::shared_ptr<T> _instance;
};
