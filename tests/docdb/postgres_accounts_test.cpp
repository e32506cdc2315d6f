/*
 * Checks what a player's database role can and cannot do once access has been provisioned.
 * Accounts are created and signed in to through guest stores, then one player tries to read, write
 * or take over what belongs to another, both through the store and with plain SQL. The owner's
 * store serves as the witness, because it sees the documents whatever the player's rights are.
 * Further tests cover simultaneous registration, repeated provisioning, linked sign-in ids and
 * what a change notification gives away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_random.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_access.h"
#include "platform/docdb/postgres_change_notification.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/query.h"
#include "support/postgres_test_schema.h"
#include "support/wait_until.h"
#include "docdb/postgres_accounts_fixture.h"

namespace platform {
namespace {

TEST_F(PostgresAccountsTest, AccountNumbersAndTokensComeFromTheServer) {
    EXPECT_EQ(account_a_.account, 1);
    EXPECT_EQ(account_b_.account, 2);
    EXPECT_EQ(account_a_.token, TokenOf(1));
    EXPECT_EQ(account_b_.token, TokenOf(2));
    // The counter document is no longer what issues numbers, and a client cannot write it.
    EXPECT_EQ(CodeOf([&] { a_->Commit(CommitRequest{{SetWrite("Server/Dev/Counter/User", {{"OidAccount", int64_t{0}}})}, {}}); }),
              DocDbErrorCode::PermissionDenied);
    // A third installation continues the numbering at 3, after the two accounts made in SetUp.
    auto c = OpenGuest();
    EXPECT_EQ(c->Accounts()->CreateAccount("Dev", "c", "secret-c").account, 3);
    // A sign-in id that is already registered is refused as Aborted, while an environment with no
    // settings, such as "Nowhere", is an invalid argument.
    EXPECT_EQ(CodeOf([&] { OpenGuest()->Accounts()->CreateAccount("Dev", "a", "other"); }), DocDbErrorCode::Aborted);
    EXPECT_EQ(CodeOf([&] { OpenGuest()->Accounts()->CreateAccount("Nowhere", "d", "x"); }),
              DocDbErrorCode::InvalidArgument);
}

TEST_F(PostgresAccountsTest, InstallationsRegisteringAtOnceGetNumbersOfTheirOwn) {
    constexpr int kInstallations = 6;
    // Each thread writes only its own element and the vector is never resized, so no lock is
    // needed before the join.
    std::vector<int64_t> numbers(kInstallations, 0);
    std::vector<std::thread> threads;
    for (int index = 0; index < kInstallations; ++index) {
        threads.emplace_back([&, index] {
            // An exception that leaves a thread function ends the whole process, so it is turned
            // into a test failure here.
            try {
                numbers[index] = OpenGuest()->Accounts()->CreateAccount("Dev", "many-" + std::to_string(index), "s").account;
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::sort(numbers.begin(), numbers.end());
    // Which thread gets which number is open, hence the sort. The six numbers must then be exactly
    // 3 to 8, which rules out both duplicates and gaps.
    for (int index = 0; index < kInstallations; ++index) EXPECT_EQ(numbers[index], 3 + index);
}

TEST_F(PostgresAccountsTest, AnAccountWritesItsOwnDocumentsAndNoOneElses) {
    for (const auto& path : OwnPaths(account_a_.account)) {
        EXPECT_NO_THROW(a_->Commit(CommitRequest{{SetWrite(path, {{"Owner", std::string("a")}})}, {}})) << path;
        EXPECT_TRUE(a_->Get(DocumentPath::Parse(path)).document.has_value()) << path;
    }
    // B's documents have to exist, so that the attempts below to overwrite or delete them have
    // something to damage.
    for (const auto& path : OwnPaths(account_b_.account)) {
        b_->Commit(CommitRequest{{SetWrite(path, {{"Owner", std::string("b")}})}, {}});
    }
    // Adds to B's own documents its sign-in record and the shared settings, version and coupon,
    // none of which a player may write.
    const std::vector<std::string> others = [&] {
        auto paths = OwnPaths(account_b_.account);
        paths.push_back("Server/Dev/Auth/b");
        paths.push_back("Server/Dev");
        paths.push_back("Version/Dev");
        paths.push_back("Server/Dev/Coupon/WELCOME");
        return paths;
    }();
    for (const auto& path : others) {
        // Read through the owner's store, since A is not allowed to see some of these documents.
        const auto before = owner_store_->Get(DocumentPath::Parse(path)).document;
        for (WriteKind kind : {WriteKind::Set, WriteKind::Merge, WriteKind::Delete}) {
            Write write{kind, DocumentPath::Parse(path), kind == WriteKind::Delete ? Fields{} : Fields{{"Owner", std::string("a")}}};
            // Alongside a write of its own: the whole commit fails.
            CommitRequest request{{SetWrite(OwnPaths(account_a_.account)[0], {{"Owner", std::string("mixed")}}), write}, {}};
            EXPECT_EQ(CodeOf([&] { a_->Commit(request); }), DocDbErrorCode::PermissionDenied) << path;
        }
        const auto after = owner_store_->Get(DocumentPath::Parse(path)).document;
        ASSERT_EQ(before.has_value(), after.has_value()) << path;
        if (before) {
            EXPECT_EQ(before->fields, after->fields) << path;
        }
    }
    // Every refused commit also tried to set this document to "mixed". Finding "a" shows that the
    // permitted half was rolled back each time.
    EXPECT_EQ(a_->Get(DocumentPath::Parse(OwnPaths(account_a_.account)[0])).document->fields.at("Owner"),
              Value(std::string("a")));
}

TEST_F(PostgresAccountsTest, AnAccountReadsWhatIsPublicAndNothingPrivateOfAnother) {
    // Only B writes documents in this test, so an entry that turns up in the listings below was
    // not committed by A.
    for (const auto& path : OwnPaths(account_b_.account)) {
        b_->Commit(CommitRequest{{SetWrite(path, {{"Owner", std::string("b")}})}, {}});
    }
    const auto b_paths = OwnPaths(account_b_.account);
    // The account document, what hangs under it and the sign-in record are private.
    for (const std::string& path : {b_paths[0], b_paths[1], b_paths[2], std::string("Server/Dev/Auth/b")}) {
        // The two ways of reading fail differently: asking for a document by its path is refused,
        // while listing its collection succeeds and simply leaves out the rows A may not see.
        EXPECT_EQ(CodeOf([&] { a_->Get(DocumentPath::Parse(path)); }), DocDbErrorCode::PermissionDenied) << path;
        EXPECT_TRUE(a_->RunQuery(Query(DocumentPath::Parse(path).Parent())).documents.empty()) << path;
    }
    // Public profiles and ranking entries are read and listed by the partition.
    for (const std::string& path : {b_paths[3], b_paths[4]}) {
        EXPECT_TRUE(a_->Get(DocumentPath::Parse(path)).document.has_value()) << path;
        EXPECT_EQ(a_->RunQuery(Query(DocumentPath::Parse(path).Parent())).documents.size(), 1u) << path;
    }
    // Settings, version and coupons by id only.
    for (const char* path : {"Server/Dev", "Version/Dev", "Server/Dev/Coupon/WELCOME"}) {
        EXPECT_TRUE(a_->Get(DocumentPath::Parse(path)).document.has_value()) << path;
    }
    // The documents just read by id do not appear in a listing, so a player cannot discover coupon
    // codes by querying the collection.
    EXPECT_TRUE(a_->RunQuery(Query(CollectionPath::Parse("Server/Dev/Coupon"))).documents.empty());
    EXPECT_TRUE(a_->RunQuery(Query(CollectionPath::Parse("Server"))).documents.empty());
    // Another environment's settings are not the account's.
    EXPECT_EQ(CodeOf([&] { a_->Get(DocumentPath::Parse("Server/Live")); }), DocDbErrorCode::PermissionDenied);
}

TEST_F(PostgresAccountsTest, DirectStatementsOfAnAccountStayInsideItsRows) {
    b_->Commit(CommitRequest{{SetWrite(OwnPaths(account_b_.account)[1], {{"Amount", int64_t{100}}})}, {}});
    a_->Commit(CommitRequest{{SetWrite(OwnPaths(account_a_.account)[1], {{"Amount", int64_t{1}}})}, {}});
    // From here on A speaks SQL directly, so only the database's own rules stand between it and
    // the other rows.
    auto a = ConnectAs("a", secret_a_);
    const std::string b_money = "Server/Dev/CountryServer/KR/Account/2/Money";
    // Row level security hides rows without raising an error, so the count is 0 although B's
    // document is there.
    EXPECT_EQ(a->Execute("SELECT count(*) FROM qarvo_documents WHERE collection = $1", {b_money}).Integer(0, 0), 0);
    EXPECT_EQ(a->Execute("SELECT count(*) FROM qarvo_documents WHERE collection = 'Server'").Integer(0, 0), 0);
    // This statement succeeds but matches no row that A can see. The proof is B's Amount, which
    // must still be 100 at the end.
    a->Execute("UPDATE qarvo_documents SET data = '{\"Amount\": 0}' WHERE collection = $1", {b_money});
    a->Execute("DELETE FROM qarvo_documents WHERE collection LIKE 'Server/%'  AND collection NOT LIKE '%Account/1%'");
    // Unlike the statements above, these must raise an error. They try to insert into B's
    // collection or move A's own rows there, touch the commit counter and the account numbers,
    // read the login tables, change the schema, and switch to a stronger role.
    const char* refused[] = {
        "INSERT INTO qarvo_documents VALUES ('Server/Dev/CountryServer/KR/Account/2/Money', '101', '{}', 1)",
        "UPDATE qarvo_documents SET collection = 'Server/Dev/CountryServer/KR/Account/2/Money'",
        "UPDATE qarvo_commit_counter SET sequence = 0",
        "SELECT nextval('qarvo_account_number_dev')",
        "SELECT setval('qarvo_account_number_dev', 1)",
        "SELECT * FROM qarvo_logins",
        "SELECT * FROM qarvo_sign_ins",
        "CREATE TABLE qarvo_mine (x int)",
        "ALTER TABLE qarvo_documents DISABLE ROW LEVEL SECURITY",
        "SELECT set_config('role', 'postgres', false)",
    };
    for (const char* statement : refused) {
        EXPECT_THROW(a->Execute(statement), PostgresError) << statement;
    }
    // Entry 1 of OwnPaths ends in Money/102, which is the document checked here.
    EXPECT_EQ(owner_store_->Get(DocumentPath::Parse(b_money + "/102")).document->fields.at("Amount"),
              Value(int64_t{100}));
    EXPECT_TRUE(owner_store_->Get(DocumentPath::Parse("Server/Dev")).document.has_value());
}

TEST_F(PostgresAccountsTest, KnowingAnotherPlayersSignInIdIsNotEnough) {
    auto thief = OpenGuest();
    // The id "a" is registered, so a wrong secret is reported as Unauthenticated. An unknown id,
    // further down, gives an empty result and no error.
    EXPECT_EQ(CodeOf([&] { thief->Accounts()->SignIn("Dev", "a", "guessed"); }), DocDbErrorCode::Unauthenticated);
    // The same guess must also fail as the password of A's database role, when the store is
    // bypassed.
    EXPECT_THROW(PostgresConnection(PostgresLogin{server_, LoginOf("a"), std::string("guessed")}), PostgresError);
    // Still the sign-in login: no account's documents.
    EXPECT_EQ(CodeOf([&] { thief->Get(DocumentPath::Parse(OwnPaths(1)[0])); }), DocDbErrorCode::PermissionDenied);
    EXPECT_EQ(CodeOf([&] { thief->Commit(CommitRequest{{SetWrite(OwnPaths(1)[0], {})}, {}}); }),
              DocDbErrorCode::PermissionDenied);
    EXPECT_FALSE(thief->Accounts()->SignIn("Dev", "nobody", "x").has_value());

    // The installation that registered the id signs in again with its secret.
    auto again = OpenGuest();
    // The right secret from a new connection leads back to account 1 with the same token, and no
    // new account is made.
    auto signed_in = again->Accounts()->SignIn("Dev", "a", secret_a_);
    ASSERT_TRUE(signed_in.has_value());
    EXPECT_EQ(signed_in->account, 1);
    EXPECT_EQ(signed_in->token, TokenOf(1));
}

TEST_F(PostgresAccountsTest, ProvisioningAgainKeepsAccountsAndDocuments) {
    const std::string path = OwnPaths(account_a_.account)[1];
    a_->Commit(CommitRequest{{SetWrite(path, {{"Amount", int64_t{3}}})}, {}});
    PostgresConnection owner(PostgresLogin{schema_->Uri(), {}, {}});
    // Runs on a schema that already holds accounts and documents. The guest's password must
    // survive too, because OpenGuest still logs in with the one from SetUp.
    ProvisionPostgresAccess(owner, guest_);
    auto again = OpenGuest();
    ASSERT_TRUE(again->Accounts()->SignIn("Dev", "a", secret_a_).has_value());
    EXPECT_EQ(again->Get(DocumentPath::Parse(path)).document->fields.at("Amount"), Value(int64_t{3}));
    // The number after 1 and 2 is still 3, so provisioning again does not restart the count.
    EXPECT_EQ(OpenGuest()->Accounts()->CreateAccount("Dev", "c", "secret-c").account, 3);
    // The sign-in role's name is checked as well, and one with spaces and capitals is refused.
    EXPECT_EQ(CodeOf([&] { ProvisionPostgresAccess(owner, "Not A Name"); }), DocDbErrorCode::InvalidArgument);
}

TEST_F(PostgresAccountsTest, ALinkedSignInIdLeadsToTheSameAccount) {
    a_->Accounts()->LinkSignInId("platform-a");
    // Linking the same id to the same account a second time is accepted without an error.
    a_->Accounts()->LinkSignInId("platform-a");
    // Once linked, the sign-in record under that id counts as A's own and A may write it.
    EXPECT_NO_THROW(a_->Commit(CommitRequest{{SetWrite("Server/Dev/Auth/platform-a", {{"AuthId", std::string("platform-a")}})}, {}}));
    auto other_device = OpenGuest();
    // The linked id opens with the secret A registered with; it has none of its own.
    auto signed_in = other_device->Accounts()->SignIn("Dev", "platform-a", secret_a_);
    ASSERT_TRUE(signed_in.has_value());
    EXPECT_EQ(signed_in->account, 1);
    // An id linked to one account cannot be claimed by another, and a guest that has not signed in
    // has no account to link to.
    EXPECT_EQ(CodeOf([&] { b_->Accounts()->LinkSignInId("platform-a"); }), DocDbErrorCode::Aborted);
    EXPECT_EQ(CodeOf([&] { OpenGuest()->Accounts()->LinkSignInId("x"); }), DocDbErrorCode::PermissionDenied);
}

TEST_F(PostgresAccountsTest, NotificationsCarryACommitNumberOnlyAndListenersReadWithTheirOwnRights) {
    PostgresConnection watcher(server_);
    // PostgreSQL delivers only what is sent after LISTEN, so the watcher has to subscribe before A
    // commits.
    watcher.Execute("LISTEN qarvo_docdb");
    std::vector<StoreChange> seen;
    std::mutex seen_mutex;
    // The handler and the test body share the list of changes, so both take the mutex before
    // touching it.
    b_->SetChangeHandler([&](const StoreChange& change) {
        std::lock_guard lock(seen_mutex);
        seen.push_back(change);
    });
    const std::string a_money = OwnPaths(account_a_.account)[1];
    const std::string a_friend = OwnPaths(account_a_.account)[3];
    // One commit holds a private and a public document. It must lead to a single notification, and
    // B may later read just one of the two.
    const int64_t sequence = a_->Commit(CommitRequest{{SetWrite(a_money, {{"Marker", std::string("private-balance")}}),
                                                       SetWrite(a_friend, {{"Marker", std::string("public-profile")}})},
                                                      {}});
    std::vector<PostgresNotification> received;
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    EXPECT_TRUE(test_support::WaitUntil(
        [&] {
            // Tests beside this one notify on the same channel, for stores of their own.
            for (auto& notification : watcher.TakeNotifications()) {
                // Decoding with this schema's name gives nothing for payloads that belong to other
                // stores, which filters them out.
                if (DecodeChangeNotification(schema_->Name(), notification.payload)) received.push_back(std::move(notification));
            }
            return !received.empty();
        },
        "the notification of A's commit", pause));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(DecodeChangeNotification(schema_->Name(), received[0].payload)->sequence, sequence);
    // The channel can be heard by other logins, so neither field names, values nor parts of a path
    // may appear in the payload.
    for (const char* secret : {"Marker", "private-balance", "Server/", "Account", "Friend"}) {
        EXPECT_EQ(received[0].payload.find(secret), std::string::npos) << received[0].payload;
    }

    // B hears of the commit and reads again what it may see.
    const auto heard = [&] {
        std::lock_guard lock(seen_mutex);
        // A report counts once its sequence has reached A's commit, so a later number is accepted
        // too.
        return std::any_of(seen.begin(), seen.end(), [&](const StoreChange& change) { return change.sequence >= sequence; });
    };
    EXPECT_TRUE(test_support::WaitUntil(heard, "B's report of A's commit", pause));
    // The handler refers to local variables, while b_ lives on until TearDown. It is removed here
    // so that no change is reported into variables that are gone.
    b_->SetChangeHandler({});
    ASSERT_TRUE(heard());
    EXPECT_EQ(b_->Get(DocumentPath::Parse(a_friend)).document->fields.at("Marker"), Value(std::string("public-profile")));
    EXPECT_EQ(CodeOf([&] { b_->Get(DocumentPath::Parse(a_money)); }), DocDbErrorCode::PermissionDenied);
}

}  // namespace
}  // namespace platform
