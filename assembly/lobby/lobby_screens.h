/*
 * Declares the lobby's implementation of the shortcut interface, through which other code opens
 * screens without knowing the popup classes. InstallLobbyShell creates one and hands over its
 * ownership. The class has no fields, so calls do not depend on earlier ones.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/helpers/shortcut_screens.h"

namespace QARVO::Lobby {

// The screens the lobby opens, each through its popup's static Show. An entry whose screen is not in
// this build only logs that.
class LobbyScreens : public IShortcutScreens {
public:
    void ShowShop(ShopCategoryType category, bool isFade) override;
    void ShowCharacterInfo(CharacterSlotType selectedSlot, const std::string& characterId) override;
    void ShowEquip(Gear gear, const std::shared_ptr<QARVO::Model::DB::Character>& character) override;
    void ShowMapInfo(const QARVO::StaticData::MapDetailInfo& mapDetailInfo, bool isShowLobby) override;
    // Opens one popup for Challenge, Dungeon, Rift or Sanctuary and nothing for other values.
    void ShowModeSelect(ModeSelect mode) override;
    void ShowSummon(ShopSubCategoryType summonType) override;
    void ShowPartySetup() override;
    void ShowDailyQuest() override;
    void ShowPatrol() override;
    void ShowRankUp(Gear gear) override;
    // Needs a live lobby main screen, as StartGamePlay does; without one the call has no effect.
    void ShowMail() override;
    // Can be called without a main screen; the panel is then given null.
    void ShowBag() override;
    void ShowBook() override;
    void ShowEvent(const std::string& eventId, bool openAnimation, std::function<void()> onClose) override;
    void ShowMapSelect() override;
    void ShowBattlePowerRanking() override;
    void ShowMonthlyFee() override;
    void ShowGrowthFound() override;
    void ShowBattlePowerFriends() override;
    void ShowSeasonPass() override;
    void ShowCharacterRankUp(const std::shared_ptr<QARVO::Model::DB::Character>& character) override;
    void ShowCharacterUnlock(const std::shared_ptr<QARVO::Model::DB::Character>& character) override;
    void ShowCharacterSelect(Gear gear, const std::string& characterId,
                             std::function<void(const std::shared_ptr<QARVO::Model::DB::Character>&)> onSelect) override;
    void ShowChapterMap(MapGroupType group) override;
    void StartGamePlay() override;
    // The interface asks for characterId, but this implementation ignores it.
    void ShowPartsCard(const std::shared_ptr<QARVO::Model::DB::Equipment>& part, const std::string& characterId) override;
    void ShowRuneCard(const std::shared_ptr<QARVO::Model::DB::Rune>& rune) override;
    void ShowRelicCard(const std::shared_ptr<QARVO::Model::DB::Relic>& relic) override;
};

}  // namespace QARVO::Lobby
