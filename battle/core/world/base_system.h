#pragma once

#include <string>

#include "battle/core/world/isystem.h"

namespace platform {
class SceneObject;
}

namespace QARVO::Play::GSystem {

class ManualSystemGroup;

// Base of every battle system. The world adds each system once, calls every OnCreate (where a
// system looks up the others and keeps them), then every OnReady (where it may use what the others
// made in OnCreate), and then ticks it: per frame, or per fixed step when FixedUpdate() is true.
//
// A tick runs OnStartRunning once before the first OnUpdate after the system was (re-)enabled;
// while disabled, every tick calls OnStopRunning instead of OnUpdate.
//
// Lifetime: a system lives exactly as long as its world; Group() is valid for all of that time.
class BaseSystem : public ISystem {
public:
    // Whether the system runs; true once it has joined a world.
    bool Enabled = false;

    void Update(float deltaTime) final;

    // True for the systems ticked by the fixed step instead of the frame.
    virtual bool FixedUpdate() const { return false; }
    virtual int GetOrder() const { return 0; }

    void Init(ManualSystemGroup& group);
    void OnSystemsCreated() { OnCreate(); }
    void OnSystemsReady() { OnReady(); }

    ManualSystemGroup& Group() const { return *_group; }

protected:
    virtual void OnCreate() {}
    virtual void OnReady() {}
    virtual void OnStartRunning() {}
    virtual void OnStopRunning() {}
    virtual void OnUpdate(float /*dt*/) {}

    // A new, empty scene object of that name for the system's own objects (a pool root, say), in
    // the loaded scene, which is the world's scene while a battle runs; it goes with that scene.
    // Needs a running game loop.
    platform::SceneObject& CreateSceneObject(std::string name) const;

private:
    ManualSystemGroup* _group = nullptr;
    bool _previousEnabled = false;
};

}  // namespace QARVO::Play::GSystem
