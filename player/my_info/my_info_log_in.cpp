/*
 * Moves the documents gathered by the log-in into the MyInfo cache, then restores the stage the
 * player had selected. The stage part comes last because it reads the clears and the group filled
 * in before it.
 */
#include "foundation/event_disp/params/account_params.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/my_info/my_info.h"

void MyInfo::FillAtLogIn(const QARVO::EventDisp::OnLogInCompletedParam& documents, const ServerTime& clock) {
    SetRanking(documents.Ranking);
    SetBook(documents.CharacterBooks);
    SetCharacters(documents.Characters);
    SetConsumes(documents.Consumes);
    SetMails(documents.Mails);
    SetMapClears(documents.MapClears);
    SetEquipments(documents.Equipments);
    SetRunes(documents.Runes);
    SetRelics(documents.Relics);
    SetIssueSerial(documents.IssueSerial);
    SetMonies(documents.Monies);
    SetProgress(documents.Progresses);
    SetSeasonPasses(documents.SeasonPasses);
    SetShopHistory(documents.ShopHistories);
    SetGrowthFound(documents.GrowthFounds);
    SetTimeReward(documents.TimeRewards);
    SetTutorial(documents.Tutorials);
    SetUserLog(documents.UserLogs, clock);
    SetMyFriend(documents.MyFriends);

    using Key = PlayerPrefsKey::User;
    // The default {} also covers a missing key, so Contains decides below whether the map or null
    // is passed on.
    const auto selection = PlayerPrefsManager::Get<std::map<MapGroupType, std::string>>(Key::SelectedMapGroupIds, {});
    const auto group = PlayerPrefsManager::Get<MapGroupType>(Key::LastPlayMapGroupType, MapGroupType::Chapter_1);
    SetSelectedMapGroupIds(PlayerPrefsManager::Contains(Key::SelectedMapGroupIds) ? &selection : nullptr, group);
    // Needs MapClears and the last played group to be set: GetNextMapId searches the clears, and
    // SetSelectedMapId refuses a stage whose predecessor is not among them.
    SetSelectedMapId(GetNextMapId(GetLastPlayMapGroup(true)));
}
