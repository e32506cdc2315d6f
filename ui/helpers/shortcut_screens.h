#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/static_data/map_group_type.h"
#include "data/static_data/shop_sub_category_type.h"
#include "data/static_data/shop_vocabulary.h"
#include "foundation/event_disp/params/character_slot_type.h"

namespace QARVO::Model::DB {
class Character;
class Equipment;
class Relic;
class Rune;
}  // namespace QARVO::Model::DB
namespace QARVO::StaticData {
class MapDetailInfo;
}

// The lobby screens that navigation shortcuts open. The screens are built in the lobby, above this
// layer; the lobby installs its implementation when it starts, and until then a shortcut opens
// nothing. Main thread only.
class IShortcutScreens {
public:
    enum class Gear { Parts, Rune, Relic };
    enum class ModeSelect { Dungeon, Challenge, Rift, Sanctuary };

    virtual ~IShortcutScreens() = default;

    // ShopPopup on the shop view.
    virtual void ShowShop(ShopCategoryType category, bool isFade) = 0;
    virtual void ShowCharacterInfo(CharacterSlotType selectedSlot, const std::string& characterId) = 0;
    // The parts, rune or relic equip popup of the character.
    virtual void ShowEquip(Gear gear, const std::shared_ptr<QARVO::Model::DB::Character>& character) = 0;
    virtual void ShowMapInfo(const QARVO::StaticData::MapDetailInfo& mapDetailInfo, bool isShowLobby) = 0;
    virtual void ShowModeSelect(ModeSelect mode) = 0;
    virtual void ShowSummon(ShopSubCategoryType summonType) = 0;
    virtual void ShowPartySetup() = 0;
    // The quest popup on its daily tab.
    virtual void ShowDailyQuest() = 0;
    virtual void ShowPatrol() = 0;
    // The enhancement screen of the gear kind on its rank-up tab.
    virtual void ShowRankUp(Gear gear) = 0;
    // The character picker for the gear kind's equip popup; onSelect gets the character picked.
    virtual void ShowCharacterSelect(Gear, const std::string&, std::function<void(const std::shared_ptr<QARVO::Model::DB::Character>&)>) {}
    // Entries added later open nothing unless an implementation overrides them.
    virtual void ShowMail() {}
    virtual void ShowBag() {}
    // The collection book on its character grid.
    virtual void ShowBook() {}
    // The event popup of the event id (all events for an empty one); `onClose` runs when it closes.
    virtual void ShowEvent(const std::string& /*eventId*/, bool /*openAnimation*/, std::function<void()> /*onClose*/) {}
    virtual void ShowMapSelect() {}
    virtual void ShowBattlePowerRanking() {}
    virtual void ShowMonthlyFee() {}
    // The growth fund popup on its first page.
    virtual void ShowGrowthFound() {}
    virtual void ShowBattlePowerFriends() {}
    virtual void ShowSeasonPass() {}
    virtual void ShowCharacterRankUp(const std::shared_ptr<QARVO::Model::DB::Character>& /*character*/) {}
    virtual void ShowCharacterUnlock(const std::shared_ptr<QARVO::Model::DB::Character>& /*character*/) {}
    // The chapter map of a chapter group (normal or hard).
    virtual void ShowChapterMap(MapGroupType /*group*/) {}
    // Enters the battle of the selected stage, as the lobby's Play does.
    virtual void StartGamePlay() {}
    // Read-only detail cards (no buttons, no costs) of another player's worn gear.
    virtual void ShowPartsCard(const std::shared_ptr<QARVO::Model::DB::Equipment>& /*part*/, const std::string& /*characterId*/) {}
    virtual void ShowRuneCard(const std::shared_ptr<QARVO::Model::DB::Rune>& /*rune*/) {}
    virtual void ShowRelicCard(const std::shared_ptr<QARVO::Model::DB::Relic>& /*relic*/) {}

    // The installed screens; nullptr when none are.
    static IShortcutScreens* Installed() { return installed_.get(); }
    static void Install(std::unique_ptr<IShortcutScreens> screens) { installed_ = std::move(screens); }

private:
    static inline std::unique_ptr<IShortcutScreens> installed_;
};
