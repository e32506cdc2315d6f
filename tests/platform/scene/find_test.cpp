/*
 * Checks how components are looked up, across the scene through the SceneManager and on a single
 * object. Lookups by type also accept derived types, except for the exact-type call, and lists
 * come in creation order. A scene-wide search goes on finding a component until a frame has
 * carried out its destruction.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

// Two related types without hooks, which let lookups by base, derived and exact type give
// different answers.
class Marker : public Component {};
class SpecialMarker : public Marker {};

TEST(Find, FindsEveryComponentOfATypeInCreationOrderInactiveOnesIncluded) {
    GameLoop loop;
    SceneManager& scenes = loop.GetSceneManager();
    auto& active = SceneObject::Create("active").AddComponent<Marker>();
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.SetActive(false);
    auto& underHidden = hidden.CreateChild("under hidden").AddComponent<SpecialMarker>();
    auto& disabled = SceneObject::Create("disabled").AddComponent<Marker>();
    disabled.SetEnabled(false);
    SceneObject::Create("other").AddComponent<Plain>();

    EXPECT_EQ(scenes.FindAll<Marker>(), (std::vector<Marker*>{&active, &underHidden, &disabled}));
    // Exclude goes by whether the object is active, not by the component's enabled flag: the
    // disabled component stays in the list, while the one under the hidden parent drops out.
    EXPECT_EQ(scenes.FindAll<Marker>(FindInactive::Exclude), (std::vector<Marker*>{&active, &disabled}));
    EXPECT_EQ(scenes.FindAll<SpecialMarker>(), (std::vector<SpecialMarker*>{&underHidden}));
    EXPECT_EQ(scenes.FindFirst<SpecialMarker>(FindInactive::Exclude), nullptr);
    EXPECT_EQ(scenes.FindFirst<Marker>(), &active);
}

TEST(Find, DestroyedComponentsAreNotFound) {
    GameLoop loop;
    SceneManager& scenes = loop.GetSceneManager();
    auto& doomed = SceneObject::Create("doomed").AddComponent<Marker>();
    auto& kept = SceneObject::Create("kept").AddComponent<Marker>();
    Destroy(doomed.Owner());
    EXPECT_EQ(scenes.FindAll<Marker>().size(), 2u);
    // A frame of no length is enough to carry out the destruction.
    loop.RunFrames(1, 0);
    EXPECT_EQ(scenes.FindAll<Marker>(), (std::vector<Marker*>{&kept}));
}

TEST(Find, GetComponentLooksOnTheOwningObject) {
    GameLoop loop;
    SceneObject& object = SceneObject::Create("a");
    auto& plain = object.AddComponent<Plain>();
    auto& special = object.AddComponent<SpecialMarker>();
    EXPECT_EQ(plain.GetComponent<Marker>(), &special);
    EXPECT_EQ(object.GetComponents<Component>(), (std::vector<Component*>{&plain, &special}));
    EXPECT_EQ(SceneObject::Create("b").GetComponent<Marker>(), nullptr);
}

TEST(Find, AnExactTypeLookupSkipsDerivedTypesAndComponentsBeingDestroyed) {
    GameLoop loop;
    SceneObject& object = SceneObject::Create("a");
    // Added first on purpose: a lookup that accepted derived types would return this one instead
    // of the exact match.
    object.AddComponent<SpecialMarker>();
    auto& doomed = object.AddComponent<Marker>();
    EXPECT_EQ(object.GetComponentOfExactType<Marker>(), &doomed);
    EXPECT_EQ(object.GetComponentOfExactType<Plain>(), nullptr);
    Destroy(doomed);
    loop.RunFrames(1, 0);
    // The SpecialMarker is still on the object but does not count as an exact match.
    EXPECT_EQ(object.GetComponentOfExactType<Marker>(), nullptr);
}

// What was looked up among an object's components may be kept while its version stays.
TEST(Find, TheComponentsVersionMovesOnWithEachAddAndTeardownAndIsNeverSharedByTwoObjects) {
    GameLoop loop;
    SceneObject& first = SceneObject::Create("first");
    SceneObject& second = SceneObject::Create("second");
    auto& marker = first.AddComponent<Marker>();
    const uint64_t afterAdd = first.ComponentsVersion();
    second.AddComponent<Marker>();
    // Both objects have had one component added, so plain counters kept for each object would be
    // equal here. The versions must differ, or a kept lookup could be taken for another object's.
    EXPECT_NE(second.ComponentsVersion(), afterAdd);
    marker.SetEnabled(false);
    loop.RunFrames(1, 0);
    EXPECT_EQ(first.ComponentsVersion(), afterAdd);
    Destroy(marker);
    // The request alone leaves the version as it was; it moves on at the teardown, when a kept
    // pointer would stop being valid.
    EXPECT_EQ(first.ComponentsVersion(), afterAdd);
    loop.RunFrames(1, 0);
    EXPECT_NE(first.ComponentsVersion(), afterAdd);
}

}  // namespace
