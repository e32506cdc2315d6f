/*
 * Checks the two small objects that tie an entity to the platform scene. TransformDelegate tests
 * hand it an object, a model and sometimes a body, then read back which of them a rotation,
 * position or movement touched. TriggerDelegate tests call the contact methods directly on one
 * bridge, usually with another bridge's object as argument, and compare the strings that the
 * callbacks append to a list. PlayTimeInfo::StopTime is static state, so that fixture clears it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/entities/transform_delegate.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/support/entity_stubs.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace {

// Keeps the velocities it is given, in order, so a test can see each call without running physics.
class RecordingBody : public platform::Rigidbody2D {
public:
    void SetLinearVelocity(platform::Vec2 velocity) override { velocities.push_back(velocity); }
    std::vector<platform::Vec2> velocities;
};

class TransformDelegateTest : public ::testing::Test {
protected:
    platform::GameLoop loop;
    platform::SceneObject& object = platform::SceneObject::Create("actor");
    platform::SceneObject& model = platform::SceneObject::Create("model");
};

TEST_F(TransformDelegateTest, AnAngleTurnsTheModelANinetyDegreesAheadAndLeavesTheObject) {
    TransformDelegate delegate;
    delegate.Set(&object.GetTransform(), &model.GetTransform(), nullptr);
    // A plain number goes to the model with 90 added, so 30 becomes 120, while the object's own
    // rotation stays 0.
    delegate.SetRotation(30.0f);
    EXPECT_FLOAT_EQ(model.GetTransform().LocalRotation(), 120);
    EXPECT_FLOAT_EQ(object.GetTransform().Rotation(), 0);
    delegate.SetPosition({1, 2, 0});
    EXPECT_EQ(delegate.Position(), (platform::Vector3{1, 2, 0}));
}

TEST_F(TransformDelegateTest, ADirectionTurnsTheObjectFromTheReferenceAxis) {
    TransformDelegate delegate;
    delegate.Set(&object.GetTransform(), &model.GetTransform(), nullptr);
    // A direction turns the object instead of the model, as a signed angle: straight down reads 90
    // and straight up reads -90.
    delegate.SetRotation(Vector2{0, -1});
    EXPECT_FLOAT_EQ(delegate.Rotation(), 90);
    delegate.SetRotation(Vector2{0, 1});
    EXPECT_FLOAT_EQ(delegate.Rotation(), -90);
}

TEST_F(TransformDelegateTest, TranslateSetsTheBodysVelocityAndWithoutABodyChangesNothing) {
    TransformDelegate bodiless;
    bodiless.Set(&object.GetTransform(), &model.GetTransform(), nullptr);
    object.GetTransform().SetPosition({3, 4, 0});
    bodiless.Translate({5, 0}, 0.02f);
    EXPECT_EQ(object.GetTransform().Position(), (platform::Vector3{3, 4, 0}));
    RecordingBody body;
    TransformDelegate moving;
    moving.Set(&object.GetTransform(), &model.GetTransform(), &body);
    // The velocity reaches the body as given, {5, -1}, not multiplied by the 0.02 s step.
    moving.Translate({5, -1}, 0.02f);
    ASSERT_EQ(body.velocities.size(), 1u);
    EXPECT_EQ(body.velocities[0], (platform::Vec2{5, -1}));
}

// An entity with a trigger bridge.
class Toucher : public QARVO::Play::Components::HasTriggerComponent, public NoSceneObject {
public:
    explicit Toucher(int32_t serial) : serial_(serial) {}
    int32_t Serial() const override { return serial_; }
    ::TriggerDelegate* TriggerDelegate() const override { return nullptr; }

private:
    int32_t serial_;
};

class TriggerDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayTimeInfo::StopTime = false;
        // Builds a callback that writes its kind and both serials, such as "enter 1 2", or "none"
        // where the other object names no entity.
        auto note = [this](const char* what) {
            return [this, what](TriggerDelegate::Owner* own, TriggerDelegate::Owner* other) {
                heard.push_back(std::string(what) + " " + std::to_string(own->Serial()) + " " +
                                (other != nullptr ? std::to_string(other->Serial()) : "none"));
            };
        };
        mine.Init(&self, note("enter"), note("stay"), note("exit"));
        // This bridge has no callbacks, yet it still tells the first one which entity stands
        // behind its object.
        theirs.Init(&other, nullptr, nullptr, nullptr);
    }
    void TearDown() override { PlayTimeInfo::StopTime = false; }

    // Members are built in this order, so the loop exists before the scene objects are created by
    // the members below it.
    platform::GameLoop loop;
    Toucher self{1};
    Toucher other{2};
    TriggerDelegate& mine = platform::SceneObject::Create("mine").AddComponent<TriggerDelegate>();
    platform::SceneObject& otherObject = platform::SceneObject::Create("theirs");
    TriggerDelegate& theirs = otherObject.AddComponent<TriggerDelegate>();
    platform::SceneObject& bare = platform::SceneObject::Create("bare");
    std::vector<std::string> heard;
};

TEST_F(TriggerDelegateTest, ContactsArePassedOnWithTheOtherObjectsEntity) {
    mine.OnTriggerEnter2D(&otherObject);
    mine.OnTriggerStay2D(&bare);
    mine.OnTriggerExit2D(&otherObject);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1 2", "stay 1 none", "exit 1 2"}));
}

TEST_F(TriggerDelegateTest, WhilePlayTimeIsStoppedOnlyEndsArePassedOn) {
    PlayTimeInfo::Stop();
    mine.OnTriggerEnter2D(&otherObject);
    mine.OnTriggerStay2D(&otherObject);
    mine.OnTriggerExit2D(&otherObject);
    EXPECT_EQ(heard, (std::vector<std::string>{"exit 1 2"}));
}

TEST_F(TriggerDelegateTest, AnObjectWhoseWorldHasGoneNamesNoEntity) {
    auto world = std::make_shared<int32_t>(0);
    // A second Init replaces the first binding and adds a lifetime token. The bridge must watch
    // the token without keeping it alive, or the reset below would change nothing and the stay
    // would still name entity 2.
    theirs.Init(&other, nullptr, nullptr, nullptr, world);
    mine.OnTriggerEnter2D(&otherObject);
    world.reset();  // the entity went with its world; its scene object is still touched
    mine.OnTriggerStay2D(&otherObject);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1 2", "stay 1 none"}));
}

TEST_F(TriggerDelegateTest, ABridgeWithoutCallbacksPassesNothingOn) {
    theirs.OnTriggerEnter2D(&bare);
    theirs.OnTriggerStay2D(&bare);
    theirs.OnTriggerExit2D(nullptr);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
