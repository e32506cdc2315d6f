#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/physics_layers.h"

namespace platform {

class Collider2D;
struct ColliderProxy;
class LayerSweep;
class Rigidbody2D;
class SceneObject;

// The trigger physics of one game loop, on Box2D's shapes and shape tests. Each fixed step (Step)
// moves every body by its velocity, places every collider where its object now is, finds the pairs
// whose boxes overlap on layers that touch (LayerSweep), tests their shapes, and then delivers the
// changes: ends, then begins, then stays (every step while touching), each list in the order of the
// pair's collider ids (registration order), first to the lower id's object, then to the other's.
// Deliveries happen after the step, on a snapshot, and a collider disabled during a delivery has its
// ends delivered right after.
//
// Only colliders whose layers touch in the matrix are paired. A collider whose object changed layer,
// or every collider after a matrix change, has its shape rebuilt at the next step, so its pairs begin
// and end there.
//
// Lifetime: owned by the GameLoop and outlives every scene object; colliders and bodies register
// themselves through their lifecycle hooks. Main thread only.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current GameLoop's world; nullptr without a loop.
    static PhysicsWorld* Current();

    PhysicsLayers& Layers() { return layers_; }
    const PhysicsLayers& Layers() const { return layers_; }

    void Step(float deltaSeconds);
    // From here on nothing is delivered: the loop's objects are being torn down.
    void Shutdown() { shutdown_ = true; }

    // Fills `results` (emptied first) with the simulated colliders on a layer of `layerMask` that touch
    // `collider` where the objects are now, in id order; answers how many.
    int Overlap(const Collider2D& collider, uint32_t layerMask, std::vector<Collider2D*>& results);
    // How many colliders on a layer of `layerMask` touch `collider`: its pairs of the last step, less
    // those ended since. Counted once while the pairs stay as they are, however often it is asked.
    int TouchingCount(const Collider2D& collider, uint32_t layerMask) const;
    // The pairs touching after the last step, each as (lower id, higher id).
    const std::vector<std::pair<uint64_t, uint64_t>>& TouchingPairs() const { return touching_; }
    // The pairs the last step tested, touching or only close; pairs of layers that never touch are
    // never among them.
    int ContactCount() const { return contactCount_; }

    // Registration hooks of the components.
    void AddCollider(Collider2D& collider);
    void EnableCollider(Collider2D& collider);
    void DisableCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);

private:
    enum class Phase { Exit, Enter, Stay };
    struct Delivery {
        Phase phase;
        uint64_t a;
        uint64_t b;
    };

    void MoveBodies(float deltaSeconds);
    void PrefetchAhead(size_t index) const;
    void SyncCollider(Collider2D& collider);
    void RebuildShape(Collider2D& collider, float scaleX, float scaleY);
    std::vector<std::pair<uint64_t, uint64_t>> FindTouching();
    void SetTouching(std::vector<std::pair<uint64_t, uint64_t>> pairs);
    void EndContactsOf(Collider2D& collider);
    void Deliver(const std::vector<Delivery>& deliveries);
    void DeliverOne(Phase phase, Collider2D& self, Collider2D& other);
    Collider2D* Find(uint64_t id) const;
    bool IsTouching(uint64_t a, uint64_t b) const;

    PhysicsLayers layers_;
    // The matrix version the shapes were last built for.
    uint64_t filteredVersion_ = 0;
    uint64_t nextId_ = 1;
    // Registered colliders in id order, so syncing follows one fixed order, their ids beside them for
    // lookups, and what the world keeps of each.
    std::vector<Collider2D*> colliders_;
    std::vector<uint64_t> colliderIds_;
    std::vector<std::unique_ptr<ColliderProxy>> proxies_;
    std::unique_ptr<LayerSweep> sweep_;
    int contactCount_ = 0;
    // Whether a shape was rebuilt since the last step, which may change what a count by layer sees of
    // the pairs even while they stay.
    bool rebuiltSinceStep_ = false;
    // Counts removals, so a delivery knows when the colliders it found may have gone.
    uint64_t removals_ = 0;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<std::pair<uint64_t, uint64_t>> touching_;
    // Every pair of touching_ both ways round, sorted, so the partners of a collider are one range.
    std::vector<std::pair<uint64_t, uint64_t>> partners_;
    // Moves on whenever touching_ may have changed; a collider's remembered count holds while it stays.
    uint64_t touchingVersion_ = 1;
    std::vector<Delivery> pendingEnds_;
    int delivering_ = 0;
    bool shutdown_ = false;
};

}  // namespace platform
