/*
 * Walks the loaded design data and the template files and lists each reference whose asset cannot
 * be found. Run hands one Faults collector to the group checks in turn; these look sprites up
 * through Constant and files through the asset store, and the collector writes the messages
 * straight into the vector that Run returns. Records are checked from the store in memory, while
 * templates are read from disk as JSON and searched node by node. A fault never stops the walk, so
 * one run reports them all.
 */
#include "apps/qarvo-data/asset_reference_check.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/battle_records/buffs/buff_data.h"
#include "data/battle_records/common/record_contracts.h"
#include "data/battle_records/effects/effect_data.h"
#include "data/battle_records/maps/map_data.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/battle_records/options/option_data.h"
#include "data/client_constants.h"
#include "data/static_data/map_detail_info.h"
#include "data/static_data/product_info.h"
#include "data/static_data/random_reward_info.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "data/vocabulary/row_contracts.h"
#include "foundation/asset/asset_address.h"
#include "platform/assets/asset_kind.h"
#include "platform/assets/asset_store.h"
#include "platform/assets/sprite.h"
#include "platform/assets/text_assets.h"
#include "platform/core/enum_reflection.h"
#include "platform/render/sprite_library.h"
#include "ui/sprites/constant.h"

namespace {

using QARVO::Asset::LabelType;
using UI::Constant;

// Collects fault lines in the order they are found and drops repeats. It writes into the caller's
// vector by reference, so that vector must outlive it.
class Faults {
public:
    explicit Faults(std::vector<std::string>& out) : _out(out) {}

    // "table ProductInfo, key P: the icon ShopAtlas/Product_X does not exist"
    void Sprite(const std::string& where, const char* what, bool found, std::string_view atlas, const std::string& name) {
        // The caller does the lookup and passes only its outcome. Atlas and name serve the message
        // alone, so they have to be spelled by the same naming rule the lookup uses, or the report
        // points at the wrong picture.
        if (!found) Add(where, std::string("the ") + what + " " + std::string(atlas) + "/" + name + " does not exist");
    }

    // A template, raw image or sound of a label, by its key.
    template <platform::AssetKind T>
    void File(const std::string& where, const char* what, LabelType label, const std::string& key) {
        // An empty key means the record names no asset, so callers can pass optional keys without
        // testing them.
        if (key.empty()) return;
        const std::string address = QARVO::Asset::GetAssetKey(label, key);
        // The kind T decides which file extensions count, so the same address can be found for one
        // kind and missing for another.
        if (!platform::AssetStore::Shared()->Locate(address, platform::ExtensionsOf<T>())) {
            Add(where, std::string("the ") + what + " " + address + " does not exist");
        }
    }

