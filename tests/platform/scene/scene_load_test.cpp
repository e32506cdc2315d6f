#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "tests/platform/scene/recorder.h"

using namespace platform;
using namespace scene_test;

namespace {

std::vector<std::string> RootNames(const SceneManager& scenes) {
    std::vector<std::string> names;
    for (const SceneObject* root : scenes.RootObjects()) names.push_back(root->Name());
    return names;
}

class SceneLoad : public testing::Test {
protected:
    SceneLoad() {
        scenes.RegisterScene("Lobby", [](SceneManager& manager) { manager.CreateObject("lobby canvas"); });
        scenes.RegisterScene("Battle", [](SceneManager& manager) { manager.CreateObject("battle world"); });
    }

    Journal journal;
    ScopedLogCapture log;
    GameLoop loop;
    SceneManager& scenes = loop.GetSceneManager();
};

TEST_F(SceneLoad, LoadingDestroysEverythingButTheKeptObjectsAndBuildsTheScene) {
    scenes.LoadScene("Lobby");
    loop.RunFrames(1, 0);
    SceneObject& host = SceneObject::Create("routine host");
    host.KeepAcrossSceneLoads();
    const Ref<SceneObject> keptChild = host.CreateChild("kept child");
    SceneObject& popup = SceneObject::Create("popup");
    popup.AddComponent<Recorder>(journal);
    popup.CreateChild("popup child");
    std::vector<std::string> loaded;
    scenes.AddSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });

    ASSERT_TRUE(scenes.LoadScene("Battle"));
    loop.RunFrames(1, 0);

    EXPECT_EQ(RootNames(scenes), (std::vector<std::string>{"routine host", "battle world"}));
    EXPECT_TRUE(keptChild);
    EXPECT_EQ(scenes.ActiveSceneName(), "Battle");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Battle"}));
    EXPECT_EQ(journal, (Journal{"popup:Awake", "popup:OnEnable", "popup:OnDisable", "popup:OnDestroy"}));
}

TEST_F(SceneLoad, AnUnknownSceneIsRefusedAndNothingIsLost) {
    SceneObject::Create("player cache");
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    loop.RunFrames(1, 0);
    EXPECT_TRUE(log.Contains("Cannot load scene 'Nowhere'"));
    EXPECT_EQ(RootNames(scenes), (std::vector<std::string>{"player cache"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "");
}

TEST_F(SceneLoad, ALoadRequestedDuringAFrameWaitsForItsEnd) {
    auto& recorder = SceneObject::Create("old").AddComponent<Recorder>(journal);
    recorder.react = [&](Recorder&, std::string_view hook) {
        if (hook == "Update") scenes.LoadScene("Lobby");
    };
    loop.RunFrames(1, 0);
    EXPECT_EQ(journal, (Journal{"old:Awake", "old:OnEnable", "old:Start", "old:Update", "old:LateUpdate", "old:OnDisable",
                                "old:OnDestroy"}));
    EXPECT_EQ(RootNames(scenes), (std::vector<std::string>{"lobby canvas"}));
}

TEST_F(SceneLoad, KeepingAChildKeepsItsWholeHierarchy) {
    SceneObject& root = SceneObject::Create("root");
    root.CreateChild("child").KeepAcrossSceneLoads();
    EXPECT_TRUE(root.IsKeptAcrossSceneLoads());
    scenes.LoadScene("Lobby");
    loop.RunFrames(1, 0);
    EXPECT_EQ(RootNames(scenes), (std::vector<std::string>{"root", "lobby canvas"}));
}

TEST_F(SceneLoad, ADetachedChildOfAKeptObjectStaysKept) {
    SceneObject& host = SceneObject::Create("host");
    host.KeepAcrossSceneLoads();
    SceneObject& child = host.CreateChild("child");
    child.SetParent(nullptr);
    scenes.LoadScene("Lobby");
    loop.RunFrames(1, 0);
    EXPECT_EQ(RootNames(scenes), (std::vector<std::string>{"host", "child", "lobby canvas"}));
}

}  // namespace
