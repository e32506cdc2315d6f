/*
 * Covers the account document: writes that merge into it, and the listener that reports a session
 * key written under another sign-in id. The signed-in id is shared state in MyInfo, so the
 * listener tests set it with SignInAs before they listen. WriteElsewhere plays the other device,
 * and the callback counts its answers in duplicates_. The last test repeats the log-in with a real
 * second process on the same Postgres schema.
 */
#include "cloud/tabulon_account.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "cloud_fixture.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_store.h"
#include "player/db/account.h"
#include "player/db/auth.h"
#include "player/my_info/my_info.h"
#include "support/child_process.h"
#include "support/postgres_test_schema.h"

namespace cloud_test {
namespace {

using QARVO::Model::DB::Account;

// Only the session key varies. Level 3 and the nickname Mira are the values that later checks
// expect to find stored.
std::shared_ptr<Account> AccountWithKey(const std::string& sessionKey) {
    auto account = std::make_shared<Account>();
    account->AuthId = "abc";
    account->AuthOidAccount = "token";
    account->Nickname = "Mira";
    account->Level = 3;
    account->SessionKey = sessionKey;
    return account;
}

void SignInAs(const std::string& authId) {
    auto auth = std::make_shared<QARVO::Model::DB::Auth>();
    auth->AuthId = authId;
    MyInfo::SetAuth(auth);
}

class TabulonAccountTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        BindAccount();
    }

    // Another device's write of the account document, straight through the store.
    void SessionWrittenElsewhere(const std::string& sessionKey) {
        // AuthId stays "abc" whatever the key says, so only the session key can tell the listener
        // that another id logged in.
        WriteElsewhere(*Manager().AccountDocRef, {{"AuthId", "abc"}, {"SessionKey", sessionKey}});
    }
    void Listen() {
        Manager().ListenAccountDoc([this] { ++duplicates_; });
    }
    int Duplicates() const { return duplicates_; }
    bool WaitForDuplicates(int count) {
        // Waits for at least the given count, so too many answers also end the wait. Tests compare
        // the exact number afterwards.
        return platform::MainThread::DrainUntil([&] { return duplicates_ >= count; }, kWaitLimit);
    }

private:
    int duplicates_ = 0;
};

TEST_P(TabulonAccountTest, AWriteMergesAndKeepsStoredFieldsTheModelLacks) {
    // Country is absent from the model written next and must be kept, while Nickname is in both
    // and must be replaced.
    WriteElsewhere(*Manager().AccountDocRef, {{"Nickname", "Old"}, {"Country", "KR"}});
    ASSERT_TRUE(Await(Manager().SetAccount(AccountWithKey("abc@2024-05-01(13-05-09)"))));
    const auto stored = Stored(*Manager().AccountDocRef);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->fields.at("Country").AsString(), "KR");
    EXPECT_EQ(stored->fields.at("Nickname").AsString(), "Mira");
    // AccountWithKey sets no SessionExpiry, so none may turn up in the document.
    EXPECT_FALSE(stored->fields.contains("SessionExpiry"));
    const auto read = Await(Manager().GetAccount());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, 3);
    EXPECT_FALSE(Await(Manager().SetAccount(nullptr)));
}

TEST_P(TabulonAccountTest, ABatchedAccountWriteMergesOnCommit) {
    WriteElsewhere(*Manager().AccountDocRef, {{"Country", "KR"}});
    auto batch = Manager().GetBatch();
    EXPECT_FALSE(Manager().AddSetBatchAccount(nullptr, AccountWithKey("")));
    EXPECT_FALSE(Manager().AddSetBatchAccount(&batch, nullptr));
    ASSERT_TRUE(Manager().AddSetBatchAccount(&batch, AccountWithKey("")));
    // The two refused calls above queued nothing, so only the third counts.
    EXPECT_EQ(batch.Size(), 1u);
    ASSERT_TRUE(Await(Manager().CommitBatch(&batch)));
    const auto stored = Stored(*Manager().AccountDocRef);
    // Country survives, so a batched account write merges as well, unlike the model writes of the
    // CRUD tests, which replace the whole document.
    EXPECT_EQ(stored->fields.at("Country").AsString(), "KR");
    EXPECT_EQ(stored->fields.at("Level").AsInteger(), 3);
}

TEST_P(TabulonAccountTest, AnAbsentAccountReadsAsNullAndAnUnboundOneFails) {
    // An account that is bound but has no document yet is a normal case and reads as null. Without
    // a bound account there is no path to read, so the same call fails.
    EXPECT_EQ(Await(Manager().GetAccount()), nullptr);
    ReopenManager();
    EXPECT_EQ(FailureOf<platform::DocDbError>(Manager().GetAccount()).Code(),
              platform::DocDbErrorCode::FailedPrecondition);
    EXPECT_FALSE(Manager().AddSetBatchAccount(nullptr, AccountWithKey("")));
}

// One row of the listener table: the id signed in here, the key found in the account document, and
// whether the listener must answer.
struct SessionCase {
    const char* device;
    const char* sessionKey;
    bool duplicate;
};

