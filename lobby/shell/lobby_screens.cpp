/*
 * Gives the lobby one entry point per screen. ShowPatrol hands over to PatrolPopup; the other
 * methods write an information line to the log through NotBuilt and return, ignoring their
 * arguments. None of them returns a value, so a caller cannot tell from the call whether a screen
 * opened.
 */
#include "lobby/shell/lobby_screens.h"

#include "lobby/shell/patrol/patrol_popup.h"
#include "platform/core/log.h"

namespace QARVO::Lobby {
namespace {

// The name is placed mid-sentence, so it is passed without an article: "shop popup" logs "The shop
// popup is not in this build". The leading std::string is needed because two character pointers
// cannot be joined with +.
void NotBuilt(const char* screen) { platform::Log::Info(std::string("The ") + screen + " is not in this build"); }

}  // namespace

void LobbyScreens::ShowShop(ShopCategoryType /*category*/, bool /*isFade*/) { NotBuilt("shop popup"); }
void LobbyScreens::ShowCharacterInfo(CharacterSlotType /*selectedSlot*/, const std::string& /*characterId*/) {
    NotBuilt("character info popup");
}
void LobbyScreens::ShowEquip(Gear /*gear*/, const std::shared_ptr<QARVO::Model::DB::Character>& /*character*/) { NotBuilt("equip popup"); }
void LobbyScreens::ShowMapInfo(const QARVO::StaticData::MapDetailInfo& /*mapDetailInfo*/, bool /*isShowLobby*/) {
    NotBuilt("stage popup");
}
void LobbyScreens::ShowModeSelect(ModeSelect /*mode*/) { NotBuilt("mode select popup"); }
void LobbyScreens::ShowSummon(ShopSubCategoryType /*summonType*/) { NotBuilt("summon popup"); }
void LobbyScreens::ShowPartySetup() { NotBuilt("party setup popup"); }
void LobbyScreens::ShowDailyQuest() { NotBuilt("quest popup"); }
// The one method here that opens something, by way of the popup's own static Show.
void LobbyScreens::ShowPatrol() { Shop::PatrolPopup::Show(); }
void LobbyScreens::ShowRankUp(Gear /*gear*/) { NotBuilt("enhance popup"); }
void LobbyScreens::ShowMail() { NotBuilt("mail panel"); }
void LobbyScreens::ShowBag() { NotBuilt("bag panel"); }
// The onClose callback is neither kept nor called here, so no later step may depend on it running.
void LobbyScreens::ShowEvent(const std::string& /*eventId*/, bool /*openAnimation*/, std::function<void()> /*onClose*/) {
    NotBuilt("event popup");
}
void LobbyScreens::ShowMapSelect() { NotBuilt("map select popup"); }
void LobbyScreens::ShowBattlePowerRanking() { NotBuilt("ranking popup"); }
void LobbyScreens::ShowMonthlyFee() { NotBuilt("monthly pass popup"); }
void LobbyScreens::ShowGrowthFound() { NotBuilt("growth fund popup"); }
void LobbyScreens::ShowBattlePowerFriends() { NotBuilt("friend popup"); }
void LobbyScreens::ShowSeasonPass() { NotBuilt("season pass popup"); }
void LobbyScreens::ShowCharacterRankUp(const std::shared_ptr<QARVO::Model::DB::Character>& /*character*/) {
    NotBuilt("character rank-up popup");
}
void LobbyScreens::ShowCharacterUnlock(const std::shared_ptr<QARVO::Model::DB::Character>& /*character*/) {
    NotBuilt("character unlock popup");
}

}  // namespace QARVO::Lobby
