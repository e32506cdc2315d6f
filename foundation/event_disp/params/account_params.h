/*
 * Plain data records that travel on the event bus by shared pointer. Each handler of a send gets
 * the same object, not a copy, so a change made by one is seen by those called after it.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/event_disp/event_record.h"
#include "foundation/event_disp/params/carried_types.h"

namespace QARVO::EventDisp {

// Sent by the auth service once the auth document was read or created.
class OnUpdateAuthCompleted : public EventParamType {
public:
    bool IsNewUser = false;
};

// The player's documents as the account service loaded them at login.
class OnLogInCompletedParam : public EventParamType {
public:
    // Copying such a list copies the pointers, not the documents, so a receiver that keeps the
    // list shares ownership of each document with the sender.
    template <class Document>
    using Documents = std::vector<std::shared_ptr<Document>>;

    Documents<Model::DB::Book> CharacterBooks;
    Documents<Model::DB::Character> Characters;
    Documents<Model::DB::Consume> Consumes;
    Documents<Model::DB::Equipment> Equipments;
    // The documents held singly start as null, while the lists start empty, so a reader has to
    // allow for null here.
    std::shared_ptr<Model::DB::Friend> Friend;
    std::shared_ptr<Model::DB::Ranking> Ranking;
    Documents<Model::DB::Relic> Relics;
    Documents<Model::DB::Rune> Runes;
    std::shared_ptr<Model::DB::IssueSerial> IssueSerial;
    Documents<Model::DB::Mail> Mails;
    Documents<Model::DB::MapClear> MapClears;
    Documents<Model::DB::Money> Monies;
    Documents<Model::DB::MyFriend> MyFriends;
    Documents<Model::DB::Progress> Progresses;
    Documents<Model::DB::SeasonPass> SeasonPasses;
    Documents<Model::DB::ShopHistory> ShopHistories;
    Documents<Model::DB::GrowthFound> GrowthFounds;
    Documents<Model::DB::TimeReward> TimeRewards;
    Documents<Model::DB::Tutorial> Tutorials;
    Documents<Model::DB::UserLog> UserLogs;
};

}  // namespace QARVO::EventDisp
