/*
 * Runs the account service's log-in against the backends that AllBackends lists and checks what it
 * leaves in the store, in the announcement on the bus and in the device's preferences. LogIn
 * starts the call and drains the main thread until the bus holds one more announcement; the Stored
 * helpers then read the documents back from the store, not from the cached player. The session key
 * may arrive later than the announcement, so tests that depend on it poll for it first. Progress
 * comes as numbered steps, and their sequence tells a newly made account from a loaded one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/locale/code_locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/db/character.h"
#include "player/db/document_fields.h"
#include "player/db/money.h"
#include "player/db/progress.h"
#include "services/account/account_fixture.h"

namespace {

using QARVO::Model::DB::Account;

class LogInTest : public AccountTest {
protected:
    // Logs in and waits for the announcement; the steps reported go to `steps`.
    bool LogIn(bool isNewUser) {
        // Compared with the size before the call, so a second log-in in one test waits for its own
        // announcement; false means the limit passed without one.
        const size_t before = bus.logIns.size();
        Service().LogIn(isNewUser, [this](EntryToLobbyStep step) { steps.push_back(static_cast<int>(step)); });
        return platform::MainThread::DrainUntil([&] { return bus.logIns.size() > before; }, cloud_test::kWaitLimit);
    }
    // Builds a new object from the stored fields at each call; null while the account document
    // does not exist.
    std::shared_ptr<Account> StoredAccount() {
        const auto stored = Stored(*Manager().AccountDocRef);
        return stored ? QARVO::Model::DB::MakeDocument<Account>(stored->fields) : nullptr;
    }
    // -1 stands for a missing document, which keeps it apart from a stored balance of 0 such as
    // the new account's Gold.
    int64_t StoredMoney(const std::string& type) {
        const auto stored = Stored(PlayerDocument("Money", type));
        return stored ? stored->fields.at("Free").AsInteger() : -1;
    }
    // The session key written once the listener has had time to start.
    std::string WaitForSessionKey() {
        platform::MainThread::DrainUntil([&] {
            const auto account = StoredAccount();
            return account && !account->SessionKey.empty();
        }, cloud_test::kWaitLimit);
        // Read again after the wait, so a time-out gives whatever key is there, possibly none, and
        // the caller's comparison fails on it.
        const auto account = StoredAccount();
        return account ? account->SessionKey : std::string();
    }
    // Copies the stored fields and changes one, so the write from elsewhere carries the rest of
    // the account along. The account document must already exist.
    void WriteForeignSession(const std::string& key) {
        auto fields = Stored(*Manager().AccountDocRef)->fields;
        fields["SessionKey"] = platform::Value(key);
        WriteElsewhere(*Manager().AccountDocRef, fields);
    }

    LogInBus bus;
    std::vector<int> steps;
};

TEST_P(LogInTest, AFreshDeviceGetsANewAccountWithItsStartingGoods) {
    // The expected session key is put together from the AuthId set below and this clock: "abc", an
    // @, then 2024-05-01(13-05-09).
    SetClock(platform::DateTime(2024, 5, 1, 13, 5, 9, platform::DateTimeKind::Utc));
    // The same number names the IssueSerial document looked up below.
    PlayerPrefsManager::Set(PlayerPrefsKey::User::OidAccount, int64_t{7});
    PlayerPrefsManager::Set(PlayerPrefsKey::User::AuthId, std::string("abc"));
    PlayerPrefsManager::Set(PlayerPrefsKey::User::ChangeNickNameCount, 3);

    ASSERT_TRUE(LogIn(true));

    const auto account = StoredAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->AuthOidAccount, MyInfo::AuthOidAccount());
    EXPECT_EQ(account->Nickname, MyInfo::GetSimpleAuthOidAccount(MyInfo::AuthOidAccount()));
    EXPECT_EQ(account->Nickname.size(), 10u);
    EXPECT_EQ(account->Level, 1);
    EXPECT_EQ(account->Exp, 0);
    EXPECT_EQ(WaitForSessionKey(), "abc@2024-05-01(13-05-09)");
    EXPECT_EQ(StoredMoney("Gold"), 0);
    EXPECT_EQ(StoredMoney("Jewel"), 3000);
    EXPECT_EQ(StoredMoney("Stamina"), 30);
    EXPECT_EQ(StoredHeroLevel("1"), 1);
    EXPECT_TRUE(Stored(PlayerDocument("IssueSerial", "7")).has_value());

    const auto& param = *bus.logIns.back();
    ASSERT_EQ(param.Characters.size(), 1u);
    EXPECT_EQ(param.Characters[0]->Id, "1");
    EXPECT_EQ(param.Characters[0]->EquippedSlot, 1);
    ASSERT_EQ(param.Monies.size(), 3u);
    // The second entry carries the 3000 that the store holds for Jewel, so the order of the
    // announced list is part of the check.
    EXPECT_EQ(param.Monies[1]->Free, 3000);
    EXPECT_EQ(steps, std::vector<int>{89});
    EXPECT_EQ(events, (std::vector<std::string>{"NewAccount", "LogIn"}));
    // What leads back to the account stays; everything else of the earlier player is gone.
    EXPECT_EQ(PlayerPrefsManager::Get<int64_t>(PlayerPrefsKey::User::OidAccount, -1), 7);
    EXPECT_EQ(PlayerPrefsManager::Get<std::string>(PlayerPrefsKey::User::AuthId, std::string()), "abc");
    EXPECT_FALSE(PlayerPrefsManager::Contains(PlayerPrefsKey::User::ChangeNickNameCount));
    // The starting hero counts as seen, so the party badge stays dark for it.
    EXPECT_EQ(PlayerPrefsManager::Get<std::vector<std::string>>(PlayerPrefsKey::User::EquippedCharacterIds, {}),
              std::vector<std::string>{"1"});
}

TEST_P(LogInTest, ARestartLoadsTheExistingAccountAndEveryCollection) {
    ASSERT_TRUE(LogIn(true));
    // Drops the first log-in's steps, so the comparison below sees those of the restart alone.
    steps.clear();
    auto progress = std::make_shared<QARVO::Model::DB::Progress>();
    progress->Key = "Kill_Monster";
    progress->Value = 12;
    auto batch = Batch();
    Manager().AddSetBatch(&batch, progress);
    Commit(batch);

    ASSERT_TRUE(LogIn(false));

    const auto& param = *bus.logIns.back();
    ASSERT_EQ(param.Characters.size(), 1u);
    EXPECT_EQ(param.Characters[0]->Id, "1");
    EXPECT_EQ(param.Monies.size(), 3u);
    ASSERT_EQ(param.Progresses.size(), 1u);
    EXPECT_EQ(param.Progresses[0]->Value, 12u);
    ASSERT_NE(param.IssueSerial, nullptr);
    EXPECT_EQ(param.IssueSerial->OidAccount, 7);
    EXPECT_EQ(steps, (std::vector<int>{83, 86, 89}));
    EXPECT_EQ(events.back(), "LogIn");

    // The announcement only carries the loaded data; this call fills the player that the getters
    // below read.
    MyInfo::FillAtLogIn(param, clock);
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Jewel)->Value(), 3000);
    EXPECT_EQ(MyInfo::Characters().Size(), 1u);
}

TEST_P(LogInTest, ASignInRecordWithoutAnAccountTakesTheNewAccountPath) {
    // The flag announces an existing user, yet no account is stored. The NewAccount event and the
    // lone step 89 show that what is stored decides the path.
    ASSERT_TRUE(LogIn(false));
    EXPECT_EQ(events.front(), "NewAccount");
    EXPECT_EQ(StoredMoney("Jewel"), 3000);
    EXPECT_EQ(steps, std::vector<int>{89});
}

TEST_P(LogInTest, ALogInElsewhereShowsTheDuplicateBoxAndOkQuits) {
    ASSERT_TRUE(LogIn(true));
    // Foreign writes begin only once the device's own key is stored, so its own late write cannot
    // replace them.
    const std::string own = WaitForSessionKey();
    // The device's own key, rewritten with another time, is no other device.
    WriteForeignSession("abc@2030-01-01(00-00-00)");
    // No event is expected, so there is no condition to wait for; pending work gets its time
    // before the absence is checked.
    cloud_test::Settle();
    EXPECT_TRUE(boxes.empty());

    // The part before the @ is what differs here from the device's key, and that alone brings up
    // the box.
    WriteForeignSession("another-phone@2030-01-01(00-00-01)");
    ASSERT_TRUE(platform::MainThread::DrainUntil([&] { return !boxes.empty(); }, cloud_test::kWaitLimit));

    EXPECT_EQ(boxes[0], CodeLocaleManager::GetValue(CodeLocale::Service_UI_DuplicatedLogIn));
    EXPECT_EQ(quits, 0);
    okActions[0]();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(own.empty());
}

TEST_P(LogInTest, AFailedReadEndsTheLogInWithoutSessionOrEvent) {
    // Releasing the manager first makes the read fail. The LogIn helper is not used, since it
    // would sit out its whole limit waiting for an announcement.
    Manager().Release();
    Service().LogIn(false, nullptr);
    cloud_test::Settle();
    EXPECT_TRUE(bus.logIns.empty());
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LogInTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
