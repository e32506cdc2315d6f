/*
 * Builds the contents of tooltips for goods and passes them to one of two displays. Items, random
 * boxes and non-item rewards start from BaseParam, get their name, description and icon from their
 * own lookup, and go to ItemTooltip::Show. Gear is first resolved to a model object, owned or
 * newly made, and goes through a hook taken from the installed RewardNeighbours. The functions
 * that build a param or resolve gear show nothing themselves, so their result can be used without
 * opening a tooltip.
 */
#include "ui/helpers/tooltip_helper.h"

#include <utility>

#include "data/records/i_key_value_data.h"
#include "data/static_data/needed_row.h"
#include "data/static_data/random_reward_info.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "data/vocabulary/row_contracts.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/random/thread_local_random.h"
#include "platform/crypto/random.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/my_info/my_info.h"
#include "player/substat/sub_stat_helper.h"
#include "ui/rewards/reward_neighbours.h"
#include "ui/sprites/constant.h"

namespace {

using QARVO::Common::UI::ItemTooltip;
using QARVO::Common::UI::RewardNeighbours;

// Sets just the fields that the param builders here share. Name, description, icon, icon size and
// button keep the defaults of Param until the caller fills them, so a failed lookup later on
// leaves those defaults in place.
TooltipHelper::Param BaseParam(std::string key, platform::SceneObject* target, bool isFullPopup, bool showLobby) {
    TooltipHelper::Param param;
    param.Key = std::move(key);
    param.Target = platform::Ref<platform::SceneObject>(target);
    param.IsFullPopup = isFullPopup;
    param.ShowLobby = showLobby;
    return param;
}

// One route for the three gear kinds: a shared pointer to equipment, rune or relic converts to the
// GearItem base here. The display function is read from Installed() on each call, so the one in
// place at that moment is used.
void ShowGear(std::shared_ptr<const QARVO::Model::DB::GearItem> gear, platform::SceneObject* target, bool isFullPopup,
              bool showLobby) {
    QARVO::Hooks::CallHook("RewardNeighbours::ShowGearTooltip", RewardNeighbours::Installed().ShowGearTooltip, std::move(gear), target,
                           isFullPopup, showLobby);
}

// The gear constructors below are given the grade as a byte, and the enum needs an explicit cast
// for that.
uint8_t GradeNo(Grade grade) { return static_cast<uint8_t>(grade); }

}  // namespace

void TooltipHelper::ShowTooltip(const std::string& key, std::shared_ptr<const platform::SpriteFrame> icon, const std::string& name,
                                const std::string& desc, platform::SceneObject* target, bool isFullPopup, bool showLobby,
                                float iconSize) {
    Param param = BaseParam(key, target, isFullPopup, showLobby);
    param.Icon = std::move(icon);
    param.Name = name;
    param.Desc = desc;
    // Only this overload sets a size; the tooltips built from an id leave IconSize at its default.
    param.IconSize = iconSize;
    ItemTooltip::Show(std::move(param));
}

TooltipHelper::Param TooltipHelper::ItemParam(const std::string& id, platform::SceneObject* target, bool isFullPopup,
                                              bool showLobby) {
    Param param = BaseParam(id, target, isFullPopup, showLobby);
    const IKeyValueData<std::string>* info = ItemTypeHelper::GetItemInfo(id);
    // Name and description are tested separately because a row may offer one without the other. A
    // dynamic_cast of a null pointer gives null, so an id without a row skips both lines and the
    // param still comes back with its key, target and flags.
    if (const auto* named = dynamic_cast<const IHasName*>(info)) param.Name = named->GetName().GetValue();
    if (const auto* described = dynamic_cast<const IHasNameDesc*>(info)) param.Desc = described->GetDesc().GetValue();
    // The icon is looked up from the id and not from the row. An id carries no grade, so Common is
    // passed for every item.
    param.Icon = UI::Constant::GetItemSprite(id, Grade::Common);
    return param;
}

void TooltipHelper::ShowTooltip(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby) {
    ItemTooltip::Show(ItemParam(id, target, isFullPopup, showLobby));
}

void TooltipHelper::ShowButtonTooltip(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby,
                                      std::function<void()> onClick, std::function<void()> onClose) {
    Param param = ItemParam(id, target, isFullPopup, showLobby);
    // The click action travels inside the param, while the close callback is a separate argument
    // of Show. Contents, key and icon are the same as in the plain item tooltip because both start
    // from ItemParam.
    param.ButtonParam = std::move(onClick);
    ItemTooltip::Show(std::move(param), {}, std::move(onClose));
}

