#include "platform/physics/physics_world.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collider_proxy.h"
#include "platform/physics/layer_sweep.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/trigger_receiver_2d.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world_placement.h"

namespace platform {
namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

std::pair<uint64_t, uint64_t> Ordered(uint64_t a, uint64_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

// Box2D's own test of two sensor shapes where they are placed. It takes a box before a circle; two
// shapes of one kind give the same answer either way round, as every step of its distance test only
// turns the signs of what it computes.
bool ShapesTouch(const ColliderProxy& a, const ColliderProxy& b) {
    const bool boxFirst = b.isBox && !a.isBox;
    const ColliderProxy& first = boxFirst ? b : a;
    const ColliderProxy& second = boxFirst ? a : b;
    return b2TestOverlap(&first.Shape(), 0, &second.Shape(), 0, first.transform, second.transform);
}

using Pairs = std::vector<std::pair<uint64_t, uint64_t>>;

// Calls `visit` for each pair of the sorted `first` missing from the sorted `second`, in order.
template <class Visit>
void ForEachOnlyInFirst(const Pairs& first, const Pairs& second, Visit visit) {
    auto other = second.begin();
    for (const auto& pair : first) {
        while (other != second.end() && *other < pair) ++other;
        if (other == second.end() || *other != pair) visit(pair);
    }
}

// Calls `visit` for each pair found in both sorted lists, in order.
template <class Visit>
void ForEachInBoth(const Pairs& first, const Pairs& second, Visit visit) {
    auto other = second.begin();
    for (const auto& pair : first) {
        while (other != second.end() && *other < pair) ++other;
        if (other != second.end() && *other == pair) visit(pair);
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : sweep_(std::make_unique<LayerSweep>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() { return GameLoop::Exists() ? &GameLoop::Current().GetPhysics() : nullptr; }

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.id_ != 0) return;
    collider.id_ = nextId_++;
    colliders_.push_back(&collider);
    colliderIds_.push_back(collider.id_);
    proxies_.push_back(std::make_unique<ColliderProxy>(collider, collider.Owner(), collider.id_));
    collider.proxy_ = proxies_.back().get();
    collider.shapeDirty_ = true;
}

void PhysicsWorld::EnableCollider(Collider2D& collider) {
    if (collider.proxy_ == nullptr) return;
    collider.proxy_->enabled = true;
    SyncCollider(collider);
}

void PhysicsWorld::DisableCollider(Collider2D& collider) {
    if (collider.proxy_ == nullptr) return;
    EndContactsOf(collider);
    collider.proxy_->enabled = false;
    sweep_->Unlist(*collider.proxy_);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.proxy_ == nullptr) return;
    EndContactsOf(collider);
    sweep_->Unlist(*collider.proxy_);
    std::erase_if(proxies_, [&](const std::unique_ptr<ColliderProxy>& proxy) { return proxy.get() == collider.proxy_; });
    collider.proxy_ = nullptr;
    std::erase(colliders_, &collider);
    std::erase(colliderIds_, collider.id_);
    ++removals_;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(bodies_, &body); }

void PhysicsWorld::Step(float deltaSeconds) {
    MoveBodies(deltaSeconds);
    if (layers_.Version() != filteredVersion_) {
        // The matrix changed: every shape is rebuilt, so all its pairs are judged again.
        filteredVersion_ = layers_.Version();
        for (Collider2D* collider : colliders_) collider->shapeDirty_ = true;
    }
    for (size_t i = 0; i < proxies_.size(); ++i) {
        PrefetchAhead(i);
        ColliderProxy* proxy = proxies_[i].get();
        if (!proxy->enabled) continue;
        Collider2D& collider = *proxy->collider;
        SyncCollider(collider);
        // Nothing of the hierarchy changes until the pairs are found below.
        collider.attachedBody_ = collider.AttachedBody();
        sweep_->List(*proxy, collider.filterLayer_);
    }
    sweep_->Sort();

    std::vector<std::pair<uint64_t, uint64_t>> now = FindTouching();
    std::vector<Delivery> deliveries;
    const auto add = [&deliveries](Phase phase) {
        return [&deliveries, phase](const std::pair<uint64_t, uint64_t>& pair) { deliveries.push_back({phase, pair.first, pair.second}); };
    };
    ForEachOnlyInFirst(touching_, now, add(Phase::Exit));
    ForEachOnlyInFirst(now, touching_, add(Phase::Enter));
    ForEachInBoth(now, touching_, add(Phase::Stay));
    // Pairs as they were keep the remembered counts, unless a rebuilt shape's layer changed what a
    // count by layer sees of them.
    const bool rebuilt = std::exchange(rebuiltSinceStep_, false);
    if (rebuilt || now != touching_) SetTouching(std::move(now));
    Deliver(deliveries);
}

// The colliders, their objects and the proxies are all over the heap, and the step reads a few
// values of each: asking for them some colliders ahead keeps the walk from waiting on memory.
void PhysicsWorld::PrefetchAhead(size_t index) const {
    constexpr size_t kProxiesAhead = 8;
    constexpr size_t kCollidersAhead = 4;
    if (index + kProxiesAhead < proxies_.size()) __builtin_prefetch(proxies_[index + kProxiesAhead].get());
    if (index + kCollidersAhead < proxies_.size()) {
        const ColliderProxy& ahead = *proxies_[index + kCollidersAhead];
        __builtin_prefetch(ahead.collider);
        __builtin_prefetch(&ahead.object->GetTransform());
    }
}

void PhysicsWorld::MoveBodies(float deltaSeconds) {
    // Placing an object calls nothing back, so the list cannot change under the walk.
    for (Rigidbody2D* body : bodies_) {
        const Vec2 velocity = body->LinearVelocity();
        if (velocity.x == 0 && velocity.y == 0) continue;
        Transform& transform = body->GetTransform();
        const Vector3 position = transform.Position();
        transform.SetPosition({position.x + velocity.x * deltaSeconds, position.y + velocity.y * deltaSeconds, position.z});
    }
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    const WorldPlacement placement = PlacementOf(collider.Owner());
    const Vector3 scale = placement.scale;
    bool rebuilt = false;
    if (collider.shapeDirty_ || scale.x != collider.builtScaleX_ || scale.y != collider.builtScaleY_ ||
        collider.Owner().Layer() != collider.filterLayer_) {
        RebuildShape(collider, scale.x, scale.y);
        rebuilt = true;
    }
    const Vector3 position = placement.position;
    const float angle = placement.rotation * kDegreesToRadians;
    const bool moved = proxy.transform.p.x != position.x || proxy.transform.p.y != position.y || proxy.angle != angle;
    if (moved) {
        proxy.transform.Set(b2Vec2(position.x, position.y), angle);
        proxy.angle = angle;
    }
    if (moved || rebuilt) proxy.UpdateBox();
}

void PhysicsWorld::RebuildShape(Collider2D& collider, float scaleX, float scaleY) {
    ColliderProxy& proxy = *collider.proxy_;
    const float sx = std::fabs(scaleX);
    const float sy = std::fabs(scaleY);
    const b2Vec2 offset(collider.offset_.x * scaleX, collider.offset_.y * scaleY);
    proxy.isBox = collider.shape_ == Collider2D::Shape::Box;
    if (proxy.isBox) {
        proxy.box.SetAsBox(std::max(collider.size_.x * sx / 2, kMinExtent), std::max(collider.size_.y * sy / 2, kMinExtent), offset, 0);
    } else {
        proxy.circle.m_radius = std::max(collider.radius_ * std::max(sx, sy), kMinExtent);
        proxy.circle.m_p = offset;
    }
    // Paired by this layer until the next rebuild; a new shape has all its pairs judged again.
    collider.filterLayer_ = collider.Owner().Layer();
    collider.shapeDirty_ = false;
    collider.builtScaleX_ = scaleX;
    collider.builtScaleY_ = scaleY;
    rebuiltSinceStep_ = true;
}

std::vector<std::pair<uint64_t, uint64_t>> PhysicsWorld::FindTouching() {
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    pairs.reserve(touching_.size() + 16);
    int tested = 0;
    sweep_->ForEachOverlap(layers_, [&](const ColliderProxy& a, const ColliderProxy& b) {
        ++tested;
        if (a.collider->attachedBody_ == b.collider->attachedBody_) return;
        if (ShapesTouch(a, b)) pairs.push_back(Ordered(a.id, b.id));
    });
    contactCount_ = tested;
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void PhysicsWorld::SetTouching(std::vector<std::pair<uint64_t, uint64_t>> pairs) {
    touching_ = std::move(pairs);
    // The pairs are sorted already; only their turned-round copies need sorting before the two merge.
    std::vector<std::pair<uint64_t, uint64_t>> turned;
    turned.reserve(touching_.size());
    for (const auto& [a, b] : touching_) turned.emplace_back(b, a);
    std::sort(turned.begin(), turned.end());
    partners_.resize(touching_.size() * 2);
    std::merge(touching_.begin(), touching_.end(), turned.begin(), turned.end(), partners_.begin());
    ++touchingVersion_;
}

void PhysicsWorld::EndContactsOf(Collider2D& collider) {
    std::vector<Delivery> ends;
    std::erase_if(touching_, [&](const std::pair<uint64_t, uint64_t>& pair) {
        if (pair.first != collider.id_ && pair.second != collider.id_) return false;
        ends.push_back({Phase::Exit, pair.first, pair.second});
        return true;
    });
    if (ends.empty()) return;
    std::erase_if(partners_, [&](const std::pair<uint64_t, uint64_t>& pair) { return pair.first == collider.id_ || pair.second == collider.id_; });
    ++touchingVersion_;
    if (delivering_ > 0) {
        pendingEnds_.insert(pendingEnds_.end(), ends.begin(), ends.end());
    } else {
        Deliver(ends);
    }
}

void PhysicsWorld::Deliver(const std::vector<Delivery>& deliveries) {
    if (shutdown_) return;
    ++delivering_;
    // The list agrees with the touching pairs as it comes; only a change since needs a look.
    const uint64_t listedVersion = touchingVersion_;
    for (const Delivery& delivery : deliveries) {
        // A pair ended since the list was made gets no further begin or stay.
        if (delivery.phase != Phase::Exit && touchingVersion_ != listedVersion && !IsTouching(delivery.a, delivery.b)) continue;
        Collider2D* a = Find(delivery.a);
        Collider2D* b = Find(delivery.b);
        if (a == nullptr || b == nullptr) continue;
        const uint64_t removalsBefore = removals_;
        DeliverOne(delivery.phase, *a, *b);
        if (removals_ == removalsBefore || (Find(delivery.b) == b && Find(delivery.a) == a)) DeliverOne(delivery.phase, *b, *a);
    }
    --delivering_;
    if (delivering_ == 0 && !pendingEnds_.empty()) {
        std::vector<Delivery> ends = std::move(pendingEnds_);
        pendingEnds_.clear();
        Deliver(ends);
    }
}

void PhysicsWorld::DeliverOne(Phase phase, Collider2D& self, Collider2D& other) {
    const SceneObject* otherObject = &other.Owner();
    // A copy, since a receiver may add or remove components of its object; on the stack for the usual few.
    const std::vector<TriggerReceiver2D*>& current = self.receivers_.Of(self.Owner());
    constexpr size_t kOnStack = 4;
    std::array<TriggerReceiver2D*, kOnStack> stackCopy{};
    std::vector<TriggerReceiver2D*> heapCopy;
    std::span<TriggerReceiver2D* const> receivers;
    if (current.size() <= kOnStack) {
        std::copy(current.begin(), current.end(), stackCopy.begin());
        receivers = std::span(stackCopy.data(), current.size());
    } else {
        heapCopy = current;
        receivers = heapCopy;
    }
    for (TriggerReceiver2D* receiver : receivers) {
        try {
            switch (phase) {
                case Phase::Exit: receiver->OnTriggerExit2D(otherObject); break;
                case Phase::Enter: receiver->OnTriggerEnter2D(otherObject); break;
                case Phase::Stay: receiver->OnTriggerStay2D(otherObject); break;
            }
        } catch (const std::exception& error) {
            Log::Error(std::string("A trigger contact failed: ") + error.what());
        } catch (...) {
            Log::Error("A trigger contact failed");
        }
    }
}

Collider2D* PhysicsWorld::Find(uint64_t id) const {
    const auto found = std::lower_bound(colliderIds_.begin(), colliderIds_.end(), id);
    return found != colliderIds_.end() && *found == id ? colliders_[static_cast<size_t>(found - colliderIds_.begin())] : nullptr;
}

int PhysicsWorld::TouchingCount(const Collider2D& collider, uint32_t layerMask) const {
    Collider2D::TouchingCountMemo& memo = collider.touchingCount_;
    if (memo.version == touchingVersion_ && memo.layerMask == layerMask) return memo.count;
    const auto first = std::lower_bound(partners_.begin(), partners_.end(), std::pair<uint64_t, uint64_t>{collider.id_, 0});
    int count = 0;
    for (auto pair = first; pair != partners_.end() && pair->first == collider.id_; ++pair) {
        const Collider2D* other = Find(pair->second);
        if (other != nullptr && (PhysicsLayers::Category(other->Owner().Layer()) & layerMask) != 0) ++count;
    }
    memo = {touchingVersion_, layerMask, count};
    return count;
}

bool PhysicsWorld::IsTouching(uint64_t a, uint64_t b) const { return std::binary_search(touching_.begin(), touching_.end(), std::pair{a, b}); }

int PhysicsWorld::Overlap(const Collider2D& collider, uint32_t layerMask, std::vector<Collider2D*>& results) {
    results.clear();
    if (collider.proxy_ == nullptr || !collider.proxy_->enabled) return 0;
    SyncCollider(const_cast<Collider2D&>(collider));
    const ColliderProxy& self = *collider.proxy_;
    const void* ownBody = collider.AttachedBody();
    // In id order, as the results are given.
    for (const std::unique_ptr<ColliderProxy>& proxy : proxies_) {
        const ColliderProxy& other = *proxy;
        if (&other == &self || !other.enabled) continue;
        Collider2D* candidate = other.collider;
        // A collider being switched off ends its contacts before it leaves the world; it no longer counts.
        if (!candidate->Simulated()) continue;
        if ((PhysicsLayers::Category(candidate->Owner().Layer()) & layerMask) == 0) continue;
        if (!b2TestOverlap(self.bounds, other.bounds)) continue;
        if (candidate->AttachedBody() == ownBody) continue;
        if (!b2TestOverlap(&self.Shape(), 0, &other.Shape(), 0, self.transform, other.transform)) continue;
        results.push_back(candidate);
    }
    return static_cast<int>(results.size());
}

}  // namespace platform
