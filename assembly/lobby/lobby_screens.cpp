/*
 * Turns each shortcut request into the call that opens the matching lobby popup. Most entries
 * forward their arguments straight to a popup's Show; a few fix an argument, such as the tab to
 * open, or translate the shortcut's own enum into the popup's. Mail and starting a game go through
 * the lobby main screen instead and do nothing without one. No entry reports back whether a screen
 * opened.
 */
#include "assembly/lobby/lobby_screens.h"

#include "battle/core/scene/game_mode_type.h"
#include "lobby/characters/bag/bag_panel.h"
#include "lobby/characters/book/book_popup.h"
#include "lobby/characters/gear/equipment_desc_tooltip.h"
#include "lobby/characters/gear/gear_enhance_popup.h"
#include "lobby/characters/gear/gear_equip_popup.h"
#include "lobby/characters/info/character_info_popup.h"
#include "lobby/characters/info/character_rank_up_popup.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/characters/select/character_select_popup.h"
#include "lobby/characters/select/character_setup_popup.h"
#include "lobby/screens/event/event_popup.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/modes/challenge_select_popup.h"
#include "lobby/screens/modes/group_select_popups.h"
#include "lobby/screens/modes/map_info_popup.h"
#include "lobby/screens/modes/map_popup.h"
#include "lobby/screens/modes/map_select_popup.h"
#include "lobby/screens/pass/growth_found_popup.h"
#include "lobby/screens/pass/monthly_fee_popup.h"
#include "lobby/screens/pass/season_pass_popup.h"
#include "lobby/screens/quest/quest_popup.h"
#include "lobby/screens/shop/shop_popup.h"
#include "lobby/screens/shop/summon_popup.h"
#include "lobby/screens/social/friend/friend_popup.h"
#include "lobby/screens/social/ranking/ranking_popup.h"
#include "lobby/shell/patrol/patrol_popup.h"
#include "platform/core/log.h"

