#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/current_loading_context.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/assets/atlas_requests.h"
#include "platform/scene/game_loop.h"
#include "support/temporary_folder.h"
#include "support/wait_until.h"
#include "ui/device/user_config.h"

namespace {

using QARVO::Asset::AddressableAssetService;
using QARVO::Asset::AssetManager;
using QARVO::Asset::LabelType;

class StepLog : public LoadingContext {
public:
    StepLog() : LoadingContext(LoadingType::EntryToLobby) {}
    void SetEntryToLobbyStep(EntryToLobbyStep step) override { steps.push_back(static_cast<int>(step)); }
    std::vector<int> steps;
};

class Host : public platform::Component {};

TEST(AssetManager, InstallsTheServiceAppliesTheVolumesAndAnswersAtlasRequests) {
    test_support::TemporaryFolder content;
    for (const char* file : {"atlas/CommonAtlas.spriteatlas", "data/CharacterInfo.asset", "font/Title.ttf",
                             "excel/ProductInfo.json", "material/Glow.mat", "ui/ShopPopup.prefab"}) {
        content.Write(file, "{}");
    }
    content.Write("ui/AudioMixer.mixer", R"({"ExposedParameters": {"BGMVolume": 0, "SFXVolume": 0, "VCFXVolume": 0}})");
    PlayerPrefsManager::Set<float>(PlayerPrefsKey::BGMVolume, 1.0F);
    PlayerPrefsManager::Set<float>(PlayerPrefsKey::SFXVolume, 0.0F);
    PlayerPrefsManager::Del(PlayerPrefsKey::VCFXVolume);

    platform::GameLoop loop;
    StepLog log;
    SetCurrentLoadingContextSource([&] { return &log; });
    auto store = std::make_shared<platform::AssetStore>(content.Path());
    auto& host = platform::SceneObject::Create("Starter").AddComponent<Host>();
    host.StartRoutine(AssetManager::InitService(std::make_shared<AddressableAssetService>(store)));
    const testing::AssertionResult started = test_support::WaitUntil([] { return platform::AtlasRequests::HasHandler(); },
                                                                     "the asset service's start-up loads", [&loop] { loop.RunFrames(1, 0.016); });
    SetCurrentLoadingContextSource({});

    ASSERT_TRUE(started);
    EXPECT_EQ(log.steps, (std::vector<int>{5, 20, 30, 40, 47, 60}));
    auto mixer = UserConfig::OutputMixer();
    ASSERT_NE(mixer, nullptr);
    EXPECT_NEAR(*mixer->GetFloat("BGMVolume"), 9.5424F, 1e-3);
    EXPECT_EQ(*mixer->GetFloat("SFXVolume"), -144.0F);
    EXPECT_NEAR(*mixer->GetFloat("VCFXVolume"), 9.5424F, 1e-3) << "the voice volume defaults to 1";

    std::shared_ptr<platform::SpriteAtlas> answered;
    platform::AtlasRequests::Request("CommonAtlas", [&](std::shared_ptr<platform::SpriteAtlas> atlas) { answered = atlas; });
    EXPECT_NE(answered, nullptr);
    bool called = false;
    platform::AtlasRequests::Request("MissingAtlas", [&](std::shared_ptr<platform::SpriteAtlas>) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_NE(AssetManager::Load<platform::TextAsset>(LabelType::excel, "ProductInfo"), nullptr);
    platform::AtlasRequests::SetHandler({});
}

}  // namespace
