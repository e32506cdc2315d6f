#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/static_data/equipment_slot_type.h"
#include "data/static_data/map_group_type.h"
#include "data/static_data/map_type.h"
#include "data/static_data/shop_sub_category_type.h"
#include "data/static_data/status_type.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/non_item_type.h"
#include "data/vocabulary/wave_type.h"
#include "foundation/event_disp/params/character_slot_type.h"
#include "platform/assets/sprite.h"
#include "platform/async/task.h"
#include "platform/render/atlas.h"
#include "platform/render/material_look.h"

namespace platform {
class Image;
}

namespace UI {

// The sprite catalogue of the UI: turns game ids (items, characters, stats, map groups, shop
// categories) into pictures by fixed naming rules over six atlases, taken from the asset cache once
// at start-up. A name the atlas lacks, or a lookup in an atlas that was missing at start-up, gives
// nullptr. Portraits and backgrounds outside the atlases are raw images, loaded asynchronously.
// Main thread only.
//
// Lifetime: a sprite handed out stays valid as long as its holder keeps it.
class Constant {
public:
    using SpritePtr = std::shared_ptr<const platform::SpriteFrame>;
    // The atlas of a name, or nullptr when there is none.
    using AtlasSource = std::function<std::shared_ptr<platform::Atlas>(std::string_view atlasName)>;

    static constexpr std::string_view InGameAtlasName = "InGameAtlas";
    static constexpr std::string_view ShopAtlasName = "ShopAtlas";
    static constexpr std::string_view CommonAtlasName = "CommonAtlas";
    static constexpr std::string_view CommonIconAtlasName = "CommonIconAtlas";
    static constexpr std::string_view ActorAtlasName = "ActorAtlas";
    static constexpr std::string_view MapAtlasName = "MapAtlas";

    // Takes the six atlases from the asset cache (label atlas).
    static void Init();
    // Takes them from `source` instead.
    static void Init(const AtlasSource& source);

    static SpritePtr GetIngameMonsterIcon(std::string_view id);
    static SpritePtr GetIngameSprite(std::string_view path);
    static SpritePtr GetOptionImage(int32_t id);
    static SpritePtr GetWaveType(WaveType type);

    static SpritePtr GetCommonSprite(std::string_view name);
    static SpritePtr GetMaterialSprite(std::string_view id);
    static SpritePtr GetStatIcon(StatusType statusType);
    static SpritePtr GetPartsIcon(EquipmentSlotType slotType);
    static SpritePtr GetSkillIcon(int32_t id);
    static SpritePtr LoadNonItemImage(NonItemType nonItemType);
    static SpritePtr GetGradeBG(::Grade grade);
    static SpritePtr GetMapTypeSprite(MapType mapType);
    static SpritePtr GetCharacterSmallSprite(std::string_view id);
    // Relics have one picture for every grade; other gear one per grade family.
    static SpritePtr GetEquipmentSprite(std::string_view id, ::Grade grade);
    // Gear by its record's name id (non-S-rank gear always with its Common picture), nothing for a
    // character, the id's own picture for everything else.
    static SpritePtr GetItemSprite(std::string_view id, ::Grade grade);
    // Materials and boxes only.
    static SpritePtr GetItemIconSprite(std::string_view id);
    // The material of that name from the asset cache (label material); the built-in look of the name
    // when the content ships no material file for it.
    static const platform::MaterialLook* GetMaterial(std::string_view name);

    static SpritePtr GetStatusIcon(int32_t id);
    static SpritePtr GetCharacteristicIcon(std::string_view id);

    // The rank portrait (from rank 3 and from rank 6), else the plain one.
    static SpritePtr GetCharacterSprite(std::string_view id, int32_t rank);
    static SpritePtr GetMonsterSprite(std::string_view id);

    static SpritePtr GetMapSprite(std::string_view path);
    static SpritePtr GetMapSelectBgSprite(std::string_view path);
    static SpritePtr GetMapBgSprite(std::string_view path);
    // Every sanctuary group shares the sanctuary background.
    static SpritePtr GetMapBgSprite(MapGroupType mapGroupType);

    // The raw image of the lower-case path; nullptr when there is none.
    static platform::Task<SpritePtr> GetRawBG(std::string path);
    // Sets the image to the character's full portrait of its rank, with the rank's material; a character
    // without a portrait switches the image off. The image is left alone when it is destroyed before the
    // picture arrives.
    static void SetCharacterSprite(platform::Image& characterImage, std::string id, int32_t rank);
    // The same for an image its template keeps clear until there is a character to show: it is made opaque and
    // stays off until the picture has loaded, rather than show a blank quad meanwhile.
    static void ShowCharacterSprite(platform::Image& characterImage, std::string id, int32_t rank);
    // Sets the image to the character's lobby picture for a party slot.
    static void SetRawLobbyCharacterSprite(platform::Image& characterImage, std::string id, CharacterSlotType characterSlotType);

    // The shop's pictures.
    class Shop {
    public:
        static SpritePtr LoadSummonBgImage(ShopSubCategoryType summonType);
        static SpritePtr LoadProductImage(std::string_view id);
        static SpritePtr LoadProductBannerImage(std::string_view id);
    };

private:
    static SpritePtr Find(const std::shared_ptr<platform::Atlas>& atlas, std::string_view name);

    static inline std::shared_ptr<platform::Atlas> _inGameAtlas;
    static inline std::shared_ptr<platform::Atlas> _shopAtlas;
    static inline std::shared_ptr<platform::Atlas> _commonAtlas;
    static inline std::shared_ptr<platform::Atlas> _commonIconAtlas;
    static inline std::shared_ptr<platform::Atlas> _actorAtlas;
    static inline std::shared_ptr<platform::Atlas> _mapatlas;
};

}  // namespace UI