TEST_P(TabulonAccountTest, TheListenerAnswersOnlySessionKeysOfAnotherSignInId) {
    // The id is the part of the key before the first '@'. With "xyz" signed in, "abc@..." belongs
    // to someone else and is answered. "ab" against "abc" shows that the whole id is compared and
    // not just a prefix, and an empty key never counts as another device.
    const SessionCase cases[] = {
        {"abc", "abc@2024-05-01(13-05-09)", false},
        {"xyz", "abc@2024-05-01(13-05-09)", true},
        {"abc", "abc", false},
        {"ab", "abc", true},
        {"abc", "abc@x@y", false},
        {"abc", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " sees \"" + c.sessionKey + "\"");
        SignInAs(c.device);
        // Stored before Listen, so the listener meets the key in the document's existing state and
        // not as a later change.
        SessionWrittenElsewhere(c.sessionKey);
        // The rows share one counter that is never reset, so each row checks only the increase.
        const int before = Duplicates();
        Listen();
        if (c.duplicate) {
            EXPECT_TRUE(WaitForDuplicates(before + 1));
        } else {
            // Silence can't be waited for, so the test lets pending work run and then checks that
            // the count stood still.
            Settle();
        }
        EXPECT_EQ(Duplicates(), before + (c.duplicate ? 1 : 0));
    }
}

TEST_P(TabulonAccountTest, ThisDevicesOwnLogInNeverAnswersAndAnotherOneAnswersOnce) {
    SignInAs("abc");
    // The previous session was another device's; this log-in writes its own key behind an earlier
    // commit still on its way, and listens at once.
    SessionWrittenElsewhere("xyz@2024-05-01(10-00-00)");
    const auto earlier = Manager().Set(Hero("chara_1", 1));
    const auto write = Manager().SetAccount(AccountWithKey("abc@2024-05-01(13-05-09)"));
    // Called without awaiting the write, so the document may still hold the "xyz" key. Answering
    // to that old key would report this device's own log-in as a duplicate.
    Listen();
    EXPECT_TRUE(Await(write));
    Settle();
    EXPECT_TRUE(earlier.IsCompletedSuccessfully());
    EXPECT_EQ(Duplicates(), 0);

    SessionWrittenElsewhere("xyz@2024-05-01(13-10-00)");
    EXPECT_TRUE(WaitForDuplicates(1));
    // A third id logs in after the answer has been given. The listener must stay quiet now,
    // although the key is foreign again.
    SessionWrittenElsewhere("qrs@2024-05-01(13-20-00)");
    Settle();
    EXPECT_EQ(Duplicates(), 1) << "the duplicate log-in box must open once";
}

TEST_P(TabulonAccountTest, ReleaseStopsTheListener) {
    SignInAs("abc");
    Listen();
    // Copied before Release, so the write below doesn't depend on the manager's own reference.
    const auto account = *Manager().AccountDocRef;
    Manager().Release();
    // This key belongs to another id and would be answered if the listener were still running.
    WriteElsewhere(account, {{"SessionKey", "xyz@2024-05-01(13-10-00)"}});
    Settle();
    EXPECT_EQ(Duplicates(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, TabulonAccountTest, ::testing::ValuesIn(AllBackends()), BackendName);

// Set in the child's environment: the schema of the parent's store, where the child logs in.
constexpr const char* kChildSchemaVariable = "QARVO_TEST_CLOUD_CHILD_SCHEMA";
// Parent and child both use this fixed path, so only the schema's name has to be passed between
// them.
const platform::DocumentPath kAccount = platform::DocumentPath::Parse("Server/Dev/CountryServer/KR/Account/7");

TEST(TabulonAccountAcrossProcesses, ALogInOnAnotherDeviceReachesTheListener) {
    auto server = platform::PostgresTestSchema::ServerUri();
    if (!server) GTEST_SKIP() << "no test server: QARVO_TEST_DOCDB is unset (scripts/with-postgres sets it)";
    platform::MainThread::BindToCurrentThread();
    // The same test body runs in both processes. With the variable set it is the child, which logs
    // in and returns here. Going on would make it start a child of its own.
    if (const char* parentSchema = std::getenv(kChildSchemaVariable)) {
        platform::PostgresTestSchema schema(*server, parentSchema);
        platform::DocDbClient client(platform::OpenPostgresStore(schema.Uri()));
        // Merging changes the session key alone and leaves the other fields the parent stored.
        Await(client.Set(kAccount, {{"SessionKey", "xyz@2024-05-01(13-10-00)"}}, platform::Merge{}));
        return;
    }

    platform::PostgresTestSchema schema(*server);
    auto pipeline = std::make_shared<CommitPipeline>(platform::OpenPostgresStore(schema.Uri()));
    QARVO::Server::TabulonAccount account(pipeline);
    SignInAs("abc");
    // Awaited before listening, so the first key the listener sees is this device's own and the
    // count must still be 0 before the child starts.
    Await(account.SetAccount(kAccount, AccountWithKey("abc@2024-05-01(13-05-09)")));
    int duplicates = 0;
    account.ListenAccountDoc(kAccount, [&] { ++duplicates; });
    Settle();
    ASSERT_EQ(duplicates, 0);

    // A child that failed ends the test here, with a clearer reason than the timeout that would
    // follow.
    ASSERT_TRUE(test_support::ChildSucceeded(test_support::SpawnTestChild(kChildSchemaVariable, schema.Name())))
        << "the other device failed to log in";
    EXPECT_TRUE(platform::MainThread::DrainUntil([&] { return duplicates == 1; }, kWaitLimit));
    // The callback holds a reference to the local counter, so the listener has to stop before this
    // function returns.
    account.Release();
    // A plain TEST has no fixture to clean up after it, so the shared sign-in is cleared by hand.
    MyInfo::Auth().reset();
}

}  // namespace
}  // namespace cloud_test
