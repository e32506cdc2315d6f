#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_change_notification.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/query.h"
#include "docdb/postgres_accounts_fixture.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// What one player, holding its own login or the shared sign-in login, can try against everyone else.
class PostgresAttacksTest : public PostgresAccountsTest {
protected:
    // The sign-in login as a plain connection, as any client holding its password could open it.
    std::unique_ptr<PostgresConnection> ConnectAsGuest() {
        return std::make_unique<PostgresConnection>(PostgresLogin{schema_->Uri(), guest_, guest_password_});
    }

    // A fresh installation registers and commits: the whole road of a first start.
    void NewPlayerStartsAndCommits(const std::string& authId) {
        auto store = OpenGuest();
        const StoreAccount account = store->Accounts()->CreateAccount("Dev", authId, "secret-" + authId);
        store->Commit(CommitRequest{{SetWrite(OwnPaths(account.account)[0], {{"Name", authId}})}, {}});
        auto again = OpenGuest();
        ASSERT_TRUE(again->Accounts()->SignIn("Dev", authId, "secret-" + authId).has_value());
        EXPECT_EQ(again->Get(DocumentPath::Parse(OwnPaths(account.account)[0])).document->fields.at("Name"),
                  Value(authId));
    }
};

TEST_F(PostgresAttacksTest, TheSignInLoginsOwnDefaultsChangeNoPlayersStart) {
    const char* defaults[] = {
        "ALTER ROLE CURRENT_USER SET search_path = nowhere",
        "ALTER ROLE CURRENT_USER SET default_transaction_read_only = on",
        "ALTER ROLE CURRENT_USER SET statement_timeout = 1",
        "ALTER ROLE CURRENT_USER SET default_transaction_isolation = serializable",
        "ALTER ROLE CURRENT_USER SET idle_session_timeout = 1",
    };
    auto guest = ConnectAsGuest();
    for (const char* statement : defaults) guest->Execute(statement);
    guest.reset();
    NewPlayerStartsAndCommits("after-defaults");
    // An account's own defaults are its own business, and its next start sets them back.
    auto a = ConnectAs("a", secret_a_);
    for (const char* statement : defaults) a->Execute(statement);
    auto again = OpenGuest();
    ASSERT_TRUE(again->Accounts()->SignIn("Dev", "a", secret_a_).has_value());
    EXPECT_NO_THROW(again->Commit(CommitRequest{{SetWrite(OwnPaths(account_a_.account)[0], {{"N", int64_t{1}}})}, {}}));
}

TEST_F(PostgresAttacksTest, AHeldSchemaLockDelaysNoStart) {
    auto guest = ConnectAsGuest();
    guest->Execute("SELECT pg_advisory_lock(hashtextextended('qarvo_docdb_schema:' || current_schema(), 0))");
    const auto started = Clock::now();
    NewPlayerStartsAndCommits("while-locked");
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
}

// One account opens a commit and sits on it; the others commit anyway, and the holder's session ends.
TEST_F(PostgresAttacksTest, AnAccountHoldingTheCommitSlotDelaysOnlyItself) {
    auto holder = ConnectAs("a", secret_a_);
    holder->Execute("SET statement_timeout = 0");
    holder->Execute("SET idle_in_transaction_session_timeout = 0");
    holder->Execute("BEGIN");
    holder->Execute("SELECT * FROM qarvo_take_commit_slot()");
    std::thread sleeper([&] {
        try {
            holder->Execute("SELECT pg_sleep(60)");
        } catch (const PostgresError&) {
            // Ended by the store: what the test waits for.
        }
    });
    const auto started = Clock::now();
    EXPECT_NO_THROW(b_->Commit(CommitRequest{{SetWrite(OwnPaths(account_b_.account)[0], {{"N", int64_t{1}}})}, {}}));
    const auto waited = Clock::now() - started;
    sleeper.join();
    EXPECT_LT(waited, std::chrono::seconds(12));
    EXPECT_THROW(holder->Execute("SELECT 1"), PostgresError) << "the holder's session should have been ended";
    // The holder's own next start commits again.
    auto again = OpenGuest();
    ASSERT_TRUE(again->Accounts()->SignIn("Dev", "a", secret_a_).has_value());
    EXPECT_NO_THROW(again->Commit(CommitRequest{{SetWrite(OwnPaths(account_a_.account)[0], {{"N", int64_t{2}}})}, {}}));
}

