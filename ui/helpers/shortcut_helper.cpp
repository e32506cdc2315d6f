/*
 * Turns a shortcut's type and text parameter into one call on the installed screens. Play closes
 * the open popups, picks the screen by type and leaves the cases that need player data to small
 * helpers. Those helpers open nothing when the data is absent, such as an empty party or a map
 * without a row.
 */
#include "ui/helpers/shortcut_helper.h"

#include <memory>

#include "data/static_data/needed_row.h"
#include "data/store/static_info.h"
#include "platform/core/enum_reflection.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "ui/helpers/shortcut_screens.h"
#include "ui/popup/base_popup.h"

namespace {

using Gear = IShortcutScreens::Gear;

// The character in party slot 1, else the one in the lowest slot that holds one; nullptr for an empty party.
std::shared_ptr<QARVO::Model::DB::Character> PartyLeader() {
    // Slots count from 1, so the last one is included.
    for (uint8_t slot = 1; slot <= MyInfo::kPartySlotCount; ++slot) {
        if (auto character = MyInfo::EquippedCharacters().Get(slot)) return character;
    }
    return nullptr;
}

void OpenEquip(IShortcutScreens& screens, Gear gear) {
    // With no character to equip there is nothing to show, and the shortcut ends with just the
    // popups closed.
    if (auto leader = PartyLeader()) screens.ShowEquip(gear, leader);
}

void OpenNextMap(IShortcutScreens& screens) {
    const std::string mapId = MyInfo::GetNextMapId(MyInfo::GetLastPlayMapGroup(true));
    // The selection is stored before the table lookup, so it stays set even when the map has no
    // row and no screen opens.
    MyInfo::SetSelectedMapId(mapId);
    const auto& table = StaticInfo::Instance().MapDetailInfo;
    if (const QARVO::StaticData::MapDetailInfo* detail = QARVO::StaticData::NeededRow(table, mapId)) screens.ShowMapInfo(*detail, true);
}

void OpenRankUp(IShortcutScreens& screens, const std::string& param) {
    // An empty parameter means Parts, but other unknown text opens nothing. The match is exact, so
    // "rune" does not open the Rune screen.
    if (param.empty() || param == "Parts") {
        screens.ShowRankUp(Gear::Parts);
    } else if (param == "Rune") {
        screens.ShowRankUp(Gear::Rune);
    } else if (param == "Relic") {
        screens.ShowRankUp(Gear::Relic);
    }
}

}  // namespace

void ShortcutHelper::Play(const ShortcutInfo* shortcutInfo) {
    if (!shortcutInfo) return;
    // Runs before a screen is opened, so the new one is not among those closed. The popups close
    // even when no screens are installed or the type has no screen.
    UI::BasePopup::CloseAllPopup();
    IShortcutScreens* screens = IShortcutScreens::Installed();
    if (!screens) return;
    const std::string& param = shortcutInfo->Param;
    switch (shortcutInfo->Type) {
        case ShortcutType::Shop:
            // A category name the shop does not know opens its first category, as an empty one does.
            screens->ShowShop(param.empty() ? ShopCategoryType::Box
                                            : platform::EnumParse<ShopCategoryType>(param).value_or(ShopCategoryType::Box),
                              false);
            break;
        // The parameter is handed on unchecked, and the slot is fixed to the first one.
        case ShortcutType::Character: screens->ShowCharacterInfo(CharacterSlotType::Slot1, param); break;
        case ShortcutType::Parts: OpenEquip(*screens, Gear::Parts); break;
        case ShortcutType::Rune: OpenEquip(*screens, Gear::Rune); break;
        case ShortcutType::Relic: OpenEquip(*screens, Gear::Relic); break;
        case ShortcutType::Map: OpenNextMap(*screens); break;
        case ShortcutType::Dungeon: screens->ShowModeSelect(IShortcutScreens::ModeSelect::Dungeon); break;
        case ShortcutType::Challenge: screens->ShowModeSelect(IShortcutScreens::ModeSelect::Challenge); break;
        case ShortcutType::Rift: screens->ShowModeSelect(IShortcutScreens::ModeSelect::Rift); break;
        case ShortcutType::Sanctuary: screens->ShowModeSelect(IShortcutScreens::ModeSelect::Sanctuary); break;
        case ShortcutType::Summon:
            // Both an empty and an unknown name lead to the character box; value_or covers a name
            // that does not parse.
            screens->ShowSummon(param.empty() ? ShopSubCategoryType::CharacterBox
                                              : platform::EnumParse<ShopSubCategoryType>(param).value_or(ShopSubCategoryType::CharacterBox));
            break;
        case ShortcutType::Party: screens->ShowPartySetup(); break;
        case ShortcutType::Quest: screens->ShowDailyQuest(); break;
        case ShortcutType::Patrol: screens->ShowPatrol(); break;
        case ShortcutType::RankUp: OpenRankUp(*screens, param); break;
        // These types open no screen of their own; the closed popups are their whole effect.
        case ShortcutType::Lobby:
        case ShortcutType::Event:
        case ShortcutType::Amplify:
        case ShortcutType::Undefined: break;
    }
}
