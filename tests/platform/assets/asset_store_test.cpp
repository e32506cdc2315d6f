/*
 * Exercises the asset store against a temporary content folder, after checking the address rule by
 * itself. The fixture writes small files of several kinds, and the tests ask for them by path, by
 * bare name or by label. A single load that finds nothing returns null, while a bulk load of an
 * unusable label throws. The asynchronous forms deliver the same outcomes through tasks, which
 * finish once the main thread's queue is drained.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/temporary_folder.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/contained_address.h"
#include "platform/assets/sprite.h"
#include "platform/assets/text_assets.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace {

struct AddressCase {
    const char* address;
    bool contained;
};

TEST(ContainedAddress, RefusesWhatWouldLeaveTheRoot) {
    // The rule looks at whole path segments: "a..b" is an ordinary name, while a ".." segment is
    // refused even in "monster/..", which would only lead back to the root. Empty, absolute and
    // backslashed addresses are refused too.
    const std::vector<AddressCase> cases{
        {"monster/Slime.prefab", true}, {"ShopPopup", true}, {"rawimage/character/character_K.png", true},
        {"a..b/c", true},               {"", false},         {"../secret", false},
        {"monster/../../etc/passwd", false}, {"monster/..", false}, {"/etc/passwd", false},
        {"monster\\Slime", false},
    };
    for (const auto& addressCase : cases) {
        EXPECT_EQ(platform::IsContainedAddress(addressCase.address), addressCase.contained) << addressCase.address;
    }
    // The explicit length of 13 keeps the part behind the NUL. Built from a plain char pointer, as
    // in the table, the view would end at "ui/Shop" and look valid.
    EXPECT_FALSE(platform::IsContainedAddress(std::string_view("ui/Shop\0Popup", 13)));
}

class AssetStoreTest : public ::testing::Test {
protected:
    AssetStoreTest() {
        content.Write("monster/Slime.prefab", "{\"name\":\"Slime\"}");
        // The upper-case extension checks that the kind is recognised whatever the case.
        content.Write("monster/Bat.PREFAB", "{\"name\":\"Bat\"}");
        content.Write("ui/ShopPopup.prefab", "{\"popup\":true}");
        content.Write("ui/AudioMixer.mixer", "{\"ExposedParameters\":{\"BGMVolume\":0}}");
        content.Write("excel/ProductInfo.json", "[]");
        content.Write("excel/nested/ItemInfo.json", "[1]");
        content.Write("Resources/Hidden.json", "resource");
        // Two files with the same stem in different folders make the bare name "Same" ambiguous.
        content.Write("twins/a/Same.prefab", "1");
        content.Write("twins/b/Same.prefab", "2");
        content.Write("rawimage/Portrait.png", "png");
        content.Write("rawimage/Photo.jpg", "jpeg");
    }

    // Must stay declared before the store, which takes its path; members are built in order of
    // declaration.
    test_support::TemporaryFolder content;
    // Built while the folder is still empty, since the constructor body writes the files
    // afterwards. A store that listed its files on construction would therefore find none.
    std::shared_ptr<platform::AssetStore> storePointer = std::make_shared<platform::AssetStore>(content.Path());
    platform::AssetStore& store = *storePointer;
};

TEST_F(AssetStoreTest, FindsAssetsByPathAndByBareName) {
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>("monster/Slime.prefab")->Text(), "{\"name\":\"Slime\"}");
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>("ShopPopup")->Name(), "ShopPopup");
    EXPECT_EQ(store.LoadAsset<platform::TextAsset>("ProductInfo")->Text(), "[]");
    // An address may also begin below the label folder: this file lies in excel/nested.
    EXPECT_EQ(store.LoadAsset<platform::TextAsset>("nested/ItemInfo")->Text(), "[1]");
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>("monster/Bat.PREFAB")->Name(), "Bat");
}

TEST_F(AssetStoreTest, AnotherKindAnAmbiguousNameOrAResourceFindNothing) {
    // The path is right but the file is of another kind, so the type asked for takes part in the
    // lookup; the two AudioMixer loads show the same for a bare name.
    EXPECT_EQ(store.LoadAsset<platform::TextAsset>("monster/Slime.prefab"), nullptr);
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>("AudioMixer"), nullptr);
    EXPECT_NE(store.LoadAsset<platform::AudioMixer>("AudioMixer"), nullptr);
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>("Same"), nullptr);
    // The file exists under Resources, which this store leaves out of its search.
    EXPECT_EQ(store.LoadAsset<platform::TextAsset>("Hidden"), nullptr);
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>("monster/Missing.prefab"), nullptr);
}

// The renderer reads PNG only, so a picture in any other format is no sprite: it is reported missing rather
// than found and then failing to draw.
TEST_F(AssetStoreTest, OnlyPngFilesAreSprites) {
    const auto portrait = store.LoadAsset<platform::Sprite>("Portrait");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->File().filename(), "Portrait.png");
    EXPECT_EQ(store.LoadAsset<platform::Sprite>("Photo"), nullptr);
    // Naming the file in full, extension included, does not get round the format rule.
    EXPECT_EQ(store.LoadAsset<platform::Sprite>("rawimage/Photo.jpg"), nullptr);
    EXPECT_EQ(store.LoadAssets<platform::Sprite>("rawimage").size(), 1u);
}

TEST_F(AssetStoreTest, AddressesLeavingTheRootAreRefusedWithAWarning) {
    test_support::TemporaryFolder outside;
    outside.Write("secret.prefab", "{}");
    const std::string escape = "../" + outside.Path().filename().string() + "/secret.prefab";
    // Proves that the path really reaches the file, so the null below comes from the refusal and
    // not from a missing file.
    ASSERT_TRUE(std::filesystem::exists(content.Path() / escape));
    platform::ScopedLogCapture log;
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>(escape), nullptr);
    EXPECT_EQ(store.LoadAsset<platform::ObjectTemplate>((outside.Path() / "secret.prefab").string()), nullptr);
    // One warning for the relative address and one for the absolute one.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u);
}

TEST_F(AssetStoreTest, BulkLoadsTakeEveryAssetOfTheKindInTheLabel) {
    std::vector<std::string> names;
    for (const auto& asset : store.LoadAssets<platform::ObjectTemplate>("monster")) names.push_back(asset->Name());
    // Bat comes first although Slime was written first, so the result does not follow the order of
    // creation.
    EXPECT_EQ(names, (std::vector<std::string>{"Bat", "Slime"}));
    // Counts ProductInfo and the ItemInfo in the nested folder, so a label covers its subfolders.
    EXPECT_EQ(store.LoadAssets<platform::TextAsset>("excel").size(), 2u);
    // A folder that exists but holds nothing of the kind gives an empty set, unlike the labels in
    // the next test, which throw.
    EXPECT_TRUE(store.LoadAssets<platform::TextAsset>("monster").empty());
}

TEST_F(AssetStoreTest, ALabelWithoutAFolderHasNoSet) {
    EXPECT_THROW(store.LoadAssets<platform::SpriteAtlas>("atlas"), platform::AssetLoadError);
    EXPECT_THROW(store.LoadAssets<platform::TextAsset>("Resources"), platform::AssetLoadError);
    EXPECT_THROW(store.LoadAssets<platform::TextAsset>("../excel"), platform::AssetLoadError);
}

TEST_F(AssetStoreTest, AsyncLoadsCompleteOnTheMainThread) {
    // Makes this thread the main thread, whose queue DrainUntil works through below.
    platform::MainThread::BindToCurrentThread();
    auto single = store.LoadAssetAsync<platform::ObjectTemplate>("ShopPopup");
    auto bulk = store.LoadAssetsAsync<platform::ObjectTemplate>("atlas");
    // The time limit turns a load that never completes into a failed test instead of a hang.
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return single.IsCompleted() && bulk.IsCompleted(); },
                                                 std::chrono::seconds(5)));
    EXPECT_EQ(single.Result()->Name(), "ShopPopup");
    // The missing "atlas" folder does not throw at the call; the error is kept in the task.
    EXPECT_TRUE(bulk.IsFaulted());
}

}  // namespace
