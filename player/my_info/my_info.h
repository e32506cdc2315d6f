#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/static_data/map_group_type.h"
#include "data/static_data/status_type.h"
#include "data/vocabulary/money_type.h"
#include "data/collections/insertion_ordered_map.h"
#include "player/db/account.h"
#include "player/db/attendance.h"
#include "player/db/auth.h"
#include "player/db/book.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/equipment.h"
#include "player/db/friend.h"
#include "player/db/friend_model.h"
#include "player/db/growth_found.h"
#include "player/db/issue_serial.h"
#include "player/db/mail.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/my_friend.h"
#include "player/db/progress.h"
#include "player/db/ranking.h"
#include "player/db/ranking_model.h"
#include "player/db/ranking_type.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "player/db/time_reward.h"
#include "player/db/tutorial.h"
#include "player/db/tutorial_type.h"
#include "player/db/user_log.h"
#include "data/static_data/status_delta.h"
#include "player/helpers/auto_play_type.h"

class ServerTime;

namespace QARVO::EventDisp {
class OnLogInCompletedParam;
}

// The signed-in player's state as every rule reads it: the documents loaded at log-in, the tables
// derived from them (party slots, worn items per character, money by kind, collection bonuses) and a
// few values of the session. Filled once after log-in, then patched in place by the services before
// their writes commit; nothing is written back from here. Static and process-wide; main thread only.
//
// Lifetime: the documents are shared; the maps keep them until they are replaced or the cache is
// refilled.
class MyInfo {
public:
    template <class TDocument>
    using Docs = std::vector<std::shared_ptr<TDocument>>;
    template <class TKey, class TDocument>
    using Table = InsertionOrderedMap<TKey, std::shared_ptr<TDocument>>;
    // A character's worn pieces by serial; shared with the loadout views.
    template <class TGear>
    using WornMap = std::shared_ptr<Table<int64_t, TGear>>;
    template <class TGear>
    using WornByCharacter = InsertionOrderedMap<std::string, WornMap<TGear>>;
    // Per stat: the summed stat change and the summed weight of the collection options reached.
    using BookOption = std::pair<StatusDelta, float>;

    static constexpr uint8_t kPartySlotCount = 3;
    // The highest grade number below the Legend grades.
    static constexpr uint8_t kLegendGradeFloor = 20;

    MyInfo() = delete;

    static inline std::shared_ptr<QARVO::Model::DB::Account> Account;
    static inline std::shared_ptr<QARVO::Model::DB::IssueSerial> IssueSerial;
    static inline std::shared_ptr<QARVO::Model::DB::Friend> Friend;
    static inline std::vector<std::shared_ptr<QARVO::Model::DB::FriendModel>> FriendModels;
    static inline std::shared_ptr<QARVO::Model::DB::Ranking> Ranking;
    static inline InsertionOrderedMap<RankingType, Docs<QARVO::Model::DB::RankingModel>> RankingModels;
    static inline InsertionOrderedMap<RankingType, Docs<QARVO::Model::DB::RankingModel>> LastSeasonRankingModels;
    static inline Table<std::string, QARVO::Model::DB::Attendance> Attendances;
    static inline Table<MoneyType, QARVO::Model::DB::Money> Monies;
    static inline Table<std::string, QARVO::Model::DB::Book> CharacterBooks;
    static inline Table<std::string, QARVO::Model::DB::Character> Characters;
    static inline Table<uint8_t, QARVO::Model::DB::Character> EquippedCharacters;
    static inline Table<int64_t, QARVO::Model::DB::Equipment> Equipments;
    static inline Table<int64_t, QARVO::Model::DB::Rune> Runes;
    static inline Table<int64_t, QARVO::Model::DB::Relic> Relics;
    static inline WornByCharacter<QARVO::Model::DB::Equipment> EquippedEquipmentSlots;
    static inline WornByCharacter<QARVO::Model::DB::Rune> EquippedRuneSlots;
    static inline WornByCharacter<QARVO::Model::DB::Relic> EquippedRelicSlots;
    static inline Table<std::string, QARVO::Model::DB::Consume> Consumes;
    static inline Table<std::string, QARVO::Model::DB::Mail> Mails;
    static inline Table<std::string, QARVO::Model::DB::MapClear> MapClears;
    static inline Table<std::string, QARVO::Model::DB::Progress> Progresses;
    static inline Table<int32_t, QARVO::Model::DB::SeasonPass> SeasonPasses;
    static inline Table<std::string, QARVO::Model::DB::ShopHistory> ShopHistories;
    static inline Table<std::string, QARVO::Model::DB::TimeReward> TimeRewards;
    static inline Table<uint8_t, QARVO::Model::DB::GrowthFound> GrowthFounds;
    static inline Table<std::string, QARVO::Model::DB::Tutorial> Tutorials;
    static inline std::shared_ptr<QARVO::Model::DB::UserLog> UserLog;
    static inline Table<std::string, QARVO::Model::DB::MyFriend> MyFriend;
    static inline std::vector<TutorialType> CompletedTutorials;
    static inline std::vector<SubTutorialType> CompletedSubTutorials;
    static inline int32_t WeeklyRankingSeason = 0;
    static inline ::AutoPlayType AutoPlayType = ::AutoPlayType::None;
    static inline InsertionOrderedMap<StatusType, BookOption> BookOptions;
    static inline std::string AuthOidAccount;
    static inline std::shared_ptr<QARVO::Model::DB::Auth> Auth;
    static inline std::string DeviceId;
    static inline uint64_t BattlePower = 0;
    static inline std::string SelectedMapId;
    static inline std::map<MapGroupType, std::string> SelectedMapGroupIds;
    static inline MapGroupType LastPlayMapGroup = MapGroupType::Undefined;

