/*
 * Moves the documents loaded at log-in into the player cache. Plain lists go through Rebuild,
 * which empties a table and files the documents again by key; kinds with numeric rules pass
 * through KeepEachInRange first. For the ranking, friend profile and issue serial, a missing
 * document is replaced by an empty one, so the slot is filled after the call. Money, tutorials and
 * the user log have steps of their own.
 */
#include <algorithm>
#include <utility>

#include "foundation/time/server_time.h"
#include "foundation/time/date_time_extension.h"
#include "player/helpers/money_type_helper.h"
#include "player/my_info/loaded_document_rules.h"
#include "player/my_info/my_info.h"

namespace DB = QARVO::Model::DB;

namespace {

// Clears the table, then files every document under its key, in list order.
template <class TKey, class TDocument, class KeyOf>
void Rebuild(MyInfo::Table<TKey, TDocument>& table, const MyInfo::Docs<TDocument>& documents, KeyOf keyOf) {
    // Clearing first means an empty list leaves an empty table, with nothing kept from an earlier
    // fill.
    table.Clear();
    for (const auto& document : documents) {
        if (document) table.Set(keyOf(*document), document);
    }
}

// Loaded documents are outside input; see KeepInRange.
template <class TDocument>
void KeepEachInRange(const MyInfo::Docs<TDocument>& documents) {
    // The documents are changed through their shared pointers, so the table filled next holds the
    // corrected values.
    for (const auto& document : documents) {
        if (document) KeepInRange(*document);
    }
}

// The kinds that always have a balance: the free and the special kinds the vocabulary declares.
bool IsPrecreatedMoneyType(MoneyType type) {
    // The Start and End members only mark the bounds, and the strict comparisons leave them out.
    return (type > MoneyType::FreeMoney_Start && type < MoneyType::FreeMoney_End) ||
           (type > MoneyType::SpecialMoney_Start && type < MoneyType::SpecialMoney_End);
}

template <class TEnum>
void AppendParsed(const std::vector<std::string>& names, std::vector<TEnum>& completed) {
    for (const auto& name : names) {
        // The completed kinds are a set: a kind listed twice counts once.
        const auto parsed = platform::EnumParse<TEnum>(name);
        // A name that parses to no member is skipped. The list is added to, not replaced, so
        // running over the same names again changes nothing.
        if (parsed && std::find(completed.begin(), completed.end(), *parsed) == completed.end()) completed.push_back(*parsed);
    }
}

}  // namespace

void MyInfo::SetRanking(std::shared_ptr<DB::Ranking> ranking) {
    Ranking() = ranking ? std::move(ranking) : std::make_shared<DB::Ranking>();
}

void MyInfo::SetFriend(std::shared_ptr<DB::Friend> profile) {
    Friend() = profile ? std::move(profile) : std::make_shared<DB::Friend>();
}

void MyInfo::SetIssueSerial(std::shared_ptr<DB::IssueSerial> issueSerial) {
    IssueSerial() = issueSerial ? std::move(issueSerial) : std::make_shared<DB::IssueSerial>();
}

void MyInfo::SetBook(const Docs<DB::Book>& books) {
    Rebuild(CharacterBooks(), books, [](const DB::Book& book) { return book.CharacterId; });
}

void MyInfo::SetMails(const Docs<DB::Mail>& mails) {
    Rebuild(Mails(), mails, [](const DB::Mail& mail) { return mail.Serial; });
}

void MyInfo::SetMapClears(const Docs<DB::MapClear>& mapClears) {
    // The star count is held to at most 3 here, and CheckErrorPlayMap waives its party lists for a
    // count above 2, so only a full clear does that.
    KeepEachInRange(mapClears);
    Rebuild(MapClears(), mapClears, [](const DB::MapClear& clear) { return clear.MapDetailId; });
}

