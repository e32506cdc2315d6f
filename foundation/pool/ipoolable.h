#pragma once

// An object that a PoolManager prepares when it hands it out and resets when it comes back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // Called when the object is handed out.
    virtual void OnPrepare() = 0;
    // Called when the object is made and whenever it goes back to the pool.
    virtual void OnReturn() = 0;
};
