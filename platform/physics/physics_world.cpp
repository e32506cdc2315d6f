#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/layer_contact_filter.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/touching_contacts.h"
#include "platform/physics/trigger_receiver_2d.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

constexpr float kMinExtent = 1e-4f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

std::pair<uint64_t, uint64_t> Ordered(uint64_t a, uint64_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

// The broad phase and the shape tests of a Box2D step, without the rest: no body has mass or velocity
// in Box2D's eyes (bodies move by placement), so its solver would move nothing and only spend time, an
// island per body. Pairs whose bounds newly overlap become contacts, and every contact is tested again.
// Box2D hands its contact manager out read-only; the world is ours and not const.
void FindAndTestContacts(b2World& world) {
    auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
}

// Placing a body moves its box in Box2D's tree without its motion, so a walking collider leaves the
// margin around its box every few steps and is taken out of the tree and put back. A box about to
// leave is moved first as Box2D's solver moves one, with a displacement, so that the new box reaches
// ahead along the walk and the walk stays inside it several times longer. Box2D stretches a box by
// four times the displacement given, here four steps' worth and at most three margins, so that with
// its own margin the box stays within the five margins that the placement's check keeps without
// rebuilding. Which pairs touch is decided by the shape tests alone; the boxes only decide which pairs
// are tested.
void MoveBoxAhead(b2World& world, const b2Fixture& fixture, b2Vec2 displacement) {
    constexpr float kStepsAhead = 4;
    constexpr float kMostAhead = 0.75f * b2_aabbExtension;
    if (std::fabs(displacement.x) >= b2_aabbExtension || std::fabs(displacement.y) >= b2_aabbExtension) return;
    // A fixture's proxy begins with its box, which is all Box2D hands out of it; a placed collider's
    // body is enabled, so its one proxy is in the tree.
    const auto& proxy = reinterpret_cast<const b2FixtureProxy&>(fixture.GetAABB(0));
    if (proxy.proxyId == b2BroadPhase::e_nullProxy) return;
    auto& broadPhase = const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
    const b2AABB next{proxy.aabb.lowerBound + displacement, proxy.aabb.upperBound + displacement};
    if (broadPhase.GetFatAABB(proxy.proxyId).Contains(next)) return;
    const b2Vec2 ahead(std::clamp(displacement.x * kStepsAhead, -kMostAhead, kMostAhead),
                       std::clamp(displacement.y * kStepsAhead, -kMostAhead, kMostAhead));
    broadPhase.MoveProxy(proxy.proxyId, next, ahead);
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

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<LayerContactFilter>(layers_)),
      contacts_(std::make_unique<TouchingContacts>()),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world_->SetAllowSleeping(false);
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() { return GameLoop::Exists() ? &GameLoop::Current().GetPhysics() : nullptr; }

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.id_ != 0) return;
    collider.id_ = nextId_++;
    colliders_.push_back(&collider);
    colliderIds_.push_back(collider.id_);
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.gravityScale = 0;
    definition.fixedRotation = true;
    definition.allowSleep = false;
    definition.enabled = false;
    collider.body_ = world_->CreateBody(&definition);
    collider.shapeDirty_ = true;
}

void PhysicsWorld::EnableCollider(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    collider.body_->SetEnabled(true);
    SyncCollider(collider);
}

void PhysicsWorld::DisableCollider(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    EndContactsOf(collider);
    collider.body_->SetEnabled(false);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.body_ == nullptr) return;
    EndContactsOf(collider);
    world_->DestroyBody(collider.body_);
    collider.body_ = nullptr;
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
        // The matrix changed: every fixture is rebuilt, so Box2D judges all its pairs again.
        filteredVersion_ = layers_.Version();
        for (Collider2D* collider : colliders_) collider->shapeDirty_ = true;
    }
    for (Collider2D* collider : colliders_) {
        if (!collider->body_->IsEnabled()) continue;
        SyncCollider(*collider);
        // Nothing of the hierarchy changes until the pairs are collected below.
        collider->attachedBody_ = collider->AttachedBody();
    }
    FindAndTestContacts(*world_);

    std::vector<std::pair<uint64_t, uint64_t>> now = CollectTouching();
    std::vector<Delivery> deliveries;
    const auto add = [&deliveries](Phase phase) {
        return [&deliveries, phase](const std::pair<uint64_t, uint64_t>& pair) { deliveries.push_back({phase, pair.first, pair.second}); };
    };
    ForEachOnlyInFirst(touching_, now, add(Phase::Exit));
    ForEachOnlyInFirst(now, touching_, add(Phase::Enter));
    ForEachInBoth(now, touching_, add(Phase::Stay));
    // Pairs as they were keep the remembered counts. Box2D reports every begin and end, also those of
    // a fixture rebuilt for a new layer, which a count filters by.
    const bool contactsChanged = contacts_->TakeChanged();
    if (contactsChanged || now != touching_) SetTouching(std::move(now));
    Deliver(deliveries);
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
    const Transform& transform = collider.GetTransform();
    const Vector3 scale = transform.LossyScale();
    if (collider.shapeDirty_ || scale.x != collider.builtScaleX_ || scale.y != collider.builtScaleY_ ||
        collider.Owner().Layer() != collider.filterLayer_) {
        RebuildFixture(collider, scale.x, scale.y);
    }
    const Vector3 position = transform.Position();
    const b2Transform& current = collider.body_->GetTransform();
    const float angle = transform.Rotation() * kDegreesToRadians;
    if (current.p.x != position.x || current.p.y != position.y || collider.body_->GetAngle() != angle) {
        const b2Vec2 to(position.x, position.y);
        if (const b2Fixture* fixture = collider.body_->GetFixtureList()) MoveBoxAhead(*world_, *fixture, to - current.p);
        collider.body_->SetTransform(to, angle);
    }
}

