#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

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

}  // namespace