TooltipHelper::Param TooltipHelper::RandomBoxParam(const std::string& id, platform::SceneObject* target, bool isFullPopup,
                                                   bool showLobby) {
    Param param = BaseParam(id, target, isFullPopup, showLobby);
    const auto& table = StaticInfo::Instance().RandomRewardInfo;
    // Without a row for the id the param keeps only what BaseParam set, and ShowRandomBoxTooltip
    // still passes it on to be shown.
    if (const QARVO::StaticData::RandomRewardInfo* box = QARVO::StaticData::NeededRow(table, id)) {
        param.Name = box->GetName().GetValue();
        param.Desc = box->GetDesc().GetValue();
        // Unlike ItemParam, the sprite comes from the icon name stored in the row, so several
        // boxes can share one picture.
        param.Icon = UI::Constant::GetMaterialSprite(box->IconName);
    }
    return param;
}

void TooltipHelper::ShowRandomBoxTooltip(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby) {
    ItemTooltip::Show(RandomBoxParam(id, target, isFullPopup, showLobby));
}

TooltipHelper::Param TooltipHelper::NonItemParam(const std::string& key, platform::SceneObject* target, NonItemType type,
                                                 bool isFullPopup, bool showLobby) {
    Param param = BaseParam(key, target, isFullPopup, showLobby);
    // The texts and the image depend on the type alone. The key is stored in the param but takes
    // no part in the lookups, so it need not match any item id.
    param.Name = CodeLocaleManager::GetValue(ItemTypeHelper::GetLocaleName(type));
    param.Desc = CodeLocaleManager::GetValue(ItemTypeHelper::GetLocaleDesc(type));
    param.Icon = UI::Constant::LoadNonItemImage(type);
    return param;
}

void TooltipHelper::ShowNonItemTooltip(const std::string& key, platform::SceneObject* target, NonItemType type, bool isFullPopup,
                                       bool showLobby) {
    ItemTooltip::Show(NonItemParam(key, target, type, isFullPopup, showLobby));
}

std::shared_ptr<const QARVO::Model::DB::Equipment> TooltipHelper::EquipmentOf(const ItemModel& item) {
    // The serial decides first. When an owned piece is found, the id, level and grade of the item
    // are not read, so the tooltip follows the owned piece even if the item says otherwise. The
    // piece made below is not added to MyInfo.
    if (auto owned = MyInfo::Equipments().Get(item.Serial)) return owned;
    return std::make_shared<QARVO::Model::DB::Equipment>(item.Id, item.Level, GradeNo(item.Grade));
}

std::shared_ptr<const QARVO::Model::DB::Rune> TooltipHelper::RuneOf(const ItemModel& item) {
    if (auto owned = MyInfo::Runes().Get(item.Serial)) return owned;
    // Made with an empty sub-stat list and held as non-const, because SetSubStatIds has to fill it
    // before it is returned as const.
    auto rune = std::make_shared<QARVO::Model::DB::Rune>(item.Id, item.Level, GradeNo(item.Grade), std::vector<std::string>{});
    // The generator is local and seeded from the thread's own random source. Each call for a rune
    // that is not owned therefore makes a new object with a new draw, and two calls with the same
    // item can differ; keep the result where the same rune is needed twice.
    platform::Random random(QARVO::Utill::RandomLib::ThreadLocalRandom::Rand());
    SubStatHelper::SetSubStatIds(*rune, random);
    return rune;
}

std::shared_ptr<const QARVO::Model::DB::Relic> TooltipHelper::RelicOf(const ItemModel& item) {
    // Same order as for equipment: the owned relic wins, and the item's own values matter only
    // when its serial finds nothing.
    if (auto owned = MyInfo::Relics().Get(item.Serial)) return owned;
    return std::make_shared<QARVO::Model::DB::Relic>(item.Id, item.Level, GradeNo(item.Grade));
}

void TooltipHelper::ShowEquipmentTooltip(const ItemModel& item, platform::SceneObject* target, bool isFullPopup, bool showLobby) {
    ShowGear(EquipmentOf(item), target, isFullPopup, showLobby);
}

void TooltipHelper::ShowRuneTooltip(const ItemModel& item, platform::SceneObject* target, bool isFullPopup, bool showLobby) {
    ShowGear(RuneOf(item), target, isFullPopup, showLobby);
}

void TooltipHelper::ShowRelicTooltip(const ItemModel& item, platform::SceneObject* target, bool isFullPopup, bool showLobby) {
    ShowGear(RelicOf(item), target, isFullPopup, showLobby);
}