void PhysicsWorld::RebuildFixture(Collider2D& collider, float scaleX, float scaleY) {
    b2Body& body = *collider.body_;
    if (b2Fixture* old = body.GetFixtureList()) body.DestroyFixture(old);
    const float sx = std::fabs(scaleX);
    const float sy = std::fabs(scaleY);
    const b2Vec2 offset(collider.offset_.x * scaleX, collider.offset_.y * scaleY);
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (collider.shape_ == Collider2D::Shape::Circle) {
        circle.m_radius = std::max(collider.radius_ * std::max(sx, sy), kMinExtent);
        circle.m_p = offset;
        definition.shape = &circle;
    } else {
        box.SetAsBox(std::max(collider.size_.x * sx / 2, kMinExtent), std::max(collider.size_.y * sy / 2, kMinExtent), offset, 0);
        definition.shape = &box;
    }
    definition.isSensor = true;
    definition.density = 0;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    // Judged by the layer contact filter with this layer; a new fixture has all its pairs judged again.
    collider.filterLayer_ = collider.Owner().Layer();
    body.CreateFixture(&definition);
    collider.shapeDirty_ = false;
    collider.builtScaleX_ = scaleX;
    collider.builtScaleY_ = scaleY;
}

std::vector<std::pair<uint64_t, uint64_t>> PhysicsWorld::CollectTouching() const {
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    pairs.reserve(contacts_->Contacts().size());
    // Only pairs of layers that collide ever became contacts (the layer contact filter).
    for (b2Contact* contact : contacts_->Contacts()) {
        const Collider2D* a = ColliderOf(contact->GetFixtureA());
        const Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a->attachedBody_ == b->attachedBody_) continue;
        pairs.push_back(Ordered(a->id_, b->id_));
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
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

int PhysicsWorld::ContactCount() const { return world_->GetContactCount(); }

bool PhysicsWorld::IsTouching(uint64_t a, uint64_t b) const { return std::binary_search(touching_.begin(), touching_.end(), std::pair{a, b}); }

int PhysicsWorld::Overlap(const Collider2D& collider, uint32_t layerMask, std::vector<Collider2D*>& results) {
    results.clear();
    if (collider.body_ == nullptr || !collider.body_->IsEnabled()) return 0;
    SyncCollider(const_cast<Collider2D&>(collider));
    const b2Fixture* fixture = collider.body_->GetFixtureList();
    if (fixture == nullptr) return 0;
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, collider.body_->GetTransform(), 0);
    struct Query final : b2QueryCallback {
        const b2Fixture* self;
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* candidate) override {
            if (candidate != self) found.push_back(candidate);
            return true;
        }
    } query;
    query.self = fixture;
    world_->QueryAABB(&query, box);
    const void* ownBody = collider.AttachedBody();
    for (b2Fixture* candidate : query.found) {
        Collider2D* other = ColliderOf(candidate);
        // A collider being switched off ends its contacts before its body goes; it no longer counts.
        if (!other->Simulated()) continue;
        if ((PhysicsLayers::Category(other->Owner().Layer()) & layerMask) == 0) continue;
        if (other->AttachedBody() == ownBody) continue;
        if (!b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, collider.body_->GetTransform(), candidate->GetBody()->GetTransform())) continue;
        results.push_back(other);
    }
    std::sort(results.begin(), results.end(), [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
    return static_cast<int>(results.size());
}

}  // namespace platform
