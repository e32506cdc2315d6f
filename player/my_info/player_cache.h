/*
 * Holds the player's state as plain fields without any checks; the rules for changing it are in
 * MyInfo. Documents are held by shared pointers, and the same object can sit in several tables at
 * once, as with a character in the main table and in a party slot. A change made through one table
 * therefore shows in the other, but replacing or removing a document has to be done in both.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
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

// The signed-in player's state, one per game context: the documents loaded at log-in, the tables derived
// from them and a few values of the session. MyInfo is how the rules reach the current context's.
struct PlayerCache {
    // Entries can be null, so loops over such a list test each pointer first.
    template <class TDocument>
    using Docs = std::vector<std::shared_ptr<TDocument>>;
    // Iteration follows insertion order, and some rules rest on it: between clears of equal stage
    // number, the one met last wins.
    template <class TKey, class TDocument>
    using Table = InsertionOrderedMap<TKey, std::shared_ptr<TDocument>>;
    // A character's worn pieces by serial; shared with the loadout views.
    template <class TGear>
    using WornMap = std::shared_ptr<Table<int64_t, TGear>>;
    // Keyed by character id, with an inner table that can itself be null.
    template <class TGear>
    using WornByCharacter = InsertionOrderedMap<std::string, WornMap<TGear>>;
    // Per stat: the summed stat change and the summed weight of the collection options reached.
    using BookOption = std::pair<StatusDelta, float>;

    // Replaced by a copy when a session starts, while a rename changes the nickname on the cached
    // object.
    std::shared_ptr<QARVO::Model::DB::Account> Account;
    std::shared_ptr<QARVO::Model::DB::IssueSerial> IssueSerial;
    std::shared_ptr<QARVO::Model::DB::Friend> Friend;
    std::vector<std::shared_ptr<QARVO::Model::DB::FriendModel>> FriendModels;
    std::shared_ptr<QARVO::Model::DB::Ranking> Ranking;
    InsertionOrderedMap<RankingType, Docs<QARVO::Model::DB::RankingModel>> RankingModels;
    InsertionOrderedMap<RankingType, Docs<QARVO::Model::DB::RankingModel>> LastSeasonRankingModels;
    // Keyed by the id of the attendance table the record counts for.
    Table<std::string, QARVO::Model::DB::Attendance> Attendances;
    // A currency can be missing here; MyInfo::GetMoney then makes up a zero balance without adding
    // it.
    Table<MoneyType, QARVO::Model::DB::Money> Monies;
    Table<std::string, QARVO::Model::DB::Book> CharacterBooks;
    Table<std::string, QARVO::Model::DB::Character> Characters;
    // Keyed by party slot, counted from 1, with the objects of Characters as values. A character's
    // own EquippedSlot must agree with its key here, so both change together.
    Table<uint8_t, QARVO::Model::DB::Character> EquippedCharacters;
    // Gear is keyed by serial, since a player can own several pieces of the same kind.
    Table<int64_t, QARVO::Model::DB::Equipment> Equipments;
    Table<int64_t, QARVO::Model::DB::Rune> Runes;
    Table<int64_t, QARVO::Model::DB::Relic> Relics;
    // The worn tables are a second index of the gear above, by wearer and then serial, and are
    // rebuilt together with it.
    WornByCharacter<QARVO::Model::DB::Equipment> EquippedEquipmentSlots;
    WornByCharacter<QARVO::Model::DB::Rune> EquippedRuneSlots;
    WornByCharacter<QARVO::Model::DB::Relic> EquippedRelicSlots;
    Table<std::string, QARVO::Model::DB::Consume> Consumes;
    Table<std::string, QARVO::Model::DB::Mail> Mails;
    // Keyed by stage id. The presence of an entry is what counts as cleared.
    Table<std::string, QARVO::Model::DB::MapClear> MapClears;
    Table<std::string, QARVO::Model::DB::Progress> Progresses;
    Table<int32_t, QARVO::Model::DB::SeasonPass> SeasonPasses;
    Table<std::string, QARVO::Model::DB::ShopHistory> ShopHistories;
    Table<std::string, QARVO::Model::DB::TimeReward> TimeRewards;
    Table<uint8_t, QARVO::Model::DB::GrowthFound> GrowthFounds;
    Table<std::string, QARVO::Model::DB::Tutorial> Tutorials;
    std::shared_ptr<QARVO::Model::DB::UserLog> UserLog;
    Table<std::string, QARVO::Model::DB::MyFriend> MyFriend;
    std::vector<TutorialType> CompletedTutorials;
    std::vector<SubTutorialType> CompletedSubTutorials;
    // Set early in the log-in, before the ranking is read for that season; its parity also picks
    // the challenge map group.
    int32_t WeeklyRankingSeason = 0;
    ::AutoPlayType AutoPlayType = ::AutoPlayType::None;
    InsertionOrderedMap<StatusType, BookOption> BookOptions;
    // The enciphered account token; MyInfo::OidAccount derives the numeric id from it.
    std::string AuthOidAccount;
    std::shared_ptr<QARVO::Model::DB::Auth> Auth;
    std::string DeviceId;
    uint64_t BattlePower = 0;
    // The current stage, which is also filed under its group in SelectedMapGroupIds when chosen.
    std::string SelectedMapId;
    std::map<MapGroupType, std::string> SelectedMapGroupIds;
    // Stays Undefined until the log-in restores it from the preferences.
    MapGroupType LastPlayMapGroup = MapGroupType::Undefined;
};
