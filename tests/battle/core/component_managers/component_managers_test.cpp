/*
 * Checks how components are filed per entity and how the systems built on that filing hand them
 * out. A container finds a component by its entity or by the entity's serial and walks its slots
 * in order. A component system creates components itself and, through the general manager
 * interface, checks entity and component types at run time. The pooling system also gives removed
 * components to later entities, which the counting hooks make visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/component_managers/component_container.h"
#include "battle/core/component_managers/component_system.h"
#include "battle/core/component_managers/pooling_component_system.h"
#include "battle/core/components/component_markers.h"
#include "battle/support/entity_stubs.h"
#include "foundation/pool/ipoolable.h"

namespace {

using QARVO::Play::Components::HasMoveComponent;
using QARVO::Play::Components::HasStatusComponent;
using QARVO::Play::Entities::IEntity;
using QARVO::Play::GSystem::ComponentContainer;
using QARVO::Play::GSystem::ComponentSystem;
using QARVO::Play::GSystem::IComponent;
using QARVO::Play::GSystem::IComponentManager;
using QARVO::Play::GSystem::PoolingComponentSystem;

class Mover : public HasMoveComponent, public NoSceneObject {
public:
    explicit Mover(int32_t serial) : serial_(serial) {}
    int32_t Serial() const override { return serial_; }
    const MoveInfo* GetMoveInfo() const override { return nullptr; }
    // Lets a test change the serial after the entity was added, to show which serial the container
    // goes by.
    void SetSerial(int32_t serial) { serial_ = serial; }

private:
    int32_t serial_;
};

// Lacks the move marker, so a system bound to that marker must turn it away.
class Statue : public HasStatusComponent {
public:
    int32_t Serial() const override { return 9; }
    void InitStatusComponent(StatusComponent&) override {}
};

class Tag : public IComponent {
public:
    int value = 0;
};

// Counts its pool hooks so the pool's handling shows.
class Pooled : public IComponent, public IPoolable {
public:
    void OnPrepare() override { ++prepared; }
    void OnReturn() override { ++returned; }
    int prepared = 0;
    int returned = 0;
};

using Container = ComponentContainer<Tag, HasMoveComponent>;

std::vector<int32_t> SerialsInWalkOrder(const Container& container) {
    std::vector<int32_t> serials;
    container.ForEach([&](HasMoveComponent& entity, Tag&) { serials.push_back(entity.Serial()); });
    return serials;
}

TEST(ComponentContainer, AFreedSlotIsTakenByTheNextComponent) {
    Container container;
    Mover a(1), b(2), c(3), d(4);
    for (Mover* mover : {&a, &b, &c}) container.Add(*mover, std::make_shared<Tag>());
    container.Remove(b);
    container.Add(d, std::make_shared<Tag>());
    // Removing b leaves the middle slot open and d fills it, so the walk reads 1, 4, 3 and not 1,
    // 3, 4.
    EXPECT_EQ(SerialsInWalkOrder(container), (std::vector<int32_t>{1, 4, 3}));
}

TEST(ComponentContainer, TheEntityAndItsSerialFindTheSameComponentUntilItIsRemoved) {
    Container container;
    Mover mover(7);
    auto tag = std::make_shared<Tag>();
    container.Add(mover, tag);
    EXPECT_EQ(container.Get(mover), tag.get());
    EXPECT_EQ(container.Get(7), tag.get());
    // The entity now reports 0, yet removal must still drop the entry filed under 7, or a stale
    // serial would keep leading to the removed component.
    mover.SetSerial(0);
    EXPECT_EQ(container.Remove(mover), tag);
    EXPECT_EQ(container.Get(mover), nullptr);
    EXPECT_EQ(container.Get(7), nullptr) << "the serial it was added under goes with it";
    EXPECT_EQ(container.Remove(mover), nullptr);
}

TEST(ComponentContainer, AnEntityOrASerialTwiceIsRefused) {
    Container container;
    Mover first(5), sameSerial(5);
    container.Add(first, std::make_shared<Tag>());
    EXPECT_THROW(container.Add(first, std::make_shared<Tag>()), std::invalid_argument);
    // A different object with serial 5 is refused too, since a lookup by serial could not tell the
    // two apart.
    EXPECT_THROW(container.Add(sameSerial, std::make_shared<Tag>()), std::invalid_argument);
    EXPECT_EQ(container.Count(), 1u);
}

TEST(ComponentContainer, ChangingTheContainerDuringAWalkFailsTheWalk) {
    Container container;
    Mover a(1), b(2), c(3);
    container.Add(a, std::make_shared<Tag>());
    container.Add(b, std::make_shared<Tag>());
    // The callback itself makes the change; the walk then throws rather than going on over slots
    // that have changed.
    EXPECT_THROW(container.ForEach([&](HasMoveComponent&, Tag&) { container.Add(c, std::make_shared<Tag>()); }), std::logic_error);
    EXPECT_THROW(container.ForEach([&](HasMoveComponent& entity, Tag&) { container.Remove(entity); }), std::logic_error);
}

class TagSystem : public ComponentSystem<Tag, HasMoveComponent> {};
class PooledSystem : public PoolingComponentSystem<Pooled, HasMoveComponent> {};

TEST(ComponentSystem, TheArchetypeContractRefusesAnEntityWithoutTheMarker) {
    TagSystem system;
    // This interface accepts entities of other kinds, so the marker check happens at run time and
    // not at compile time.
    IComponentManager& manager = system;
    Mover mover(1);
    Statue statue;
    IComponent& added = manager.AddComponent(mover);
    EXPECT_EQ(manager.GetComponent(mover), &added);
    EXPECT_EQ(system.GetComponent(1), &added);
    EXPECT_THROW(manager.AddComponent(statue), std::invalid_argument);
    EXPECT_THROW(manager.AddComponent_Provided(statue, std::make_shared<Tag>()), std::invalid_argument);
    // Here the entity is acceptable, but the provided component is not the Tag this system holds.
    EXPECT_THROW(manager.AddComponent_Provided(mover, std::make_shared<Pooled>()), std::invalid_argument);
    manager.RemoveComponent(mover);
    EXPECT_EQ(manager.GetComponent(mover), nullptr);
}

TEST(PoolingComponentSystem, AReturnedComponentWaitsAndGoesToALaterEntityOldestFirst) {
    PooledSystem system;
    Mover a(1), b(2), c(3);
    Pooled& first = system.AddComponent(a);
    Pooled& second = system.AddComponent(b);
    EXPECT_EQ(first.prepared, 1);
    system.RemoveComponent(a);
    system.RemoveComponent(b);
    EXPECT_EQ(first.returned, 2) << "reset once when made and once when given back";
    EXPECT_EQ(system.GetComponent(a), nullptr);
    // a's component was given back before b's, so c receives that same object, prepared a second
    // time, while b's still waits.
    EXPECT_EQ(&system.AddComponent(c), &first);
    EXPECT_EQ(first.prepared, 2);
    EXPECT_EQ(second.prepared, 1);
    // The component a once had now belongs to c; removing from a again must not return it from
    // under c.
    system.RemoveComponent(a);
    EXPECT_EQ(first.returned, 2) << "an entity without a component gives nothing back";
}

}  // namespace