TEST_F(PostgresAttacksTest, ForgedNotificationsCostAReadAndHideNoCommit) {
    std::mutex seen_mutex;
    std::vector<StoreChange> seen;
    b_->SetChangeHandler([&](const StoreChange& change) {
        std::lock_guard lock(seen_mutex);
        seen.push_back(change);
    });
    // Far-ahead numbers, numbers of commits still to come, and payloads of no kind at all.
    auto guest = ConnectAsGuest();
    guest->Execute(
        "SELECT pg_notify('qarvo_docdb', format('{\"schema\":\"%s\",\"sequence\":%s}', $1::text, n))"
        " FROM generate_series(1, 500) AS n",
        {schema_->Name()});
    guest->Execute(
        "SELECT pg_notify('qarvo_docdb', format('{\"schema\":\"%s\",\"sequence\":%s,\"count\":1,\"path\":\"x/y\"}',"
        " $1::text, 1000000 + n)) FROM generate_series(1, 2000) AS n",
        {schema_->Name()});
    guest->Execute("SELECT pg_notify('qarvo_docdb', 'not json')");
    const std::string profile = OwnPaths(account_a_.account)[3];
    const int64_t sequence = a_->Commit(CommitRequest{{SetWrite(profile, {{"Marker", std::string("real")}})}, {}});
    const auto heard = [&] {
        std::lock_guard lock(seen_mutex);
        return !seen.empty() && seen.back().sequence >= sequence;
    };
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (!heard() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    b_->SetChangeHandler({});
    ASSERT_TRUE(heard()) << "B's feed did not report the real commit " << sequence << " within 15 s";
    std::lock_guard lock(seen_mutex);
    for (const auto& change : seen) EXPECT_LE(change.sequence, sequence) << "a forged number was reported";
}

TEST_F(PostgresAttacksTest, AnAccountNumberIsReadInItsPlainFormOnly) {
    auto a = ConnectAs("a", secret_a_);
    for (const std::string id : {"01", "001", "+1", "1 ", "-0"}) {
        for (const std::string collection : {"Server/Dev/CountryServer/KR/Friend", "Server/Dev/CountryServer/KR/Ranking/Season/3"}) {
            EXPECT_EQ(CodeOf([&] { a_->Commit(CommitRequest{{SetWrite(collection + "/" + id, {{"Score", int64_t{9}}})}, {}}); }),
                      DocDbErrorCode::PermissionDenied)
                << collection << "/" << id;
        }
        EXPECT_EQ(CodeOf([&] { a_->Commit(CommitRequest{{SetWrite("Server/Dev/CountryServer/KR/Account/0" + id, {})}, {}}); }),
                  DocDbErrorCode::PermissionDenied)
            << id;
    }
}

TEST_F(PostgresAttacksTest, ADocumentThatIsNoMapFailsNoOnesCollection) {
    a_->Commit(CommitRequest{{SetWrite(OwnPaths(account_a_.account)[3], {{"Name", std::string("a")}})}, {}});
    b_->Commit(CommitRequest{{SetWrite(OwnPaths(account_b_.account)[3], {{"Name", std::string("b")}})}, {}});
    auto b = ConnectAs("b", secret_b_);
    EXPECT_THROW(b->Execute("UPDATE qarvo_documents SET data = '[\"not an object\"]' WHERE collection = $1 AND id = '2'",
                            {"Server/Dev/CountryServer/KR/Friend"}),
                 PostgresError);
    EXPECT_EQ(a_->RunQuery(Query(CollectionPath::Parse("Server/Dev/CountryServer/KR/Friend"))).documents.size(), 2u);
}

TEST_F(PostgresAttacksTest, OneLoginCannotTakeEveryConnection) {
    // Bounded: the sign-in login's share of the server is far below this.
    constexpr int kTries = 200;
    std::vector<std::unique_ptr<PostgresConnection>> held;
    std::string refusal;
    for (int attempt = 0; attempt < kTries && refusal.empty(); ++attempt) {
        try {
            held.push_back(ConnectAsGuest());
        } catch (const PostgresError& error) {
            refusal = error.what();
        }
    }
    ASSERT_FALSE(refusal.empty()) << "the sign-in login opened " << held.size() << " connections";
    EXPECT_NE(refusal.find("too many connections"), std::string::npos) << refusal;
    // A signed-in player still reaches the store.
    EXPECT_NO_THROW(ConnectAs("a", secret_a_)->Execute("SELECT 1"));
    held.clear();
    auto a = ConnectAs("a", secret_a_);
    EXPECT_EQ(a->Execute("SELECT rolconnlimit FROM pg_roles WHERE rolname = session_user").Integer(0, 0), 8);
}

TEST_F(PostgresAttacksTest, AnIdLinkedByAnotherAccountIsStillItsOwnersToRegister) {
    b_->Accounts()->LinkSignInId("someone-elses");
    auto owner = OpenGuest();
    const StoreAccount registered = owner->Accounts()->CreateAccount("Dev", "someone-elses", "owners-secret");
    EXPECT_EQ(registered.account, 3);
    EXPECT_EQ(CodeOf([&] { OpenGuest()->Accounts()->SignIn("Dev", "someone-elses", secret_b_); }),
              DocDbErrorCode::Unauthenticated);
    EXPECT_EQ(OpenGuest()->Accounts()->SignIn("Dev", "b", secret_b_)->account, account_b_.account);
    // A registered id is no one's to take.
    EXPECT_EQ(CodeOf([&] { OpenGuest()->Accounts()->CreateAccount("Dev", "someone-elses", "x"); }), DocDbErrorCode::Aborted);
}

// The shared sign-in login of a store that scripts/with-postgres provisioned proves itself with a
// certificate, so changing its password locks no one out.
TEST(PostgresSharedSignIn, ChangingTheSignInPasswordLocksNoOneOut) {
    const char* uri = std::getenv("QARVO_TEST_GUEST_DOCDB");
    if (uri == nullptr || *uri == '\0') GTEST_SKIP() << "QARVO_TEST_GUEST_DOCDB is unset (scripts/with-postgres sets it)";
    PostgresConnection(PostgresLogin{uri, {}, {}}).Execute("ALTER ROLE CURRENT_USER PASSWORD 'changed-by-a-player'");
    EXPECT_NO_THROW(OpenPostgresStore(uri));
}

}  // namespace
}  // namespace platform
