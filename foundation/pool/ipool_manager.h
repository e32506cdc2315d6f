#pragma once

#include <any>

// A pool used without knowing its element class: objects travel as std::any holding the pool's
// handle type. (These are the pool's typed Get and Return under names of their own, since a class
// cannot overload on the result type.)
class IPoolManager {
public:
    virtual ~IPoolManager() = default;
    virtual std::any GetObject() = 0;
    // Passes the object on to the typed Return; anything that is not the pool's handle type is
    // passed on as none, which every pool ignores.
    virtual void ReturnObject(const std::any& instance) = 0;
};