void MyInfo::SetProgress(const Docs<DB::Progress>& progresses) {
    Rebuild(Progresses(), progresses, [](const DB::Progress& progress) { return progress.Key; });
}

void MyInfo::SetSeasonPasses(const Docs<DB::SeasonPass>& seasonPasses) {
    KeepEachInRange(seasonPasses);
    Rebuild(SeasonPasses(), seasonPasses, [](const DB::SeasonPass& pass) { return pass.Id; });
}

void MyInfo::SetShopHistory(const Docs<DB::ShopHistory>& shopHistories) {
    KeepEachInRange(shopHistories);
    Rebuild(ShopHistories(), shopHistories, [](const DB::ShopHistory& history) { return history.ProductId; });
}

void MyInfo::SetGrowthFound(const Docs<DB::GrowthFound>& growthFounds) {
    Rebuild(GrowthFounds(), growthFounds, [](const DB::GrowthFound& page) { return page.Page; });
}

void MyInfo::SetTimeReward(const Docs<DB::TimeReward>& timeRewards) {
    // The key is the reward type as text; MonthlyFeeHelper asks for a claim by the enum member's
    // name.
    Rebuild(TimeRewards(), timeRewards, [](const DB::TimeReward& reward) { return reward.RewardType; });
}

void MyInfo::SetMyFriend(const Docs<DB::MyFriend>& myFriends) {
    Rebuild(MyFriend(), myFriends, [](const DB::MyFriend& link) { return link.AuthOidAccount; });
}

void MyInfo::SetAttendances(const Docs<DB::Attendance>* attendances) {
    // No list and an empty list differ: null keeps the present records, an empty one clears them.
    if (attendances == nullptr) return;
    KeepEachInRange(*attendances);
    Rebuild(Attendances(), *attendances, [](const DB::Attendance& attendance) { return attendance.Id; });
}

void MyInfo::SetMonies(const Docs<DB::Money>& monies) {
    Monies().Clear();
    // Zero balances go in before the loaded ones, so a loaded document takes the place of its zero
    // entry and a kind without a document still has one. In the other order the zeros would
    // replace real balances.
    for (const auto& member : platform::EnumMembers<MoneyType>()) {
        if (IsPrecreatedMoneyType(member.value)) Monies().Set(member.value, std::make_shared<DB::Money>(member.value, 0, 0));
    }
    for (const auto& money : monies) {
        // An Undefined kind is dropped, as its balance belongs to no money a rule could ask for.
        if (!money || money->MoneyType() == MoneyType::Undefined) continue;
        KeepInRange(*money);
        Monies().Set(money->MoneyType(), money);
    }
}

void MyInfo::SetTutorial(const Docs<DB::Tutorial>& tutorials) {
    Tutorials().Clear();
    for (const auto& tutorial : tutorials) {
        if (!tutorial) continue;
        // Each tutorial document is filed under its id, but only the main and the sub tutorial ids
        // feed the completed lists.
        Tutorials().Set(tutorial->TutorialId, tutorial);
        if (tutorial->TutorialId == DB::TutorialHelper::GetTutorialId()) {
            AppendParsed(tutorial->CompleteTutorials, CompletedTutorials());
        } else if (tutorial->TutorialId == DB::SubTutorialHelper::GetSubTutorialId()) {
            AppendParsed(tutorial->CompleteTutorials, CompletedSubTutorials());
        }
    }
}

void MyInfo::SetUserLog(const Docs<DB::UserLog>& userLogs, const ServerTime& clock) {
    // The day is taken in UTC and compared as text with DateKey; the new log further down is made
    // from the same clock value.
    const std::string today = DateTimeExtension::ToString_Date(clock.Utc);
    for (const auto& log : userLogs) {
        // The first log of today wins, and logs of other days are passed over.
        if (log && log->DateKey == today) {
            UserLog() = log;
            return;
        }
    }
    UserLog() = std::make_shared<DB::UserLog>(clock.Utc);
}