    void Add(const std::string& where, const std::string& fault) {
        // The place is part of the identity: a sprite named twice in one template gives one line,
        // while the same sprite missing from two templates gives two.
        if (_seen.insert(where + fault).second) _out.push_back(where + ": " + fault);
    }

private:
    std::vector<std::string>& _out;
    // Holds place and fault joined, for the lookup only; the vector keeps the order of the report.
    std::set<std::string> _seen;
};

std::string Record(const char* container, const std::string& id) { return "data set " + std::string(container) + ", record " + id; }
std::string Row(const char* table, const std::string& key) { return "table " + std::string(table) + ", key " + key; }

// Works on the interface, so action containers, options and buff details share one rule for their
// icons.
void CheckStatusIcons(Faults& faults, const std::string& where, const IHaveStatusIcon& record) {
    for (int32_t icon : record.GetStatusIconIds()) {
        // 0 stands for "no icon".
        if (icon != 0) faults.Sprite(where, "status icon", Constant::GetStatusIcon(icon) != nullptr, Constant::CommonIconAtlasName, "status_" + std::to_string(icon));
    }
}

void CheckCharacters(Faults& faults, const StaticInfo& store) {
    for (const auto& [id, character] : store.Characters()) {
        // Characters marked NonPublic are left out entirely, so their missing pictures are not
        // reported.
        if (character == nullptr || character->NonPublic) continue;
        const std::string where = Record("CharacterInfo", id);
        faults.Sprite(where, "figure", Constant::GetCharacterSprite(id, 1) != nullptr, Constant::ActorAtlasName, "character_" + id);
        faults.Sprite(where, "small portrait", Constant::GetCharacterSmallSprite(id) != nullptr, Constant::CommonAtlasName, "character_" + id + "_ui");
        // The portrait is a file of its own under the rawimage label, not an atlas sprite, so it
        // goes through File instead of a Constant lookup.
        faults.File<platform::Sprite>(where, "portrait", LabelType::rawimage, "character/character_" + id);
        // As with status icons, 0 means that the character has no passive icon.
        if (character->PassiveIconId != 0) {
            faults.Sprite(where, "passive icon", Constant::GetStatusIcon(character->PassiveIconId) != nullptr, Constant::CommonIconAtlasName,
                          "status_" + std::to_string(character->PassiveIconId));
        }
    }
}

void CheckBattleRecords(Faults& faults, const StaticInfo& store) {
    for (const auto& [id, monster] : store.Monsters()) {
        if (monster == nullptr) continue;
        const std::string where = Record("MonsterInfo", id);
        faults.Sprite(where, "figure", Constant::GetMonsterSprite(id) != nullptr, Constant::ActorAtlasName, "mons_" + id);
        // The message icon is optional, while the figure above is demanded of every monster
        // record.
        if (!monster->MessageIconId.empty()) {
            faults.Sprite(where, "message icon", Constant::GetIngameMonsterIcon(monster->MessageIconId) != nullptr, Constant::InGameAtlasName,
                          monster->MessageIconId + "_Icon");
        }
    }
    for (const auto& [id, container] : store.ActionContainers()) {
        if (container != nullptr) CheckStatusIcons(faults, Record("ActionContainerDataInfo", id), *container);
    }
    for (const auto& [id, option] : store.Option()) {
        if (option != nullptr) CheckStatusIcons(faults, Record("OptionDataInfo", id), *option);
    }
    for (const auto& [id, buff] : store.Buffs()) {
        // The icons hang on the nested BuffInfo, which may be absent; such a buff has nothing to
        // check.
        if (buff != nullptr && buff->BuffInfo) CheckStatusIcons(faults, Record("BuffDataInfo", id), *buff->BuffInfo);
    }
    for (const auto& [id, effect] : store.Effects()) {
        // An effect without an FXKey names neither visual nor sound. Where it has one, either key
        // may still be empty, which File passes over.
        if (effect == nullptr || !effect->FXKey) continue;
        const std::string where = Record("EffectInfo", id);
        faults.File<platform::ObjectTemplate>(where, "visual", LabelType::effect, effect->FXKey->Visual);
        faults.File<platform::ObjectTemplate>(where, "sound", LabelType::audio, effect->FXKey->Audio);
    }
    for (const auto& [id, map] : store.Maps()) {
        if (map != nullptr) faults.File<platform::ObjectTemplate>(Record("MapInfo", id), "music", LabelType::audio, map->BGMKey);
    }
    for (const auto& [id, wave] : store.Waves()) {
        if (wave == nullptr) continue;
        const std::string where = Record("WaveInfo", id);
        faults.File<platform::ObjectTemplate>(where, "map", LabelType::map, wave->MapKey);
        // Emptiness must be tested before the prefix is added: "Map_Object/" alone is not empty,
        // so File would look it up and report a missing asset for a wave that names no objects.
        if (!wave->MapObjectKey.empty()) faults.File<platform::ObjectTemplate>(where, "map objects", LabelType::map, "Map_Object/" + wave->MapObjectKey);
        faults.File<platform::ObjectTemplate>(where, "map effect", LabelType::mapeffect, wave->MapEffectKey);
    }
}

// Goods are typed by the first marker their id holds: a material or box id that holds an earlier marker
// (a soul named after a "chara_" id) is typed as something else and drawn empty.
void CheckItemTypes(Faults& faults, const StaticInfo& store) {
    // A table that is not present is skipped without a fault; this check judges only the rows that
    // are there.
    if (store.MaterialInfo) {
        for (const auto& row : store.MaterialInfo->GetList()) {
            if (ItemTypeHelper::GetItemType(row.Key()) != ItemType::Material) faults.Add(Row("MaterialInfo", row.Key()), "the id is not typed as a material");
        }
    }
    if (store.BoxInfo) {
        for (const auto& row : store.BoxInfo->GetList()) {
            if (ItemTypeHelper::GetItemType(row.Key()) != ItemType::Box) faults.Add(Row("BoxInfo", row.Key()), "the id is not typed as a box");
        }
    }
}

// A draw grants parts, runes, relics and materials of known records, and money; any other id grants nothing.
bool DrawGrants(const std::string& id) {
    switch (ItemTypeHelper::GetItemType(id)) {
        case ItemType::Parts:
        case ItemType::Rune:
        case ItemType::Relic:
        // The type comes from the id's spelling alone, so the record must be looked up as well: a
        // well-formed id without a record grants nothing.
        case ItemType::Material: return ItemTypeHelper::GetItemInfo(id) != nullptr;
        case ItemType::Undefined: {
            constexpr std::string_view prefix = "MoneyType_";
            // Money may be written with or without the prefix: "MoneyType_X" and "X" are both
            // tried as the MoneyType member X. An id that matches no member yields false.
            const std::string name = id.starts_with(prefix) ? id.substr(prefix.size()) : id;
            return platform::EnumParse<MoneyType>(name).has_value();
        }
        // Boxes, characters and other recognised types end here, even when their record exists.
        default: return false;
    }
}

void CheckDraws(Faults& faults, const StaticInfo& store) {
    if (!store.RandomItemSetInfo) return;
    for (const auto& row : store.RandomItemSetInfo->GetList()) {
        if (DrawGrants(row.ItemId)) continue;
        // The set id is optional and becomes empty in the message; the sub id tells rows of one
        // set apart, as in "S/3" for row 3 of set S.
        faults.Add(Row("RandomItemSetInfo", row.RandomItemSetId().value_or("") + "/" + std::to_string(row.SubId())),
                   "the drawn item " + row.ItemId + " is nothing a draw can grant");
    }
}

void CheckItems(Faults& faults, const StaticInfo& store) {
    CheckDraws(faults, store);
    // Copied into a set so that an id listed more than once is looked up once and the faults come
    // out in sorted order.
    std::set<std::string> ids(store.ItemKeys().begin(), store.ItemKeys().end());
    for (const std::string& id : ids) {
        const ItemType type = ItemTypeHelper::GetItemType(id);
        // Characters are drawn by their character records; reward bundles and other keys are no items.
        if (type == ItemType::Character || type == ItemType::Undefined) continue;
        const auto* info = ItemTypeHelper::GetItemInfo(id);
        // A null info is harmless here: dynamic_cast of a null pointer gives null, and the item is
        // then checked as Common, like one whose record has no grade.
        const auto* graded = dynamic_cast<const IGrade*>(info);
        const ::Grade grade = graded != nullptr ? graded->GetGrade() : ::Grade::Common;
        // The grade is passed along because the picture may depend on it, so the message can name
        // only the id's own icon for certain.
        if (Constant::GetItemSprite(id, grade) == nullptr) {
            faults.Add("item " + id, "the icon " + std::string(Constant::CommonAtlasName) + "/" + id + " (or its grade's picture) does not exist");
        }
    }
    CheckItemTypes(faults, store);
    if (store.ProductInfo) {
        for (const auto& product : store.ProductInfo->GetList()) {
            // An empty icon name means that the product shows no picture of its own.
            if (product.IconName.empty()) continue;
            faults.Sprite(Row("ProductInfo", product.Key()), "icon", Constant::Shop::LoadProductImage(product.IconName) != nullptr,
                          Constant::ShopAtlasName, product.IconName);
        }
    }
    if (store.RandomRewardInfo) {
        for (const auto& box : store.RandomRewardInfo->GetList()) {
            if (box.IconName.empty()) continue;
            // Reward boxes take their icons through the material lookup, so the fault names the
            // common atlas and not the shop's.
            faults.Sprite(Row("RandomRewardInfo", box.Key()), "icon", Constant::GetMaterialSprite(box.IconName) != nullptr,
                          Constant::CommonAtlasName, box.IconName);
        }
    }
}

void CheckStages(Faults& faults, const StaticInfo& store) {
    if (!store.MapDetailInfo) return;
    for (const auto& stage : store.MapDetailInfo->GetList()) {
        const std::string where = Row("MapDetailInfo", stage.Key());
        const std::string group = platform::EnumToString(stage.GroupType);
        // Checked once per stage, not per group: a missing background shared by five stages gives
        // five lines, as each names its own stage key.
        faults.Sprite(where, "group background", Constant::GetMapBgSprite(stage.GroupType) != nullptr, Constant::MapAtlasName,
                      "mapgroup_bg_" + group);
        faults.Sprite(where, "stage picture", Constant::GetMapSprite(stage.Key()) != nullptr, Constant::MapAtlasName, stage.Key());
    }
}

// "sprite": "Atlas/name" and "Clip": "audio/clips/x.wav" anywhere in a template.
void CheckTemplateNode(Faults& faults, const std::string& where, const nlohmann::json& node) {
    // Descends through arrays and objects to any depth; numbers, strings and other plain values
    // end the descent.
    if (node.is_array()) {
        for (const auto& item : node) CheckTemplateNode(faults, where, item);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [member, value] : node.items()) {
        // Only string values count as references. A "sprite" or "Clip" member that holds an object
        // or array falls to the last branch and is searched like any other.
        if (value.is_string() && member == "sprite") {
            const std::string reference = value.get<std::string>();
            if (!reference.empty() && platform::SpriteLibrary::Find(reference) == nullptr) faults.Add(where, "the sprite " + reference + " does not exist");
        } else if (value.is_string() && member == "Clip") {
            const std::string clip = value.get<std::string>();
            // The clip is a path from the content root with its extension, so the file is tested
            // directly, without a label or a list of extensions.
            if (!clip.empty() && !std::filesystem::is_regular_file(platform::AssetStore::Shared()->Root() / clip)) {
                faults.Add(where, "the sound clip " + clip + " does not exist");
            }
        } else {
            CheckTemplateNode(faults, where, value);
        }
    }
}

void CheckTemplates(Faults& faults) {
    const std::filesystem::path root = platform::AssetStore::Shared()->Root();
    // Directory iteration has no set order; the sorted set makes the report come out the same on
    // each run over the same files.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".prefab") files.insert(entry.path());
    }
    for (const std::filesystem::path& file : files) {
        const std::string where = "template " + std::filesystem::relative(file, root).generic_string();
        std::ifstream in(file);
        // With exceptions turned off, a malformed file gives a discarded value instead of
        // throwing, so the remaining templates are still checked.
        const nlohmann::json text = nlohmann::json::parse(in, nullptr, false);
        if (text.is_discarded()) {
            faults.Add(where, "the template does not read as JSON");
            continue;
        }
        CheckTemplateNode(faults, where, text);
    }
}

}  // namespace

std::vector<std::string> AssetReferenceCheck::Run(const StaticInfo& store) {
    std::vector<std::string> out;
    Faults faults(out);
    // Runs before the checks because they look their sprites up through Constant.
    Constant::Init();
    CheckCharacters(faults, store);
    CheckBattleRecords(faults, store);
    CheckItems(faults, store);
    CheckStages(faults, store);
    CheckTemplates(faults);
    return out;
}
