/*
 * Checks how sprite atlases are loaded and looked up, from the demo atlas in the content folder to
 * manifests that must be refused. The malformed cases share one parameterized test, which writes a
 * good picture beside a bad manifest and expects a null atlas with the reason in the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/content_root.h"
#include "platform/core/log.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite_library.h"
#include "support/temporary_folder.h"

using namespace platform;

namespace {

TEST(Atlas, TheDemoAtlasHoldsItsSpritesWithBorders) {
    const auto atlas = Atlas::Load(ContentRoot() / "atlas" / "demo.spriteatlas");
    ASSERT_NE(atlas, nullptr);
    const auto panel = atlas->Find("panel");
    // The assertion ends the test before a null sprite can be dereferenced below.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Source(), (Rect{0, 0, 96, 96}));
    EXPECT_EQ(panel->Border(), (SpriteBorder{28, 28, 28, 28}));
    EXPECT_EQ(atlas->Find("missing"), nullptr);
}

TEST(SpriteLibrary, FindsSpritesByAtlasAndNameAndRefusesPathsOutOfTheFolder) {
    ScopedLogCapture log;
    EXPECT_NE(SpriteLibrary::Find("demo/coin"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("demo/nothing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("nothing/coin"), nullptr);
    // Followed literally from the atlas folder, this path leads back to the real demo atlas. A
    // null result therefore shows that the path was refused, not that a file was absent.
    EXPECT_EQ(SpriteLibrary::Find("../atlas/demo/coin"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("coin"), nullptr);
}

struct MalformedCase {
    const char* name;
    const char* manifest;
    // A part of the expected log message, which tells apart refusals that all return null.
    const char* logged;
};

// The numbers fit the 8 by 8 picture the test saves. A rectangle 9 wide leaves it by one pixel,
// and two borders of 3 make 6 on a sprite of 4, though each alone would fit.
const MalformedCase kMalformed[] = {
    {"NotJson", "{", "is malformed"},
    {"NoSprites", R"({"image": "pixels.png"})", "is malformed"},
    {"PictureOutsideTheFolder", R"({"image": "../pixels.png", "sprites": {}})", "beside the manifest"},
    {"RectangleLeavesThePicture", R"({"image": "pixels.png", "sprites": {"a": {"x": 0, "y": 0, "w": 9, "h": 4}}})",
     "leaves the picture"},
    {"BorderWiderThanTheSprite",
     R"({"image": "pixels.png", "sprites": {"a": {"x": 0, "y": 0, "w": 4, "h": 4, "border": [3, 0, 3, 0]}}})",
     "wider than the sprite"},
    {"MissingPicture", R"({"image": "absent.png", "sprites": {}})", "Cannot read the picture"},
};

class MalformedAtlas : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedAtlas, IsRefusedWithTheReasonLogged) {
    test_support::TemporaryFolder folder;
    // Most manifests name this picture, so it must exist for them to fail for their own reason and
    // not for a missing file.
    auto pixels = Bitmap::Create(8, 8);
    ASSERT_TRUE(pixels->SavePng(folder.Path() / "pixels.png"));
    ScopedLogCapture log;
    folder.Write("broken.spriteatlas", GetParam().manifest);
    EXPECT_EQ(Atlas::Load(folder.Path() / "broken.spriteatlas"), nullptr);
    EXPECT_TRUE(log.Contains(GetParam().logged)) << log.Entries().size();
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedAtlas, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

}  // namespace
