#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/current_loading_context.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/async/main_thread.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "support/temporary_folder.h"
#include "ui/device/user_config.h"

namespace {

using QARVO::Asset::AddressableAssetService;
using QARVO::Asset::LabelType;

class RecordingContext : public LoadingContext {
public:
    RecordingContext() : LoadingContext(LoadingType::EntryToLobby) {}
    void SetEntryToLobbyStep(EntryToLobbyStep step) override { steps.push_back(static_cast<int>(step)); }
    std::vector<int> steps;
};

template <class T>
bool Finish(const platform::Task<T>& task) {
    return platform::MainThread::DrainUntil([&] { return task.IsCompleted(); }, std::chrono::seconds(10));
}

void Settle() { platform::MainThread::DrainUntil([] { return false; }, std::chrono::milliseconds(200)); }

class AssetServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainThread::BindToCurrentThread();
        for (const char* label : {"atlas/CommonAtlas.spriteatlas", "data/CharacterInfo.asset", "font/Title.ttf",
                                  "excel/ProductInfo.json", "material/Glow.mat", "ui/ShopPopup.prefab",
                                  "monster/Slime.prefab", "monster/Bat.PREFAB"}) {
            content.Write(label, "{}");
        }
        content.Write("ui/AudioMixer.mixer", R"({"ExposedParameters": {"BGMVolume": 0, "SFXVolume": 0, "VCFXVolume": 0}})");
        SetCurrentLoadingContextSource([this] { return &context; });
    }
    void TearDown() override {
        Settle();
        SetCurrentLoadingContextSource({});
    }

    std::shared_ptr<AddressableAssetService> Initialised() {
        auto service = std::make_shared<AddressableAssetService>(store);
        auto init = service->InitAwait();
        EXPECT_TRUE(Finish(init));
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return service;
    }

    test_support::TemporaryFolder content;
    std::shared_ptr<platform::AssetStore> store = std::make_shared<platform::AssetStore>(content.Path());
    RecordingContext context;
};

TEST_F(AssetServiceTest, InitialisationBulkLoadsItsLabelsAndReportsItsSteps) {
    auto service = Initialised();
    EXPECT_EQ(context.steps, (std::vector<int>{20, 30, 40, 47, 60}));
    EXPECT_TRUE(service->IsInited());
    EXPECT_EQ(service->Atlas.count("CommonAtlas"), 1u);
    EXPECT_EQ(service->Datas.count("CharacterInfo"), 1u);
    EXPECT_EQ(service->Fonts.count("Title"), 1u);
    EXPECT_EQ(service->ExcelDatas.count("ProductInfo"), 1u);
    EXPECT_EQ(service->Materials.count("Glow"), 1u);
    EXPECT_EQ(service->UIs.count("ShopPopup"), 1u);
    EXPECT_EQ(service->UIs.count("AudioMixer"), 0u) << "the mixer is not a UI template";
    EXPECT_EQ(service->HandleLabels.size(), 5u);
    EXPECT_NE(UserConfig::OutputMixer(), nullptr);
}

TEST_F(AssetServiceTest, AFailedInitialisationLetsALaterOneLoadAgain) {
    std::filesystem::remove_all(content.Path() / "excel");
    auto failing = std::make_shared<AddressableAssetService>(store);
    auto first = failing->InitAwait();
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_FALSE(failing->IsInited());
    EXPECT_EQ(failing->LoadFromInit<platform::SpriteAtlas>(LabelType::atlas, "CommonAtlas"), nullptr);

    content.Write("excel/ProductInfo.json", "[]");
    auto repaired = std::make_shared<platform::AssetStore>(content.Path());
    auto retry = std::make_shared<AddressableAssetService>(repaired);
    auto second = retry->InitAwait();
    ASSERT_TRUE(Finish(second));
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(retry->IsInited());
    EXPECT_EQ(retry->ExcelDatas.count("ProductInfo"), 1u);
}

