#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/asset/asset_address.h"

namespace {

using QARVO::Asset::LabelType;

struct AddressCase {
    LabelType label;
    const char* key;
    const char* address;
    const char* upperAddress;
};

TEST(AssetAddress, FollowsTheFormatOfEachLabel) {
    const std::vector<AddressCase> cases{
        {LabelType::audio, "Click", "audio/Click.prefab", "audio/Click.PREFAB"},
        {LabelType::character, "K", "character/K.prefab", "character/K.PREFAB"},
        {LabelType::effect, "Hit", "effect/Hit.prefab", "effect/Hit.PREFAB"},
        {LabelType::monster, "Slime", "monster/Slime.prefab", "monster/Slime.PREFAB"},
        {LabelType::map, "Map_1", "map/Map_1.prefab", "map/Map_1.PREFAB"},
        {LabelType::mapeffect, "Rain", "mapeffect/Rain.prefab", "mapeffect/Rain.PREFAB"},
        {LabelType::trigger, "Circle", "trigger/Circle.prefab", "trigger/Circle.PREFAB"},
        {LabelType::atlas, "CommonAtlas", "atlas/CommonAtlas.spriteatlas", "atlas/CommonAtlas.SPRITEATLAS"},
        {LabelType::data, "CharacterInfo", "data/CharacterInfo.asset", "data/CharacterInfo.ASSET"},
        {LabelType::rawimage, "character/character_K", "rawimage/character/character_K.png",
         "rawimage/character/character_K.PNG"},
        {LabelType::material, "Glow", "material/Glow.mat", "material/Glow.MAT"},
        {LabelType::font, "Title", "Title", "Title"},
        {LabelType::ui, "ShopPopup", "ShopPopup", "ShopPopup"},
        {LabelType::excel, "ProductInfo", "ProductInfo", "ProductInfo"},
        {LabelType::scene, "Lobby", "Lobby", "Lobby"},
        {static_cast<LabelType>(99), "Other", "Other", "Other"},
        {LabelType::excel, "", "", ""},
        {LabelType::monster, "", "monster/.prefab", "monster/.PREFAB"},
    };
    for (const auto& addressCase : cases) {
        EXPECT_EQ(QARVO::Asset::GetAssetKey(addressCase.label, addressCase.key), addressCase.address) << addressCase.address;
        EXPECT_EQ(QARVO::Asset::GetAssetUpperKey(addressCase.label, addressCase.key), addressCase.upperAddress);
    }
}

}  // namespace
