#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/context/context_store.h"
#include "player/my_info/player_cache.h"

class ServerTime;

namespace QARVO::EventDisp {
class OnLogInCompletedParam;
}

// The signed-in player's state as every rule reads it: the documents loaded at log-in, the tables
// derived from them (party slots, worn items per character, money by kind, collection bonuses) and a
// few values of the session. Filled once after log-in, then patched in place by the services before
// their writes commit; nothing is written back from here. Each name reaches the current game context's
// cache (PlayerCache); main thread only.
//
// Lifetime: the documents are shared; the maps keep them until they are replaced or the cache is
// refilled.
class MyInfo {
public:
    template <class TDocument>
    using Docs = PlayerCache::Docs<TDocument>;
    template <class TKey, class TDocument>
    using Table = PlayerCache::Table<TKey, TDocument>;
    template <class TGear>
    using WornMap = PlayerCache::WornMap<TGear>;
    template <class TGear>
    using WornByCharacter = PlayerCache::WornByCharacter<TGear>;
    using BookOption = PlayerCache::BookOption;

    static constexpr uint8_t kPartySlotCount = 3;
    // The highest grade number below the Legend grades.
    static constexpr uint8_t kLegendGradeFloor = 20;

    MyInfo() = delete;

    // The current game context's player cache; each name below is its field of that name.
    static PlayerCache& Cache() { return QARVO::ContextStore::Current().Get<PlayerCache>(); }

    static std::shared_ptr<QARVO::Model::DB::Account>& Account() { return Cache().Account; }
    static std::shared_ptr<QARVO::Model::DB::IssueSerial>& IssueSerial() { return Cache().IssueSerial; }
    static std::shared_ptr<QARVO::Model::DB::Friend>& Friend() { return Cache().Friend; }
    static std::vector<std::shared_ptr<QARVO::Model::DB::FriendModel>>& FriendModels() { return Cache().FriendModels; }
    static std::shared_ptr<QARVO::Model::DB::Ranking>& Ranking() { return Cache().Ranking; }
    static InsertionOrderedMap<RankingType, Docs<QARVO::Model::DB::RankingModel>>& RankingModels() { return Cache().RankingModels; }
    static InsertionOrderedMap<RankingType, Docs<QARVO::Model::DB::RankingModel>>& LastSeasonRankingModels() { return Cache().LastSeasonRankingModels; }
    static Table<std::string, QARVO::Model::DB::Attendance>& Attendances() { return Cache().Attendances; }
    static Table<MoneyType, QARVO::Model::DB::Money>& Monies() { return Cache().Monies; }
    static Table<std::string, QARVO::Model::DB::Book>& CharacterBooks() { return Cache().CharacterBooks; }
    static Table<std::string, QARVO::Model::DB::Character>& Characters() { return Cache().Characters; }
    static Table<uint8_t, QARVO::Model::DB::Character>& EquippedCharacters() { return Cache().EquippedCharacters; }
    static Table<int64_t, QARVO::Model::DB::Equipment>& Equipments() { return Cache().Equipments; }
    static Table<int64_t, QARVO::Model::DB::Rune>& Runes() { return Cache().Runes; }
    static Table<int64_t, QARVO::Model::DB::Relic>& Relics() { return Cache().Relics; }
    static WornByCharacter<QARVO::Model::DB::Equipment>& EquippedEquipmentSlots() { return Cache().EquippedEquipmentSlots; }
    static WornByCharacter<QARVO::Model::DB::Rune>& EquippedRuneSlots() { return Cache().EquippedRuneSlots; }
    static WornByCharacter<QARVO::Model::DB::Relic>& EquippedRelicSlots() { return Cache().EquippedRelicSlots; }
    static Table<std::string, QARVO::Model::DB::Consume>& Consumes() { return Cache().Consumes; }
    static Table<std::string, QARVO::Model::DB::Mail>& Mails() { return Cache().Mails; }
    static Table<std::string, QARVO::Model::DB::MapClear>& MapClears() { return Cache().MapClears; }
    static Table<std::string, QARVO::Model::DB::Progress>& Progresses() { return Cache().Progresses; }
    static Table<int32_t, QARVO::Model::DB::SeasonPass>& SeasonPasses() { return Cache().SeasonPasses; }
    static Table<std::string, QARVO::Model::DB::ShopHistory>& ShopHistories() { return Cache().ShopHistories; }
    static Table<std::string, QARVO::Model::DB::TimeReward>& TimeRewards() { return Cache().TimeRewards; }
    static Table<uint8_t, QARVO::Model::DB::GrowthFound>& GrowthFounds() { return Cache().GrowthFounds; }
    static Table<std::string, QARVO::Model::DB::Tutorial>& Tutorials() { return Cache().Tutorials; }
    static std::shared_ptr<QARVO::Model::DB::UserLog>& UserLog() { return Cache().UserLog; }
    static Table<std::string, QARVO::Model::DB::MyFriend>& MyFriend() { return Cache().MyFriend; }
    static std::vector<TutorialType>& CompletedTutorials() { return Cache().CompletedTutorials; }
    static std::vector<SubTutorialType>& CompletedSubTutorials() { return Cache().CompletedSubTutorials; }
    static int32_t& WeeklyRankingSeason() { return Cache().WeeklyRankingSeason; }
    static ::AutoPlayType& AutoPlayType() { return Cache().AutoPlayType; }
    static InsertionOrderedMap<StatusType, BookOption>& BookOptions() { return Cache().BookOptions; }
    static std::string& AuthOidAccount() { return Cache().AuthOidAccount; }
    static std::shared_ptr<QARVO::Model::DB::Auth>& Auth() { return Cache().Auth; }
    static std::string& DeviceId() { return Cache().DeviceId; }
    static uint64_t& BattlePower() { return Cache().BattlePower; }
    static std::string& SelectedMapId() { return Cache().SelectedMapId; }
    static std::map<MapGroupType, std::string>& SelectedMapGroupIds() { return Cache().SelectedMapGroupIds; }
    static MapGroupType& LastPlayMapGroup() { return Cache().LastPlayMapGroup; }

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
    static void SetAccount(std::shared_ptr<QARVO::Model::DB::Account> account) { Account() = std::move(account); }
    static void SetAuth(std::shared_ptr<QARVO::Model::DB::Auth> auth) { Auth() = std::move(auth); }
    static void SetAuthOidAccount(std::string authOidAccount) { AuthOidAccount() = std::move(authOidAccount); }
    static void SetFriend(std::shared_ptr<QARVO::Model::DB::Friend> profile);
    static void SetBattlePower(uint64_t battlePower) { BattlePower() = battlePower; }
    static void SetAutoPlayType(::AutoPlayType autoPlayType) { AutoPlayType() = autoPlayType; }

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