TEST_F(AssetServiceTest, ASecondInitialisationWhileOneRunsCompletesAtOnce) {
    auto service = std::make_shared<AddressableAssetService>(store);
    auto first = service->InitAwait();
    auto second = service->InitAwait();
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(first.IsCompleted());
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(AssetServiceTest, SynchronousReadsAnswerOnlyFromTheCachesOnceInitialised) {
    auto fresh = std::make_shared<AddressableAssetService>(store);
    EXPECT_EQ(fresh->LoadFromInit<platform::ObjectTemplate>(LabelType::monster, "Slime"), nullptr);
    Settle();
    EXPECT_TRUE(fresh->Monsters.empty()) << "a read before initialisation starts no load";

    auto service = Initialised();
    EXPECT_EQ(service->LoadFromInit<platform::ObjectTemplate>(LabelType::monster, "Slime"), nullptr);
    Settle();
    EXPECT_NE(service->LoadFromInit<platform::ObjectTemplate>(LabelType::monster, "Slime"), nullptr);
    EXPECT_NE(service->LoadFromInit<platform::SpriteAtlas>(LabelType::atlas, "CommonAtlas"), nullptr);
    EXPECT_EQ(service->LoadFromInit<platform::TextAsset>(LabelType::atlas, "CommonAtlas"), nullptr) << "another kind";
    EXPECT_EQ(service->LoadFromInit<platform::SpriteAtlas>(LabelType::atlas, ""), nullptr);
}

TEST_F(AssetServiceTest, AsynchronousLoadsRetryTheUpperCaseAddressAndCacheUnderTheKey) {
    auto service = Initialised();
    auto bat = service->LoadAsync<platform::ObjectTemplate>(LabelType::monster, "Bat");
    ASSERT_TRUE(Finish(bat));
    ASSERT_NE(bat.Result(), nullptr);
    EXPECT_EQ(service->Monsters.at("Bat"), bat.Result());
    auto missing = service->LoadAsync<platform::ObjectTemplate>(LabelType::monster, "Ghost");
    ASSERT_TRUE(Finish(missing));
    EXPECT_EQ(missing.Result(), nullptr);
    auto scene = service->LoadAsync<platform::ObjectTemplate>(LabelType::scene, "ui/ShopPopup.prefab");
    ASSERT_TRUE(Finish(scene));
    EXPECT_NE(scene.Result(), nullptr);
    EXPECT_EQ(service->Load<platform::ObjectTemplate>(LabelType::scene, "ui/ShopPopup.prefab"), nullptr) << "scenes have no cache";
}

TEST_F(AssetServiceTest, KeysThatWouldLeaveTheContentRootAreRefusedForEveryLabel) {
    test_support::TemporaryFolder outside;
    outside.Write("secret.prefab", "{}");
    auto service = Initialised();
    const std::string escape = "../" + outside.Path().filename().string() + "/secret";
    for (auto label : {LabelType::monster, LabelType::ui, LabelType::excel, LabelType::rawimage, LabelType::scene}) {
        for (const std::string& key : {escape, escape + ".prefab", (outside.Path() / "secret.prefab").string(),
                                       std::string("monster\\Slime"), std::string("Slime\0x", 7)}) {
            auto load = service->LoadAsync<platform::ObjectTemplate>(label, key);
            ASSERT_TRUE(Finish(load));
            EXPECT_EQ(load.Result(), nullptr) << key;
        }
    }
}

TEST_F(AssetServiceTest, SetAssetStoresOnlyTheKindOfTheLabel) {
    auto service = Initialised();
    auto mixer = std::make_shared<platform::AudioMixer>("AudioMixer", std::map<std::string, float, std::less<>>{});
    service->SetAsset(LabelType::ui, "AudioMixer", mixer);
    service->SetAsset(LabelType::scene, "AudioMixer", mixer);
    EXPECT_EQ(service->UIs.count("AudioMixer"), 0u);
    auto popup = std::make_shared<platform::ObjectTemplate>("Other", "{}");
    service->SetAsset(LabelType::ui, "Other", popup);
    EXPECT_EQ(service->Load<platform::ObjectTemplate>(LabelType::ui, "Other"), popup);
}

TEST(UserConfigVolumes, VolumesBecomeDecibels) {
    struct VolumeCase {
        float volume;
        float decibels;
    };
    for (const auto& volumeCase : std::vector<VolumeCase>{{0.0F, -144.0F}, {-0.5F, -144.0F}, {1.0F / 3.0F, 0.0F}, {1.0F, 9.542425F}, {0.5F, 3.521825F}}) {
        EXPECT_NEAR(UserConfig::VolumeToDecibels(volumeCase.volume), volumeCase.decibels, 1e-4) << volumeCase.volume;
    }
}

}  // namespace
