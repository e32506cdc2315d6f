/*
 * Checks how sprite names are built from ids, grades, ranks and enum values, and in which atlas
 * they are looked up. The fixture writes tiny atlases to a temporary folder, loads them and gives
 * Constant a function that finds an atlas by name, then adds the static rows that item lookups
 * depend on. Table cases run one lookup each and compare the name of the sprite found, with an
 * empty name for none. The last test leaves the atlases aside and loads a shipped portrait through
 * the asset service, which takes several frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/static_data/test_store.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "platform/render/atlas.h"
#include "platform/render/bitmap.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "support/temporary_folder.h"
#include "support/wait_until.h"
#include "ui/sprites/constant.h"

namespace {

using UI::Constant;

// The sprites each atlas of the test holds; any lookup of another name must find nothing.
const std::map<std::string, std::vector<std::string>> kAtlasSprites = {
    {"CommonAtlas",
     {"Eq_Parts_Weapon_Common", "Eq_Parts_Weapon_Rare", "Eq_Parts_Weapon_Legend", "Eq_Parts_Weapon_S1_Common",
      "Eq_Parts_Weapon_S1_Epic", "Eq_Relic_Crown", "mat_sc_Rune", "box_parts_normal", "stat_attackdamage",
      "IconParts_Weapon", "icon_jewel", "grade_bg_Epic_1", "maptype_boss", "character_chara_a_ui"}},
    {"CommonIconAtlas", {"status_3"}},
    {"ActorAtlas",
     {"character_chara_a", "character_chara_a_Rank3", "character_chara_a_Rank6", "character_chara_b",
      "character_chara_c", "character_chara_c_Rank3", "mons_slime"}},
    {"InGameAtlas", {"slime_Icon", "WaveIconType_boss", "option_4"}},
    {"ShopAtlas", {"Summon_bg_PartsBox", "product_banner_Package_1"}},
    {"MapAtlas", {"mapgroup_bg_sanctuary", "mapgroup_bg_chapter_1", "mapgroup_bg_rift_2", "chapter_1", "bg_map_dungeon"}}};

// Writes one small picture and a manifest per atlas, and hands the catalogue those atlases.
class SpriteCatalogue : public testing::Test {
protected:
    void SetUp() override {
        // Saved before the loop, because each manifest names this picture and its atlas is loaded
        // right after it is written.
        platform::Bitmap::Create(4, 4)->SavePng(folder_.Path() / "cells.png");
        std::map<std::string, std::shared_ptr<platform::Atlas>> atlases;
        for (const auto& [atlas, sprites] : kAtlasSprites) {
            nlohmann::json manifest = {{"image", "cells.png"}, {"sprites", nlohmann::json::object()}};
            // The sprites share one single-pixel cell, since the tests compare names and never
            // look at pixels.
            for (const std::string& sprite : sprites) manifest["sprites"][sprite] = {{"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}};
            folder_.Write(atlas + ".spriteatlas", manifest.dump());
            atlases[atlas] = platform::Atlas::Load(folder_.Path() / (atlas + ".spriteatlas"));
            // A fatal failure in SetUp makes gtest skip the test body, so no lookup runs against a
            // half-filled catalogue.
            ASSERT_NE(atlases[atlas], nullptr) << atlas;
        }
        // Captures the map by value: the local one ends with SetUp, while Constant goes on calling
        // this function and needs the atlases alive. An unknown atlas name gives null.
        Constant::Init([atlases](std::string_view name) {
            auto found = atlases.find(std::string(name));
            return found == atlases.end() ? nullptr : found->second;
        });
        // The two parts differ in CommonId, which decides the picture. The first uses its common
        // id and the common look; the second has none and uses its own id with its grade.
        TestStore::AddRows(store_.Store().PartsInfo, R"([
            {"Id": "Eq_Parts_Weapon_Std", "CommonId": "Eq_Parts_Weapon", "EquipmentSlotType": "Weapon"},
            {"Id": "Eq_Parts_Weapon_S1", "CommonId": "", "EquipmentSlotType": "Weapon"}])");
        TestStore::AddRows(store_.Store().RelicInfo, R"([{"Id": "Eq_Relic_Crown", "CommonId": ""}])");
    }
    void TearDown() override {
        // Constant is reached through static calls, so its atlases would outlast the test. A
        // lookup that finds nothing keeps them from reaching later tests.
        Constant::Init([](std::string_view) { return std::shared_ptr<platform::Atlas>(); });
    }

    test_support::TemporaryFolder folder_;
    TestStore store_;
};

// The name of the sprite found, "" for none.
std::string NameOf(const Constant::SpritePtr& sprite) { return sprite ? sprite->Name() : ""; }

struct LookupCase {
    const char* what;
    // Held back as a function because gtest builds the parameters before SetUp has run; a direct
    // call would search before the atlases are there.
    std::function<Constant::SpritePtr()> lookup;
    // An empty string means that no sprite may be found.
    const char* expected;
};

// Joins the fixture with the parameter interface, so each case gets its own SetUp and TearDown.
class SpriteNames : public SpriteCatalogue, public testing::WithParamInterface<LookupCase> {};

// The left side is a std::string, so the comparison is by content and not by pointer.
TEST_P(SpriteNames, BuildsTheNameByItsRule) { EXPECT_EQ(NameOf(GetParam().lookup()), GetParam().expected) << GetParam().what; }

// A number used as a grade outside the known families, to reach the fallback.
Grade Outside() { return static_cast<Grade>(99); }

// The steps of a grade share one picture, so Rare_2 ends in "_Rare", and uncommon, undefined and
// unknown grades take "_Common". A known family without a picture is different: the atlas has no
// "_Epic" for this part, and the lookup finds nothing instead of falling back. Relic names carry
// no grade.
INSTANTIATE_TEST_SUITE_P(
    GearGrades, SpriteNames,
    testing::Values(
        LookupCase{"uncommon shows common", [] { return Constant::GetEquipmentSprite("Eq_Parts_Weapon", Grade::UnCommon_1); }, "Eq_Parts_Weapon_Common"},
        LookupCase{"rare family", [] { return Constant::GetEquipmentSprite("Eq_Parts_Weapon", Grade::Rare_2); }, "Eq_Parts_Weapon_Rare"},
        LookupCase{"legend family", [] { return Constant::GetEquipmentSprite("Eq_Parts_Weapon", Grade::Legend_3); }, "Eq_Parts_Weapon_Legend"},
        LookupCase{"undefined grade", [] { return Constant::GetEquipmentSprite("Eq_Parts_Weapon", Grade::Undefined); }, "Eq_Parts_Weapon_Common"},
        LookupCase{"grade outside the families", [] { return Constant::GetEquipmentSprite("Eq_Parts_Weapon", Outside()); }, "Eq_Parts_Weapon_Common"},
        LookupCase{"no picture of the family", [] { return Constant::GetEquipmentSprite("Eq_Parts_Weapon", Grade::Epic); }, ""},
        LookupCase{"relic ignores its grade", [] { return Constant::GetEquipmentSprite("Eq_Relic_Crown", Grade::Legend_5); }, "Eq_Relic_Crown"},
        LookupCase{"empty id", [] { return Constant::GetEquipmentSprite("", Grade::Rare); }, ""}));

// The first case asks for Legend and still expects the common picture, although the atlas does
// hold a legend one. A part without a static row finds nothing. Icons exist for boxes and
// materials, while parts and characters give none through this lookup.
INSTANTIATE_TEST_SUITE_P(
    Items, SpriteNames,
    testing::Values(
        LookupCase{"part by its common id, always common", [] { return Constant::GetItemSprite("Eq_Parts_Weapon_Std", Grade::Legend); }, "Eq_Parts_Weapon_Common"},
        LookupCase{"s-rank part by its own id and grade", [] { return Constant::GetItemSprite("Eq_Parts_Weapon_S1", Grade::Epic_2); }, "Eq_Parts_Weapon_S1_Epic"},
        LookupCase{"relic by its own id, any grade", [] { return Constant::GetItemSprite("Eq_Relic_Crown", Grade::Epic); }, "Eq_Relic_Crown"},
        LookupCase{"part without a record", [] { return Constant::GetItemSprite("Eq_Parts_Unknown", Grade::Common); }, ""},
        LookupCase{"character", [] { return Constant::GetItemSprite("chara_a", Grade::Common); }, ""},
        LookupCase{"material", [] { return Constant::GetItemSprite("mat_sc_Rune", Grade::Epic); }, "mat_sc_Rune"},
        LookupCase{"icon of a box", [] { return Constant::GetItemIconSprite("box_parts_normal"); }, "box_parts_normal"},
        LookupCase{"icon of a material", [] { return Constant::GetItemIconSprite("mat_sc_Rune"); }, "mat_sc_Rune"},
        LookupCase{"no icon of a part", [] { return Constant::GetItemIconSprite("Eq_Parts_Weapon_S1"); }, ""},
        LookupCase{"no icon of a character", [] { return Constant::GetItemIconSprite("chara_a"); }, ""}));

// Ranks 3 to 5 use the Rank3 picture, and from 6 on the Rank6 one. If that is missing, the plain
// portrait is used and Rank3 is not tried: chara_c has a Rank3 picture, yet rank 7 gives
// "character_chara_c".
INSTANTIATE_TEST_SUITE_P(
    RankPortraits, SpriteNames,
    testing::Values(
        LookupCase{"rank 2 plain", [] { return Constant::GetCharacterSprite("chara_a", 2); }, "character_chara_a"},
        LookupCase{"rank 3", [] { return Constant::GetCharacterSprite("chara_a", 3); }, "character_chara_a_Rank3"},
        LookupCase{"rank 5", [] { return Constant::GetCharacterSprite("chara_a", 5); }, "character_chara_a_Rank3"},
        LookupCase{"rank 6", [] { return Constant::GetCharacterSprite("chara_a", 6); }, "character_chara_a_Rank6"},
        LookupCase{"rank 6 falls back to plain", [] { return Constant::GetCharacterSprite("chara_b", 6); }, "character_chara_b"},
        LookupCase{"rank 7 never takes rank 3", [] { return Constant::GetCharacterSprite("chara_c", 7); }, "character_chara_c"},
        LookupCase{"unknown character", [] { return Constant::GetCharacterSprite("chara_z", 6); }, ""}));

// Sanctuary_12 and Sanctuary share one background, while other groups have their own, named in
// lower case: Chapter_1 becomes "mapgroup_bg_chapter_1".
INSTANTIATE_TEST_SUITE_P(
    MapBackgrounds, SpriteNames,
    testing::Values(
        LookupCase{"sanctuary family shares one", [] { return Constant::GetMapBgSprite(MapGroupType::Sanctuary_12); }, "mapgroup_bg_sanctuary"},
        LookupCase{"sanctuary itself", [] { return Constant::GetMapBgSprite(MapGroupType::Sanctuary); }, "mapgroup_bg_sanctuary"},
        LookupCase{"chapter group", [] { return Constant::GetMapBgSprite(MapGroupType::Chapter_1); }, "mapgroup_bg_chapter_1"},
        LookupCase{"rift group", [] { return Constant::GetMapBgSprite(MapGroupType::Rift_2); }, "mapgroup_bg_rift_2"},
        LookupCase{"map by lower-case path", [] { return Constant::GetMapSprite("Chapter_1"); }, "chapter_1"},
        LookupCase{"mode background", [] { return Constant::GetMapSelectBgSprite("Dungeon"); }, "bg_map_dungeon"}));

// Case matters and differs by rule: AttackDamage is lowered to "stat_attackdamage", but Weapon and
// Epic_1 keep their capitals. The last case shows that a name in the wrong case finds nothing. The
// sprites also sit in different atlases, so a rule that searches the wrong one fails too.
INSTANTIATE_TEST_SUITE_P(
    OtherRules, SpriteNames,
    testing::Values(
        LookupCase{"stat", [] { return Constant::GetStatIcon(StatusType::AttackDamage); }, "stat_attackdamage"},
        LookupCase{"slot", [] { return Constant::GetPartsIcon(EquipmentSlotType::Weapon); }, "IconParts_Weapon"},
        LookupCase{"non-item", [] { return Constant::LoadNonItemImage(NonItemType::Jewel); }, "icon_jewel"},
        LookupCase{"grade background keeps the case", [] { return Constant::GetGradeBG(Grade::Epic_1); }, "grade_bg_Epic_1"},
        LookupCase{"map type", [] { return Constant::GetMapTypeSprite(MapType::Boss); }, "maptype_boss"},
        LookupCase{"small character", [] { return Constant::GetCharacterSmallSprite("chara_a"); }, "character_chara_a_ui"},
        LookupCase{"status icon", [] { return Constant::GetStatusIcon(3); }, "status_3"},
        LookupCase{"monster portrait", [] { return Constant::GetMonsterSprite("slime"); }, "mons_slime"},
        LookupCase{"monster icon", [] { return Constant::GetIngameMonsterIcon("slime"); }, "slime_Icon"},
        LookupCase{"wave type", [] { return Constant::GetWaveType(WaveType::Boss); }, "WaveIconType_boss"},
        LookupCase{"option", [] { return Constant::GetOptionImage(4); }, "option_4"},
        LookupCase{"summon background", [] { return Constant::Shop::LoadSummonBgImage(ShopSubCategoryType::PartsBox); }, "Summon_bg_PartsBox"},
        LookupCase{"product banner", [] { return Constant::Shop::LoadProductBannerImage("Package_1"); }, "product_banner_Package_1"},
        LookupCase{"names are case-sensitive", [] { return Constant::GetCommonSprite("MAT_SC_RUNE"); }, ""}));

TEST_F(SpriteCatalogue, AnAtlasMissingAtStartUpFindsNothing) {
    // Replaces the atlases from SetUp. The names asked for below exist in those, so a result would
    // mean that Constant had kept an old atlas.
    Constant::Init([](std::string_view) { return std::shared_ptr<platform::Atlas>(); });
    EXPECT_EQ(Constant::GetMaterialSprite("mat_sc_Rune"), nullptr);
    // Rank 6 also goes through the fallback to the plain portrait, which must cope with a missing
    // atlas as well.
    EXPECT_EQ(Constant::GetCharacterSprite("chara_a", 6), nullptr);
    EXPECT_EQ(Constant::GetMapBgSprite(MapGroupType::Sanctuary_12), nullptr);
}

}  // namespace

namespace {

// Portraits come from the shipped raw images; a character without one draws no blank quad.
TEST(CharacterPortrait, ShowsTheShippedPortraitAndSwitchesOffWithoutOne) {
    platform::GameLoop loop;
    // This object exists to carry the routine that starts the asset service.
    auto& host = platform::SceneObject::Create("asset service host").AddComponent<platform::Component>();
    // Nothing waits for the start here; the frames run by the waits below carry the routine on.
    host.StartRoutine(QARVO::Asset::AssetManager::InitService(std::make_shared<QARVO::Asset::AddressableAssetService>()));
    platform::SceneObject& holder = platform::SceneObject::Create("Portrait");
    auto& portrait = holder.AddComponent<platform::Image>();
    // The store reads on its own thread: frames go on until the picture is in.
    const auto frame = [&loop] { loop.RunFrames(1, 0.02); };
    // Returns before the picture has been read, so the sprite may only be checked after the wait.
    Constant::SetCharacterSprite(portrait, "4", 1);
    ASSERT_TRUE(test_support::WaitUntil([&] { return portrait.Sprite() != nullptr; }, "the shipped portrait", frame));
    EXPECT_NE(portrait.Sprite(), nullptr);
    EXPECT_TRUE(portrait.Enabled());

    // Uses the same image, which still shows the first portrait: the missing one has to clear the
    // sprite as well as switch the image off.
    Constant::SetCharacterSprite(portrait, "no_such_character", 1);
    // Waits on the enabled flag, as that is the visible sign that the failed load has been
    // handled.
    ASSERT_TRUE(test_support::WaitUntil([&] { return !portrait.Enabled(); }, "the missing portrait to switch the image off", frame));
    EXPECT_EQ(portrait.Sprite(), nullptr);
    EXPECT_FALSE(portrait.Enabled());
}

}  // namespace
