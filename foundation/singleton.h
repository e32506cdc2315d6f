#pragma once

#include <memory>

#include "foundation/context/context_store.h"

// Base of the plain-object managers reached from anywhere (the event buses, the service registry,
// the locale manager, ...): the instance is the current game context's (see ContextStore), created on
// first access and dropped on Release, after which the next access creates a new, empty one. The
// context's end releases it. Main thread only; no lock.
//
// Lifetime: the reference that Instance() returns stays valid until Release() or the end of the context.
// Code that must keep the object through a Release (a dispatch under way, a caller that keeps it for
// later) holds Shared() instead.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        return QARVO::ContextStore::Current().GetOrMake<T>([] { return std::make_shared<T>(); }, &ReleaseAtContextEnd);
    }

    static std::shared_ptr<T> Shared() {
        Instance();
        return QARVO::ContextStore::Current().Shared<T>();
    }

    static bool IsInit() { return QARVO::ContextStore::Current().Has<T>(); }

    // Clears the recorded instance. When nothing else holds the object it is destroyed here, so
    // an override that clears its own resources does so before calling this, and nothing touches
    // the object after it.
    virtual void Release() { QARVO::ContextStore::Current().Forget<T>(); }

protected:
    Singleton() = default;

private:
    static void ReleaseAtContextEnd(QARVO::ContextStore& store) {
        if (store.Has<T>()) store.Get<T>().Release();
    }
};
