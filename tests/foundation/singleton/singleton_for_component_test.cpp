/*
 * Checks how SingletonForComponent finds, creates, sets up and replaces the one component that
 * Instance() returns. Registry counts its Init calls in a static, which the fixture resets, and
 * the fixture's loop supplies the scene and runs the frames in which destroyed objects go. The
 * cases cover components placed beforehand, duplicates, sleeping objects, quitting and calls to
 * Instance() from within Init.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/singleton_for_component.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "support/frames.h"

namespace singleton_test {

using platform::SceneObject;


// Counts its set-ups and notes its object's name at the time.
class Registry : public SingletonForComponent<Registry> {
public:
    // Static, so the count runs across instances and can be read after a component has been
    // destroyed.
    inline static int inits = 0;
    inline static std::string nameAtInit;

protected:
    void Init() override {
        ++inits;
        nameAtInit = Owner().Name();
    }
};

// Reaches its own Instance from Init, as set-up code may.
class SelfReferring : public SingletonForComponent<SelfReferring> {
public:
    inline static SelfReferring* seenFromInit = nullptr;

protected:
    void Init() override { seenFromInit = &Instance(); }
};

class SceneSingleton : public ::testing::Test {
protected:
    SceneSingleton() { Registry::inits = 0; }

    size_t RootCount() { return loop.GetSceneManager().RootObjects().size(); }

    // Declared before the loop and so destroyed after it, which keeps the capture open while the
    // loop shuts down.
    platform::ScopedLogCapture log;
    platform::GameLoop loop;
};

TEST_F(SceneSingleton, FirstUseCreatesOneNamedObjectAndSetsItUpOnce) {
    Registry& first = Registry::Instance();
    Registry& again = Registry::Instance();

    EXPECT_EQ(&first, &again);
    EXPECT_EQ(RootCount(), 1u);
    EXPECT_EQ(first.Owner().Name(), "singleton_test::Registry (Singleton)");
    EXPECT_EQ(Registry::inits, 1);
    // Init runs before the new object is given its name, so set-up code can't rely on
    // Owner().Name() when Instance() does the creating.
    EXPECT_EQ(Registry::nameAtInit, "");
}

TEST_F(SceneSingleton, AComponentAlreadyInTheSceneIsTheInstance) {
    Registry& placed = SceneObject::Create("EntryScene").AddComponent<Registry>();

    EXPECT_EQ(&Registry::Instance(), &placed);
    // Still one root object: the placed component was taken and no object was created for it.
    EXPECT_EQ(RootCount(), 1u);
    EXPECT_EQ(Registry::inits, 1);
}

TEST_F(SceneSingleton, ASecondCopyDestroysItsOwnObject) {
    Registry& first = Registry::Instance();
    SceneObject& copy = SceneObject::Create("copy");
    copy.AddComponent<Registry>();
    platform::Ref<SceneObject> copyRef(copy);

    loop.RunFrames(1, kFrame);

    EXPECT_TRUE(log.Contains("singleton_test::Registry  is Duplicate"));
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(&Registry::Instance(), &first);
    // The count stays at 1 because the duplicate never ran Init.
    EXPECT_EQ(Registry::inits, 1);
}

TEST_F(SceneSingleton, AfterItsObjectIsDestroyedTheNextUseCreatesAnother) {
    // Held as a Ref because the component is gone after the frame, and the test still asks about
    // it then.
    platform::Ref<Registry> first(Registry::Instance());
    platform::Destroy(first->Owner());
    loop.RunFrames(1, kFrame);

    Registry& second = Registry::Instance();

    EXPECT_FALSE(first);
    EXPECT_EQ(Registry::inits, 2);
    EXPECT_EQ(RootCount(), 1u);
    EXPECT_EQ(second.Owner().Name(), "singleton_test::Registry (Singleton)");
}

TEST_F(SceneSingleton, AComponentFoundBeforeItWokeIsSetUpWhenItWakesAndKept) {
    SceneObject& sleeping = SceneObject::Create("sleeping");
    // Switched off before the component is added, so the component doesn't wake yet. Instance()
    // can find it in that state but leaves Init to the waking, hence 0 and later 1.
    sleeping.SetActive(false);
    Registry& found = sleeping.AddComponent<Registry>();
    platform::Ref<Registry> foundRef(found);

    EXPECT_EQ(&Registry::Instance(), &found);
    EXPECT_EQ(Registry::inits, 0);
    sleeping.SetActive(true);
    loop.RunFrames(1, kFrame);

    EXPECT_EQ(Registry::inits, 1);
    EXPECT_TRUE(foundRef);
    EXPECT_EQ(&Registry::Instance(), &found);
    EXPECT_FALSE(log.Contains("is Duplicate"));
}

TEST_F(SceneSingleton, QuittingLeavesTheRecordAloneForAComponentThatIsNotTheInstance) {
    SceneObject& earlier = SceneObject::Create("earlier");
    // While this object sleeps its component can't claim the place, so the one on `recorded`
    // becomes the instance. Waking `earlier` afterwards makes its component the duplicate, and
    // quitting must not let that duplicate clear or replace the record.
    earlier.SetActive(false);
    earlier.AddComponent<Registry>();
    Registry& recorded = SceneObject::Create("recorded").AddComponent<Registry>();
    recorded.SetEnabled(false);
    earlier.SetActive(true);

    loop.Quit();

    EXPECT_TRUE(log.Contains("is Duplicate"));
    EXPECT_EQ(&Registry::Instance(), &recorded);
}

TEST_F(SceneSingleton, ExistingFindsAPlacedComponentButNeverCreatesOne) {
    EXPECT_EQ(Registry::Existing(), nullptr);
    // The lookup came back null and left the scene empty, where Instance() would have added an
    // object.
    EXPECT_EQ(RootCount(), 0u);
    Registry& placed = SceneObject::Create("EntryScene").AddComponent<Registry>();
    EXPECT_EQ(Registry::Existing(), &placed);
    EXPECT_EQ(&Registry::Instance(), &placed);
}

TEST_F(SceneSingleton, SetUpCodeThatUsesInstanceGetsTheComponentBeingCreated) {
    // Init calls Instance() again before this outer call has returned; the inner call must give
    // the same component and not start a second creation.
    SelfReferring& created = SelfReferring::Instance();

    EXPECT_EQ(SelfReferring::seenFromInit, &created);
    EXPECT_EQ(RootCount(), 1u);
}

}  // namespace singleton_test
