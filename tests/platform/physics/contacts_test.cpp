/*
 * Drives a real game loop one fixed step at a time and checks which trigger messages colliders
 * deliver, to whom and in what order. Objects built by the fixture carry a circle collider and a
 * receiver that writes into one shared log, so the order of its lines is the order of delivery
 * across objects. A typical test places sensors, steps, takes the log, changes something and steps
 * again. The changes cover movement, switching off, destruction, layers and bodies, and some are
 * made from inside a delivery.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/trigger_receiver_2d.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace {

using platform::Collider2D;
using platform::SceneObject;

// Writes every contact it receives as "<own object> <kind> <other object>" into a shared log.
class ContactLog : public platform::Component, public platform::TriggerReceiver2D {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter2D(const SceneObject* other) override { Write("enter", other); }
    void OnTriggerStay2D(const SceneObject* other) override { Write("stay", other); }
    void OnTriggerExit2D(const SceneObject* other) override { Write("exit", other); }
    // Optional hook that lets a test change the scene while the physics step is still delivering
    // messages.
    std::function<void()> onEnter;

private:
    void Write(const char* kind, const SceneObject* other) {
        log_.push_back(Owner().Name() + " " + kind + " " + other->Name());
        // The hook runs after the line is logged, so whatever it causes appears later in the log
        // than the contact that set it off.
        if (onEnter && std::string(kind) == "enter") onEnter();
    }
    std::vector<std::string>& log_;
};

class ContactsTest : public ::testing::Test {
protected:
    // With the default radius of 0.5, two sensors touch when their centres are less than 1 apart.
    // The tests choose their x values around that distance.
    SceneObject& Sensor(const std::string& name, float x, float radius = 0.5f) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition({x, 0, 0});
        object.AddComponent<Collider2D>().SetCircle(radius);
        object.AddComponent<ContactLog>(log);
        return object;
    }
    // One fixed step per frame.
    void Step(int steps = 1) { loop.RunFrames(steps, 0.02); }
    // Empties the log as it returns it, so each expectation sees just the messages since the last
    // call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    platform::GameLoop loop;
    std::vector<std::string> log;
};

TEST_F(ContactsTest, OverlappingSensorsBeginThenStayEveryStepThenEndInColliderOrder) {
    Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.8f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a"}));
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a stay b", "b stay a", "a stay b", "b stay a"}));
    b.GetTransform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a exit b", "b exit a"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

// At 0, 0.8 and 1.6 the middle sensor touches both neighbours, but a and c are 1.6 apart and don't
// meet. Moving b to 2.4 breaks its pair with a and keeps it 0.8 from c, so one step delivers an
// end and a stay, the end first.
TEST_F(ContactsTest, ThreeSensorsDeliverEndsThenBeginsThenStaysEachByPairOrder) {
    Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.8f);
    Sensor("c", 1.6f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a", "b enter c", "c enter b"}));
    b.GetTransform().SetPosition({2.4f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a exit b", "b exit a", "b stay c", "c stay b"}));
}

TEST_F(ContactsTest, ADisabledReceiverStillHearsItsContacts) {
    // This switches off the receiver, not the collider, so the contact itself is unaffected.
    Sensor("a", 0).GetComponent<ContactLog>()->SetEnabled(false);
    Sensor("b", 0.5f);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a"}));
}

TEST_F(ContactsTest, AReceiverAddedOrDestroyedBetweenStepsHearsFromTheNextStepOn) {
    SceneObject& a = Sensor("a", 0);
    Sensor("b", 0.5f);
    Step();
    Take();
    // A second receiver on the same object gets its own copy of each message, hence the doubled
    // line for a. It joins a contact already under way and so starts with a stay, not an enter.
    a.AddComponent<ContactLog>(log);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a stay b", "a stay b", "b stay a"}));
    platform::Destroy(*a.GetComponent<ContactLog>());
    // A frame of zero length runs no fixed step but still reaches the end of the frame, where
    // destroyed components go. The log taken below therefore holds the messages of one step.
    loop.RunFrames(1, 0);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a stay b", "b stay a"}));
}

// The pair a and b is delivered first, and its enter adds the second receiver. That one misses the
// message being delivered but hears the enter for c, which is why that line appears twice.
TEST_F(ContactsTest, AReceiverAddedDuringADeliveryHearsItsObjectsLaterContactsOfThatStep) {
    SceneObject& a = Sensor("a", 0);
    Sensor("b", 0.8f);
    Sensor("c", -0.8f);
    bool added = false;
    a.GetComponent<ContactLog>()->onEnter = [&] {
        // The hook fires again when a meets c. Without this guard that second call would add a
        // third receiver.
        if (std::exchange(added, true)) return;
        a.AddComponent<ContactLog>(log);
    };
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a", "a enter c", "a enter c", "c enter a"}));
}

TEST_F(ContactsTest, DisablingOrDeactivatingEndsTheContactAtOnce) {
    const std::vector<std::pair<const char*, std::function<void(SceneObject&)>>> cases = {
        {"disable", [](SceneObject& o) { o.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"deactivate", [](SceneObject& o) { o.SetActive(false); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        SceneObject& a = Sensor("a", 0);
        SceneObject& b = Sensor("b", 0.5f);
        Step();
        Take();
        end(b);
        // No step runs between the change and this check, so the exits must have been delivered
        // inside the call that switched b off.
        EXPECT_EQ(Take(), (std::vector<std::string>{"a exit b", "b exit a"}));
        // Further steps must not report the same end a second time.
        Step(2);
        EXPECT_TRUE(Take().empty());
        platform::Destroy(&a);
        platform::Destroy(&b);
        // Lets the destroyed pair leave the scene, so the next case starts with two fresh sensors.
        Step();
    }
}

TEST_F(ContactsTest, DestroyingAnObjectEndsItsContactsWhenItGoesAtTheEndOfTheFrame) {
    Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.5f);
    Step();
    Take();
    platform::Destroy(&b);
    // Destroy merely marks the object. The contact is still open here and ends when the
    // zero-length frame below removes b.
    EXPECT_TRUE(Take().empty());
    loop.RunFrames(1, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a exit b", "b exit a"}));
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactsTest, AReenabledColliderBeginsAgainAtTheNextStep) {
    Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.5f);
    Step();
    b.GetComponent<Collider2D>()->SetEnabled(false);
    b.GetComponent<Collider2D>()->SetEnabled(true);
    // Drops the exits that disabling caused. Enabling again within the same gap doesn't resume the
    // old contact, so the next step reports an enter instead of a stay.
    Take();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter b", "b enter a"}));
}

// Adding d at 0.2 makes it touch a, b and c, and its first enter switches b off while the step is
// still delivering. The stay between a and b, due later in that step, must then be dropped.
TEST_F(ContactsTest, AColliderDisabledDuringADeliveryGetsItsEndAfterTheWalkAndNoStay) {
    Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.5f);
    Sensor("c", -0.6f);
    Step();
    Take();
    SceneObject& d = Sensor("d", 0.2f);
    d.GetComponent<ContactLog>()->onEnter = [&] { b.GetComponent<Collider2D>()->SetEnabled(false); };
    Step();
    const std::vector<std::string> got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(std::count(got.begin(), got.end(), "a stay b"), 0);
    // Compares just the last six characters, so it doesn't matter which of b's partners hears its
    // exit last.
    EXPECT_EQ(got.back().substr(got.back().size() - 6), "exit b");
}

TEST_F(ContactsTest, LayersThatIgnoreEachOtherNeverTouch) {
    platform::PhysicsLayers& layers = loop.GetPhysics().Layers();
    layers.SetName(8, "Player");
    layers.SetName(9, "Monster");
    // Layer 8 ignores itself, so a and b overlap without a contact while both still meet c on
    // layer 9.
    layers.IgnoreCollision(8, 8);
    SceneObject& a = Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.5f);
    SceneObject& c = Sensor("c", 0.2f);
    a.SetLayer(layers.NameToLayer("Player"));
    b.SetLayer(layers.NameToLayer("Player"));
    c.SetLayer(layers.NameToLayer("Monster"));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a enter c", "c enter a", "b enter c", "c enter b"}));
    EXPECT_FALSE(layers.Collides(8, 8));
    EXPECT_TRUE(layers.Collides(9, 8));
    // The unknown name adds no bit to the mask and causes no error.
    EXPECT_EQ(layers.GetMask({"Player", "Monster", "Nowhere"}), (1u << 8) | (1u << 9));
}

TEST_F(ContactsTest, LayersThatIgnoreEachOtherMakeNoContactsAtAll) {
    platform::PhysicsLayers& layers = loop.GetPhysics().Layers();
    layers.IgnoreCollision(8, 8);
    Sensor("a", 0).SetLayer(8);
    Sensor("b", 0.5f).SetLayer(8);
    Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(loop.GetPhysics().TouchingPairs().empty());
    EXPECT_EQ(loop.GetPhysics().ContactCount(), 0);
    Sensor("c", 0.2f).SetLayer(9);
    Step();
    // Counts pairs, not messages: c meets a and b, while a and b still ignore each other.
    EXPECT_EQ(loop.GetPhysics().ContactCount(), 2);
}

// a and b overlap; a is on layer 8, which ignores itself and layer 10. Each case changes layers or the
// matrix between steps and expects what the next step delivers.
TEST_F(ContactsTest, ALayerOrMatrixChangeBeginsAndEndsContactsAtTheNextStep) {
    struct Case {
        const char* name;
        int startLayerOfB;
        std::function<void(platform::PhysicsLayers&, SceneObject& b)> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"b moves to a touching layer", 8, [](auto&, SceneObject& b) { b.SetLayer(9); }, {"a enter b", "b enter a"}},
        {"b moves to an ignored layer", 9, [](auto&, SceneObject& b) { b.SetLayer(10); }, {"a exit b", "b exit a"}},
        {"b moves while switched off", 8,
         [](auto&, SceneObject& b) {
             // The layer changes while b is inactive, so the new layer has to be picked up when b
             // comes back.
             b.SetActive(false);
             b.SetLayer(9);
             b.SetActive(true);
         },
         {"a enter b", "b enter a"}},
        {"the matrix stops the pair", 9, [](platform::PhysicsLayers& layers, auto&) { layers.IgnoreCollision(8, 9); }, {"a exit b", "b exit a"}},
        {"the matrix allows the pair", 8, [](platform::PhysicsLayers& layers, auto&) { layers.IgnoreCollision(8, 8, false); },
         {"a enter b", "b enter a"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        platform::PhysicsLayers& layers = loop.GetPhysics().Layers();
        // Resets the matrix for this case, since an earlier one may have changed it: layer 8
        // ignores 8 and 10 and touches 9.
        for (int other : {8, 9, 10}) layers.IgnoreCollision(8, other, other != 9);
        SceneObject& a = Sensor("a", 0);
        SceneObject& b = Sensor("b", 0.5f);
        a.SetLayer(8);
        b.SetLayer(each.startLayerOfB);
        Step();
        Take();
        each.change(layers, b);
        Step();
        EXPECT_EQ(Take(), each.expected);
        Step();
        const std::vector<std::string> next = Take();
        // After an end the following step is silent, and after a begin it delivers stays, so the
        // log is empty exactly in the cases that expected an exit.
        EXPECT_EQ(next.empty(), each.expected.front() == "a exit b");
        platform::Destroy(&a);
        platform::Destroy(&b);
        Step();
        // Discards the exits sent when a pair still in contact is destroyed, which would otherwise
        // show up in the next case.
        Take();
    }
}

TEST_F(ContactsTest, OverlapFindsTheCollidersOfTheMaskWhereTheObjectsAreNow) {
    SceneObject& a = Sensor("a", 0);
    SceneObject& b = Sensor("b", 0.5f);
    SceneObject& c = Sensor("c", 10);
    c.SetLayer(3);
    Step();
    // Starts with three stale entries to show that the query replaces the contents and size of the
    // vector instead of appending. The collider asked about isn't among its own results.
    std::vector<Collider2D*> found{nullptr, nullptr, nullptr};
    platform::PhysicsWorld& physics = loop.GetPhysics();
    EXPECT_EQ(physics.Overlap(*a.GetComponent<Collider2D>(), 0xFFFFFFFFu, found), 1);
    EXPECT_EQ(found, (std::vector<Collider2D*>{b.GetComponent<Collider2D>()}));
    // No step follows the move, so the query has to read the current transform: a now lies 0.5
    // from c and far from b.
    a.GetTransform().SetPosition({10, 0.5f, 0});
    EXPECT_EQ(physics.Overlap(*a.GetComponent<Collider2D>(), 1u << 3, found), 1);
    EXPECT_EQ(found[0], c.GetComponent<Collider2D>());
    EXPECT_EQ(physics.Overlap(*a.GetComponent<Collider2D>(), 1u << 0, found), 0);
}

TEST_F(ContactsTest, BoxesAndCirclesScaleWithTheirObjectAndHonourTheirOffset) {
    SceneObject& box = SceneObject::Create("box");
    // The second argument shifts the shape and not the object, so the box is centred on x 3 while
    // its object stays at the origin.
    box.AddComponent<Collider2D>().SetBox({1, 1}, {3, 0});
    box.AddComponent<ContactLog>(log);
    SceneObject& circle = Sensor("circle", 4.2f, 0.1f);
    Step();
    EXPECT_TRUE(Take().empty());  // box spans x 2.5..3.5, circle 4.1..4.3
    circle.GetTransform().SetLocalScale({8, 8, 1});  // radius 0.8: 3.4..5.0
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"box enter circle", "circle enter box"}));
}

TEST_F(ContactsTest, ABodyMovesItsObjectByItsVelocityEachStepAndItsChildCollidersFollow) {
    SceneObject& mover = SceneObject::Create("mover");
    auto& body = mover.AddComponent<platform::Rigidbody2D>();
    SceneObject& child = mover.CreateChild("child");
    child.AddComponent<Collider2D>().SetCircle(0.1f);
    child.AddComponent<ContactLog>(log);
    SceneObject& own = mover.CreateChild("own");
    // This child has a collider but no receiver, so target hears about it and no line starts with
    // its name.
    own.AddComponent<Collider2D>().SetCircle(0.1f);
    Sensor("target", 1, 0.1f);
    body.SetLinearVelocity({10, 0});
    Step(3);
    // Ten units per second over three steps of 0.02 seconds gives 0.6. The colliders are then 0.4
    // from the target, more than their radii of 0.1 each add up to.
    EXPECT_NEAR(mover.GetTransform().Position().x, 0.6f, 1e-5f);
    EXPECT_TRUE(Take().empty());
    // The fourth step brings the body to about 0.8, where the remaining 0.2 equals both radii
    // together. The contact arrives in this same step, so bodies move before contacts are worked
    // out.
    Step(1);
    // The two colliders of one body never touch each other; each meets the target.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child enter target", "target enter child", "target enter own"}));
}

// Colliders on one body never touch: a body added above two touching colliders ends their pair, and a
// body of its own under one of them begins it again, each from the next step.
TEST_F(ContactsTest, CollidersStopTouchingWhenABodyJoinsThemAndTouchAgainWhenOneGetsItsOwn) {
    SceneObject& parent = Sensor("parent", 0);
    SceneObject& child = parent.CreateChild("child");
    child.AddComponent<Collider2D>().SetCircle(0.5f);
    child.AddComponent<ContactLog>(log);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent enter child", "child enter parent"}));
    // The child has no body yet, so the parent's new one takes in both colliders.
    parent.AddComponent<platform::Rigidbody2D>();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent exit child", "child exit parent"}));
    auto& own = child.AddComponent<platform::Rigidbody2D>();
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"parent enter child", "child enter parent"}));
    platform::Destroy(own);
    // Two steps, because a destroyed component goes at the end of its frame and the first step may
    // still find the body in place.
    Step(2);
    const std::vector<std::string> ends = {"parent exit child", "child exit parent"};
    const std::vector<std::string> delivered = Take();
    // Guards the iterator arithmetic below, which reaches two entries back from the end. Messages
    // before those two are left unjudged.
    ASSERT_GE(delivered.size(), ends.size());
    EXPECT_TRUE(std::equal(ends.begin(), ends.end(), delivered.end() - 2)) << "the body's end ends the pair";
}

}  // namespace