    // The log-in fill: every setter below in the registry's order, then the stored stage selection
    // and the next stage of the last played chapter group.
    static void FillAtLogIn(const QARVO::EventDisp::OnLogInCompletedParam& documents, const ServerTime& clock);

    static void SetRanking(std::shared_ptr<QARVO::Model::DB::Ranking> ranking);
    static void SetBook(const Docs<QARVO::Model::DB::Book>& books);
    static void SetCharacters(const Docs<QARVO::Model::DB::Character>& characters);
    static void SetConsumes(const Docs<QARVO::Model::DB::Consume>& consumes);
    static void SetMails(const Docs<QARVO::Model::DB::Mail>& mails);
    static void SetMapClears(const Docs<QARVO::Model::DB::MapClear>& mapClears);
    static void SetEquipments(const Docs<QARVO::Model::DB::Equipment>& equipments);
    static void SetRunes(const Docs<QARVO::Model::DB::Rune>& runes);
    static void SetRelics(const Docs<QARVO::Model::DB::Relic>& relics);
    static void SetIssueSerial(std::shared_ptr<QARVO::Model::DB::IssueSerial> issueSerial);
    static void SetMonies(const Docs<QARVO::Model::DB::Money>& monies);
    static void SetProgress(const Docs<QARVO::Model::DB::Progress>& progresses);
    static void SetSeasonPasses(const Docs<QARVO::Model::DB::SeasonPass>& seasonPasses);
    static void SetShopHistory(const Docs<QARVO::Model::DB::ShopHistory>& shopHistories);
    static void SetGrowthFound(const Docs<QARVO::Model::DB::GrowthFound>& growthFounds);
    static void SetTimeReward(const Docs<QARVO::Model::DB::TimeReward>& timeRewards);
    static void SetTutorial(const Docs<QARVO::Model::DB::Tutorial>& tutorials);
    static void SetUserLog(const Docs<QARVO::Model::DB::UserLog>& userLogs, const ServerTime& clock);
    static void SetMyFriend(const Docs<QARVO::Model::DB::MyFriend>& myFriends);
    // Without a list, the attendance records stay as they are.
    static void SetAttendances(const Docs<QARVO::Model::DB::Attendance>* attendances);
    static void SetAccount(std::shared_ptr<QARVO::Model::DB::Account> account) { Account = std::move(account); }
    static void SetAuth(std::shared_ptr<QARVO::Model::DB::Auth> auth) { Auth = std::move(auth); }
    static void SetAuthOidAccount(std::string authOidAccount) { AuthOidAccount = std::move(authOidAccount); }
    static void SetFriend(std::shared_ptr<QARVO::Model::DB::Friend> profile);
    static void SetBattlePower(uint64_t battlePower) { BattlePower = battlePower; }
    static void SetAutoPlayType(::AutoPlayType autoPlayType) { AutoPlayType = autoPlayType; }

    // The account number inside AuthOidAccount, -1 when it cannot be read.
    static int64_t OidAccount();
    // The first 10 characters of an account key, or the whole key when shorter.
    static std::string GetSimpleAuthOidAccount(std::string_view authOidAccount);
    static bool IsEquippedCharacter(std::string_view id);
    // The first free party slot, 0 when all three are held.
    static uint8_t GetEmptyCharacterSlot();
    // Every worn relic of a Legend grade, over all characters.
    static Docs<QARVO::Model::DB::Relic> EquippedLegendaryRelic();
    static std::shared_ptr<QARVO::Model::DB::TimeReward> GetTimeReward(std::string_view key);
    // The cached money of a kind; a zero balance when the cache has none.
    static std::shared_ptr<QARVO::Model::DB::Money> GetMoney(MoneyType type);

    // Stage selection and map progress.
    static bool IsClearMap(std::string_view mapId);
    static bool HasLicenseMap(std::string_view mapId);
    static std::string GetNextMapId(MapGroupType groupType);
    static std::string GetSelectedMapId(MapGroupType groupType);
    static MapGroupType GetLastPlayMapGroup(bool onlyChapter);
    static void SetSelectedMapGroupIds(const std::map<MapGroupType, std::string>* selection, MapGroupType groupType);
    // Selects an unlocked stage, stores the selection and sends OnChangeMapId; anything else is ignored.
    static void SetSelectedMapId(std::string_view mapId);
    // Which of the two challenge groups is open this week: 2 in odd seasons, 1 in even ones.
    static int32_t ChallengeMapGroupNum();
};