namespace QARVO::Lobby {
namespace {

// Translates the shortcut gear kind into the mode of the character select popup. The switch has no
// default, so a compiler that warns about unhandled enum values can point here when a kind is
// added. A value outside the three falls to CharacterInfo after the switch.
CharacterPanel::Select::CharacterSelectType SelectTypeOf(IShortcutScreens::Gear gear) {
    using CharacterPanel::Select::CharacterSelectType;
    switch (gear) {
        case IShortcutScreens::Gear::Parts: return CharacterSelectType::Parts;
        case IShortcutScreens::Gear::Rune: return CharacterSelectType::Rune;
        case IShortcutScreens::Gear::Relic: return CharacterSelectType::Relic;
    }
    return CharacterSelectType::CharacterInfo;
}

}  // namespace

// The view is fixed to the shop; only the category within it is the caller's choice.
void LobbyScreens::ShowShop(ShopCategoryType category, bool isFade) { Shop::ShopPopup::Show(ShopViewType::Shop, category, isFade); }
void LobbyScreens::ShowCharacterInfo(CharacterSlotType selectedSlot, const std::string& characterId) {
    CharacterPanel::Info::CharacterInfoPopup::Show(selectedSlot, characterId);
}
// The full path is needed: inside this class plain Gear means the enum inherited from
// IShortcutScreens, not the namespace that holds ShowEquipPopup.
void LobbyScreens::ShowEquip(Gear gear, const std::shared_ptr<QARVO::Model::DB::Character>& character) {
    ::QARVO::Lobby::Gear::ShowEquipPopup(gear, character);
}
void LobbyScreens::ShowMapInfo(const QARVO::StaticData::MapDetailInfo& mapDetailInfo, bool isShowLobby) {
    Modes::MapInfoPopup::Show(mapDetailInfo, isShowLobby);
}
// The values exclude each other, so at most one popup opens. A mode not named here opens nothing
// and gives no sign of it.
void LobbyScreens::ShowModeSelect(ModeSelect mode) {
    if (mode == ModeSelect::Challenge) {
        Modes::ChallengeSelectPopup::Show();
        return;
    }
    if (mode == ModeSelect::Dungeon) Modes::DungeonSelectPopup::Show();
    if (mode == ModeSelect::Rift) Modes::RiftSelectPopup::Show();
    if (mode == ModeSelect::Sanctuary) Modes::SanctuarySelectPopup::Show();
}
void LobbyScreens::ShowSummon(ShopSubCategoryType summonType) { Summon::SummonPopup::Show(summonType); }
void LobbyScreens::ShowPartySetup() { CharacterPanel::Select::CharacterSetupPopup::Show(); }
// Opens the general quest popup on its daily category; there is no separate daily screen.
void LobbyScreens::ShowDailyQuest() { Quest::QuestPopup::Show(QuestCategoryType::Daily); }
void LobbyScreens::ShowPatrol() { Shop::PatrolPopup::Show(); }
// Opens the enhance popup for the gear kind, again by full path because of the enum.
// ShowCharacterRankUp is the one for characters.
void LobbyScreens::ShowRankUp(Gear gear) { ::QARVO::Lobby::Gear::ShowEnhancePopup(gear); }
void LobbyScreens::ShowMail() {
    // Runs the main screen's own click handler, so a shortcut behaves just like a press on its
    // mail button.
    if (LobbyMain* main = LobbyMain::Instance()) main->OnClick_Mail();
}
void LobbyScreens::ShowBook() { Book::BookPopup::Show(); }
// The panel receives the main screen's scene object, or null when there is no lobby; the call is
// made either way.
void LobbyScreens::ShowBag() { Bag::BagPanel::Open(LobbyMain::Instance() ? &LobbyMain::Instance()->Owner() : nullptr); }
void LobbyScreens::ShowEvent(const std::string& eventId, bool openAnimation, std::function<void()> onClose) {
    // The callback is moved on, so it belongs to the popup call from here and must not be used
    // again in this function.
    Event::EventPopup::Show(eventId, openAnimation, std::move(onClose));
}
void LobbyScreens::ShowMapSelect() { Modes::MapSelectPopup::Show(); }
void LobbyScreens::ShowBattlePowerRanking() { Ranking::RankingPopup::Show(RankingType::BattlePower); }
void LobbyScreens::ShowMonthlyFee() { Shop::MonthlyFeePopup::Show(); }
void LobbyScreens::ShowGrowthFound() { Shop::GrowthFoundPopup::Show(1); }
void LobbyScreens::ShowBattlePowerFriends() { Friend::FriendPopup::Show(Friend::FriendType::BattlePower); }
void LobbyScreens::ShowSeasonPass() { Shop::SeasonPassPopup::Show(); }
void LobbyScreens::ShowCharacterRankUp(const std::shared_ptr<QARVO::Model::DB::Character>& character) {
    CharacterPanel::Info::CharacterRankUpPopup::Show(character);
}
void LobbyScreens::ShowCharacterUnlock(const std::shared_ptr<QARVO::Model::DB::Character>& character) {
    CharacterPanel::Info::CharacterUnlockPopup::Show(character);
}
void LobbyScreens::ShowCharacterSelect(Gear gear, const std::string& characterId,
                                       std::function<void(const std::shared_ptr<QARVO::Model::DB::Character>&)> onSelect) {
    // Gear is translated first: Gear::Rune, for instance, opens the popup in
    // CharacterSelectType::Rune.
    CharacterPanel::Select::CharacterSelectPopup::Show(SelectTypeOf(gear), characterId, std::move(onSelect));
}
void LobbyScreens::ShowChapterMap(MapGroupType group) { Modes::MapPopup::Show(group); }
// Starts the same Play mode as the tutorials' StartGamePlay, through the same main screen call.
void LobbyScreens::StartGamePlay() {
    if (LobbyMain* lobby = LobbyMain::Instance()) lobby->StartGamePlay(GameModeType::Play);
}
// Another player's gear opens its detail card with no buttons, kept inside the screen.
void LobbyScreens::ShowPartsCard(const std::shared_ptr<QARVO::Model::DB::Equipment>& part, const std::string& /*characterId*/) {
    // The character id plays no part, so the same part gives the same card whoever wears it. The
    // three card methods pass the same options and differ only in the type of item.
    Equipments::EquipmentDescTooltip::Show(part, nullptr, true, false);
}
void LobbyScreens::ShowRuneCard(const std::shared_ptr<QARVO::Model::DB::Rune>& rune) {
    Equipments::EquipmentDescTooltip::Show(rune, nullptr, true, false);
}
void LobbyScreens::ShowRelicCard(const std::shared_ptr<QARVO::Model::DB::Relic>& relic) {
    Equipments::EquipmentDescTooltip::Show(relic, nullptr, true, false);
}

}  // namespace QARVO::Lobby
