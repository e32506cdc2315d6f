#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/static_data/item_model.h"
#include "data/vocabulary/non_item_type.h"
#include "ui/rewards/item_tooltip.h"

namespace QARVO::Model::DB {
class Equipment;
class Rune;
class Relic;
}  // namespace QARVO::Model::DB

// One-call tooltips for goods: the item tooltip for items, boxes and the rewards that are no item,
// the gear tooltip for parts, runes and relics. Targets are the objects the tooltip points at.
class TooltipHelper {
public:
    using Param = QARVO::Common::UI::ItemTooltip::Param;

    static void ShowTooltip(const std::string& key, std::shared_ptr<const platform::SpriteFrame> icon, const std::string& name,
                            const std::string& desc, platform::SceneObject* target, bool isFullPopup, bool showLobby,
                            float iconSize);
    static void ShowTooltip(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    // With an action button running onClick; onClose runs when the tooltip closes.
    static void ShowButtonTooltip(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby,
                                  std::function<void()> onClick, std::function<void()> onClose);
    static void ShowRandomBoxTooltip(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static void ShowNonItemTooltip(const std::string& key, platform::SceneObject* target, NonItemType type, bool isFullPopup,
                                   bool showLobby);
    static void ShowEquipmentTooltip(const ItemModel& item, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static void ShowRuneTooltip(const ItemModel& item, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static void ShowRelicTooltip(const ItemModel& item, platform::SceneObject* target, bool isFullPopup, bool showLobby);

    // What the tooltips show.
    static Param ItemParam(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static Param RandomBoxParam(const std::string& id, platform::SceneObject* target, bool isFullPopup, bool showLobby);
    static Param NonItemParam(const std::string& key, platform::SceneObject* target, NonItemType type, bool isFullPopup,
                              bool showLobby);
    // The owned piece with the item's serial, else a new one of the item's id, level and grade (a new
    // rune with its sub-stats drawn).
    static std::shared_ptr<const QARVO::Model::DB::Equipment> EquipmentOf(const ItemModel& item);
    static std::shared_ptr<const QARVO::Model::DB::Rune> RuneOf(const ItemModel& item);
    static std::shared_ptr<const QARVO::Model::DB::Relic> RelicOf(const ItemModel& item);
};
