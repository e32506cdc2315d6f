/*
 * Turns an id, enum value or path into a picture name and looks it up in one of six shared
 * atlases. Init has to fill the atlas pointers first: until then, or when an atlas could not be
 * loaded, lookups end in nullptr. The prefixes, suffixes and letter case used here must match the
 * names in the atlases, because a mismatch shows up only as a missing picture. Gear takes an extra
 * step, in which the item's type and record settle the name and grade before the lookup.
 */
#include "ui/sprites/constant.h"

#include "data/static_data/equipment_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/asset/asset_manager.h"
#include "platform/render/sprite_library.h"
#include "player/helpers/map_group_type_helper.h"
#include "ui/sprites/sprite_names.h"

namespace UI {
namespace {

using QARVO::Asset::AssetManager;
using QARVO::Asset::LabelType;

// An atlas in the asset cache, read into named sprites; its picture lies beside its manifest in
// the atlas folder.
std::shared_ptr<platform::Atlas> CachedAtlas(std::string_view name) {
    auto asset = AssetManager::Load<platform::SpriteAtlas>(LabelType::atlas, name);
    if (!asset) return nullptr;
    auto atlas = platform::Atlas::Parse(std::string(name), asset->Text(), platform::SpriteLibrary::AtlasFolder());
    // Only an atlas that parsed is added to the sprite library; otherwise the empty result is
    // returned and Init stores it as a missing atlas.
    if (atlas) platform::SpriteLibrary::AddAtlas(atlas);
    return atlas;
}

}  // namespace

void Constant::Init() { Init(CachedAtlas); }

// Asks the source once for each atlas and overwrites all six pointers, so a second call replaces
// the whole set, including with null where the new source has nothing.
void Constant::Init(const AtlasSource& source) {
    _inGameAtlas = source(InGameAtlasName);
    _shopAtlas = source(ShopAtlasName);
    _commonAtlas = source(CommonAtlasName);
    _commonIconAtlas = source(CommonIconAtlasName);
    _actorAtlas = source(ActorAtlasName);
    _mapatlas = source(MapAtlasName);
}

// Holds the null check for all the getters, which can therefore pass an atlas without testing it.
Constant::SpritePtr Constant::Find(const std::shared_ptr<platform::Atlas>& atlas, std::string_view name) {
    return atlas ? atlas->Find(name) : nullptr;
}

Constant::SpritePtr Constant::GetIngameMonsterIcon(std::string_view id) { return Find(_inGameAtlas, std::string(id) + "_Icon"); }
Constant::SpritePtr Constant::GetIngameSprite(std::string_view path) { return Find(_inGameAtlas, path); }
Constant::SpritePtr Constant::GetOptionImage(int32_t id) { return Find(_inGameAtlas, "option_" + std::to_string(id)); }
// Lowers only the enum part; the prefix keeps its capitals, as the atlas name does.
Constant::SpritePtr Constant::GetWaveType(WaveType type) {
    return Find(_inGameAtlas, "WaveIconType_" + LowerName(platform::EnumToString(type)));
}

Constant::SpritePtr Constant::GetCommonSprite(std::string_view name) { return Find(_commonAtlas, name); }
Constant::SpritePtr Constant::GetMaterialSprite(std::string_view id) { return Find(_commonAtlas, id); }
Constant::SpritePtr Constant::GetStatIcon(StatusType statusType) {
    return Find(_commonAtlas, "stat_" + LowerName(platform::EnumToString(statusType)));
}
// Unlike the stat icons, the slot name goes in with its case unchanged, so adding LowerName here
// would miss the picture.
Constant::SpritePtr Constant::GetPartsIcon(EquipmentSlotType slotType) {
    return Find(_commonAtlas, "IconParts_" + platform::EnumToString(slotType));
}
Constant::SpritePtr Constant::GetSkillIcon(int32_t id) { return Find(_commonAtlas, "CharacterData_Skill_" + std::to_string(id)); }
Constant::SpritePtr Constant::LoadNonItemImage(NonItemType nonItemType) {
    return Find(_commonAtlas, "icon_" + LowerName(platform::EnumToString(nonItemType)));
}
Constant::SpritePtr Constant::GetGradeBG(::Grade grade) { return Find(_commonAtlas, "grade_bg_" + platform::EnumToString(grade)); }
Constant::SpritePtr Constant::GetMapTypeSprite(MapType mapType) {
    return Find(_commonAtlas, "maptype_" + LowerName(platform::EnumToString(mapType)));
}
Constant::SpritePtr Constant::GetCharacterSmallSprite(std::string_view id) {
    return Find(_commonAtlas, "character_" + std::string(id) + "_ui");
}

// Relics are looked up by bare id, so they have to be caught before a grade is appended. For other
// gear the grade is first reduced to its family: id "X" at Epic_2 looks for "X_Epic".
Constant::SpritePtr Constant::GetEquipmentSprite(std::string_view id, ::Grade grade) {
    if (id.empty()) return nullptr;
    if (ItemTypeHelper::GetItemType(id) == ItemType::Relic) return Find(_commonAtlas, id);
    return Find(_commonAtlas, std::string(id) + "_" + platform::EnumToString(PictureGrade(grade)));
}

Constant::SpritePtr Constant::GetItemSprite(std::string_view id, ::Grade grade) {
    switch (ItemTypeHelper::GetItemType(id)) {
        case ItemType::Parts:
        case ItemType::Rune:
        case ItemType::Relic: {
            const auto* equipment = dynamic_cast<const QARVO::StaticData::EquipmentInfo*>(ItemTypeHelper::GetItemInfo(id));
            // The cast gives null both for an id without a record and for a record of another
            // kind, so one test covers the two cases.
            if (equipment == nullptr) return nullptr;
            // Records with a CommonId draw their picture under that name, so several records can
            // share one; the others use their own key.
            const std::string nameId = equipment->CommonId.empty() ? equipment->Key() : equipment->CommonId;
            // For gear that is not S-rank the caller's grade is dropped: Unique_2 still looks for
            // the "_Common" picture, while S-rank gear at Unique_2 looks for "_Unique".
            return GetEquipmentSprite(nameId, equipment->Is_SRankItem() ? grade : ::Grade::Common);
        }
        case ItemType::Character:
            return nullptr;
        default:
            return GetMaterialSprite(id);
    }
}

// Stricter than GetItemSprite: gear and any other type give nullptr here instead of falling
// through to a lookup by id.
Constant::SpritePtr Constant::GetItemIconSprite(std::string_view id) {
    const ItemType type = ItemTypeHelper::GetItemType(id);
    return type == ItemType::Material || type == ItemType::Box ? GetMaterialSprite(id) : nullptr;
}

Constant::SpritePtr Constant::GetStatusIcon(int32_t id) { return Find(_commonIconAtlas, "status_" + std::to_string(id)); }
Constant::SpritePtr Constant::GetCharacteristicIcon(std::string_view id) { return Find(_commonIconAtlas, id); }

// Rank 7 tries "_Rank6", rank 4 tries "_Rank3" and rank 2 goes straight to the plain name. A
// missing "_Rank6" picture falls back to the plain one, not to "_Rank3".
Constant::SpritePtr Constant::GetCharacterSprite(std::string_view id, int32_t rank) {
    const std::string plain = "character_" + std::string(id);
    SpritePtr sprite;
    if (rank > 5) {
        sprite = Find(_actorAtlas, plain + "_Rank6");
    } else if (rank > 2) {
        sprite = Find(_actorAtlas, plain + "_Rank3");
    }
    return sprite ? sprite : Find(_actorAtlas, plain);
}

Constant::SpritePtr Constant::GetMonsterSprite(std::string_view id) { return Find(_actorAtlas, "mons_" + std::string(id)); }

// The path is lowered before the lookup, so callers may pass any case but the atlas names must be
// lower case.
Constant::SpritePtr Constant::GetMapSprite(std::string_view path) { return Find(_mapatlas, LowerName(path)); }
Constant::SpritePtr Constant::GetMapSelectBgSprite(std::string_view path) { return Find(_mapatlas, "bg_map_" + LowerName(path)); }
Constant::SpritePtr Constant::GetMapBgSprite(std::string_view path) { return Find(_mapatlas, "mapgroup_bg_" + LowerName(path)); }

// Asks for the main group first, so that every group under Sanctuary ends at the same name; other
// groups keep their own. The string overload then lowers the name and adds the prefix.
Constant::SpritePtr Constant::GetMapBgSprite(MapGroupType mapGroupType) {
    const bool sanctuary = MapGroupTypeHelper::GetMainGroupType(mapGroupType) == MapGroupType::Sanctuary;
    return GetMapBgSprite(platform::EnumToString(sanctuary ? MapGroupType::Sanctuary : mapGroupType));
}

// As a nested class, Shop may use the private Find and the atlas pointers of Constant. The enum
// name keeps its case here.
Constant::SpritePtr Constant::Shop::LoadSummonBgImage(ShopSubCategoryType summonType) {
    return Find(_shopAtlas, "Summon_bg_" + platform::EnumToString(summonType));
}
Constant::SpritePtr Constant::Shop::LoadProductImage(std::string_view id) { return Find(_shopAtlas, id); }
Constant::SpritePtr Constant::Shop::LoadProductBannerImage(std::string_view id) {
    return Find(_shopAtlas, "product_banner_" + std::string(id));
}

}  // namespace UI
