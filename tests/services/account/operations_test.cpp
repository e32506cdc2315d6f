/*
 * Checks nickname changes, the daily attendance count, attendance claims and the account level-up
 * against each listed backend. A test prepares the cached player, and the store where needed, runs
 * service calls to their end, and compares cached values, stored documents and popup counters. The
 * Attend helper puts the returned records back into MyInfo, because the next count or claim builds
 * on what is cached there. Days pass by setting the clock, with no real waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/static_data/store_tables.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/db/attendance.h"
#include "player/db/document_fields.h"
#include "player/db/money.h"
#include "services/account/account_fixture.h"

namespace {

using QARVO::Model::DB::Account;
using QARVO::Model::DB::Attendance;

// Noon UTC falls on the same date under both offsets used below: 21:00 at nine hours ahead, 07:00
// at five hours behind.
const platform::DateTime kNow(2026, 6, 10, 12, 0, 0, platform::DateTimeKind::Utc);
constexpr const char* kWeek = "Event_Checkin_Week";  // Repeat, 7 days; day 1 pays 100 Gold
constexpr const char* kOnce = "Event_Checkin_Once";  // Event, 7 days

class AccountOperationsTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // The price depends on this count, so each test starts from no changes, whatever an
        // earlier one left behind.
        PlayerPrefsManager::Del(PlayerPrefsKey::User::ChangeNickNameCount);
    }

    // Null until an account document is stored, which the tests use as proof that a refused or
    // failed operation wrote nothing.
    std::shared_ptr<Account> StoredAccount() {
        const auto stored = Stored(*Manager().AccountDocRef);
        return stored ? QARVO::Model::DB::MakeDocument<Account>(stored->fields) : nullptr;
    }
    std::shared_ptr<Attendance> StoredAttendance(const std::string& id) {
        const auto stored = Stored(PlayerDocument("Attendance", id));
        return stored ? QARVO::Model::DB::MakeDocument<Attendance>(stored->fields) : nullptr;
    }
    // Returns a reference to the row itself; the id must name an existing row, as the lookup is
    // dereferenced at once.
    static const QARVO::StaticData::AttendanceInfo& Table(const std::string& id) {
        return *QARVO::StaticData::FindRow(QARVO::StaticData::StoreTables().AttendanceInfo, id);
    }
    // A rewarded time of MinValue, the default, means that no day has been claimed yet.
    static std::shared_ptr<Attendance> Record(const std::string& id, int8_t day, platform::DateTime latest,
                                              platform::DateTime rewarded = platform::DateTime::MinValue) {
        auto record = std::make_shared<Attendance>();
        record->Id = id;
        record->NormalDay = day;
        record->LatestUtc = latest;
        record->RewardedUtc = rewarded;
        return record;
    }
    // Stores the records and caches them as the log-in would.
    void Attending(const std::vector<std::shared_ptr<Attendance>>& records) {
        auto batch = Batch();
        Manager().AddSetListBatch(&batch, &records);
        Commit(batch);
        MyInfo::SetAttendances(&records);
    }
    std::optional<AccountService::Attendances> Attend() {
        // An empty result means that nothing was counted, and the cache then keeps its records.
        auto result = cloud_test::Await(Service().Attend());
        if (result) MyInfo::SetAttendances(&*result);
        return result;
    }
    // Changes the cached balance alone. The stored document follows only when the operation under
    // test commits, so a stored value that matches proves the payment was written.
    void SetJewel(int64_t free) { MyInfo::GetMoney(MoneyType::Jewel)->Free = free; }
    int64_t Jewel() { return MyInfo::GetMoney(MoneyType::Jewel)->Value(); }
    int64_t Gold() { return MyInfo::GetMoney(MoneyType::Gold)->Value(); }
};

TEST_P(AccountOperationsTest, ANicknameCostsMoreWithEachChangeAndIsRefusedWhenShort) {
    struct Case {
        int32_t changesBefore;
        int64_t jewel;
        bool changed;
        int64_t jewelAfter;
    };
    // The first change is free, the second costs 2000 (2500 leaves 500) and the third 4000 (4000
    // leaves 0). With 3999 the third is one short, so balance, name and count must all stay.
    for (const Case& c : {Case{0, 0, true, 0}, Case{1, 2500, true, 500}, Case{2, 4000, true, 0}, Case{2, 3999, false, 3999}}) {
        SCOPED_TRACE(c.changesBefore);
        PlayerPrefsManager::Set(PlayerPrefsKey::User::ChangeNickNameCount, c.changesBefore);
        SetJewel(c.jewel);
        MyInfo::Account()->Nickname = "Before";
        // Built from the balance, so each row asks for another name, and the refused Rider3999
        // cannot be mistaken for a name stored by an earlier row.
        const std::string name = "Rider" + std::to_string(c.jewel);
        const int published = profilesPublished;

        EXPECT_EQ(cloud_test::Await(Service().ChangeNickName(name)), c.changed);

        EXPECT_EQ(Jewel(), c.jewelAfter);
        EXPECT_EQ(MyInfo::Account()->Nickname, c.changed ? name : "Before");
        EXPECT_EQ(PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::User::ChangeNickNameCount, 0),
                  c.changesBefore + (c.changed ? 1 : 0));
        EXPECT_EQ(profilesPublished, published + (c.changed ? 1 : 0));
        const auto stored = StoredAccount();
        if (c.changed) {
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->Nickname, name);
            EXPECT_EQ(Stored(PlayerDocument("Money", "Jewel"))->fields.at("Free").AsInteger(), c.jewelAfter);
        } else {
            // Earlier rows have already stored an account, so the document may well exist here; it
            // just must not carry the refused name.
            EXPECT_NE(stored ? stored->Nickname : "", name);
        }
    }
}

TEST_P(AccountOperationsTest, ANicknameChangeTakesEffectOnlyOnceItsPaymentIsStored) {
    PlayerPrefsManager::Set(PlayerPrefsKey::User::ChangeNickNameCount, 1);
    SetJewel(3000);
    MyInfo::Account()->Nickname = "Before";
    Store().failNextCommits = 1;

    // Not awaited yet: the failed commit leaves the task open until the prompt's retry runs, and
    // the checks below look at the state in between.
    const auto change = Service().ChangeNickName("Rider");
    ASSERT_TRUE(WaitForPrompts(1));
    cloud_test::Settle();
    EXPECT_EQ(Jewel(), 3000);
    EXPECT_EQ(MyInfo::Account()->Nickname, "Before");
    EXPECT_EQ(profilesPublished, 0);
    EXPECT_EQ(StoredAccount(), nullptr);

    // The retry completes the same task. The second change costs 2000, so 3000 becomes 1000, taken
    // once although two commits were tried.
    Prompt().shown[0].retry();
    EXPECT_TRUE(cloud_test::Await(change));
    EXPECT_EQ(Jewel(), 1000);
    EXPECT_EQ(MyInfo::Account()->Nickname, "Rider");
    EXPECT_EQ(StoredAccount()->Nickname, "Rider");
}

TEST_P(AccountOperationsTest, TheFirstCountOfADayOpensDayOneAndASecondCountThatDayDoesNothing) {
    const auto first = Attend();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 2u);
    for (const char* id : {kWeek, kOnce}) {
        const auto stored = StoredAttendance(id);
        ASSERT_NE(stored, nullptr) << id;
        EXPECT_EQ(stored->NormalDay, 1);
        EXPECT_EQ(stored->LatestUtc, kNow);
        EXPECT_EQ(stored->RewardedUtc, platform::DateTime::MinValue);
    }
    // The number of commits shows that the second count writes nothing at all, where equal values
    // alone could hide a repeated write.
    const int commits = Store().commits;
    EXPECT_FALSE(Attend());
    EXPECT_EQ(Store().commits, commits);
}

TEST_P(AccountOperationsTest, TheLastDayWrapsForRepeatTablesAndRestsPastTheEndForEventTables) {
    const platform::DateTime yesterday = kNow.AddDays(-1);
    Attending({Record(kWeek, 7, yesterday), Record(kOnce, 7, yesterday)});

    ASSERT_TRUE(Attend());
    // After day 7 the Repeat table starts again at 1. The Event table moves to 8, one past its
    // seven days, and stays there on the following day while the other goes on to 2.
    EXPECT_EQ(StoredAttendance(kWeek)->NormalDay, 1);
    EXPECT_EQ(StoredAttendance(kOnce)->NormalDay, 8);

    SetClock(kNow.AddDays(1));
    ASSERT_TRUE(Attend());
    EXPECT_EQ(StoredAttendance(kWeek)->NormalDay, 2);
    EXPECT_EQ(StoredAttendance(kOnce)->NormalDay, 8);
}

TEST_P(AccountOperationsTest, ADayEndsAtLocalMidnight) {
    const platform::TimeSpan nineAhead = platform::TimeSpan::FromHours(9);
    SetClock(kNow, nineAhead);  // 21:00 local
    ASSERT_TRUE(Attend());
    // 23:59 local time, one minute before the day changes.
    SetClock(kNow.AddHours(2).AddMinutes(59), nineAhead);
    EXPECT_FALSE(Attend());
    SetClock(kNow.AddHours(3), nineAhead);  // 00:00 local, the next day
    // It is 15:00 UTC on the same UTC date as the first count, so a count by UTC days would find
    // nothing new here.
    ASSERT_TRUE(Attend());
    EXPECT_EQ(StoredAttendance(kWeek)->NormalDay, 2);
}

TEST_P(AccountOperationsTest, ACountedDayIsClaimedOncePerDayAlsoWestOfUtc) {
    SetClock(kNow, platform::TimeSpan::FromHours(-5));
    ASSERT_TRUE(Attend());

    cloud_test::Await(Service().RewardAttend(Table(kWeek), true));
    // The second claim must add neither Gold nor a popup, so the totals below are those of one
    // claim.
    cloud_test::Await(Service().RewardAttend(Table(kWeek), true));

    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(rewardPopups, 1);
    EXPECT_EQ(StoredAttendance(kWeek)->RewardedUtc, kNow);
    // The claim's second argument governs this counter: true raises it to 1 here, while a claim
    // with false in the next test leaves it absent.
    EXPECT_EQ(StoredValue("LogIn"), 1u);
}

TEST_P(AccountOperationsTest, ADayIsClaimableOnlyOnceTodayHasBeenCounted) {
    // Day 1 was counted yesterday and is still unclaimed, yet it pays nothing while today has not
    // been counted.
    Attending({Record(kWeek, 1, kNow.AddDays(-1))});
    cloud_test::Await(Service().RewardAttend(Table(kWeek), false));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(StoredAttendance(kWeek)->RewardedUtc, platform::DateTime::MinValue);

    ASSERT_TRUE(Attend());
    cloud_test::Await(Service().RewardAttend(Table(kWeek), false));
    EXPECT_EQ(Jewel(), 50);  // day 2
    EXPECT_FALSE(StoredValue("LogIn"));
}

TEST_P(AccountOperationsTest, ALevelUpNeedsTheExperienceAndShowsItsRewards) {
    // 99 is too little for a level, and the refusal leaves neither a stored account nor a popup.
    MyInfo::Account()->Exp = 99;
    EXPECT_FALSE(cloud_test::Await(Service().AccountLevelUp()));
    EXPECT_EQ(StoredAccount(), nullptr);
    EXPECT_EQ(levelUpPopups, 0);

    // With 350 a single call ends at level 3 and shows one popup, with 80 Jewel credited in total.
    MyInfo::Account()->Exp = 350;
    EXPECT_TRUE(cloud_test::Await(Service().AccountLevelUp()));
    EXPECT_EQ(levelUpPopups, 1);
    EXPECT_EQ(StoredAccount()->Level, 3);
    EXPECT_EQ(Jewel(), 80);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountOperationsTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
