/*
 * Runs sign-in against a provisioned Postgres server: an id registers, signs in again with the
 * same secret file, and is refused to an installation with another one. Install builds a new
 * pipeline and ServerSignIn over the same server each time, and the rights won by signing in show
 * in what that pipeline's client may read. The whole suite, its embedded-store test included, is
 * skipped when no server URI is set.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "cloud/commit_pipeline.h"
#include "cloud/server_sign_in.h"
#include "cloud/store_provisioning.h"
#include "cloud/tabulon_paths.h"
#include "cloud_fixture.h"
#include "platform/async/main_thread.h"
#include "platform/crypto/crypto_random.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/sqlite_store.h"
#include "support/temporary_folder.h"

namespace cloud_test {
namespace {

using QARVO::Server::IssuedAccount;
using QARVO::Server::ServerSignIn;

// The public schema of the test database as scripts/with-postgres provisions it for many players,
// reached through its sign-in login (password from the password file).
std::optional<std::string> SharedServer() {
    const char* uri = std::getenv("QARVO_TEST_GUEST_DOCDB");
    // A variable that is set but empty counts as no server, the same as an unset one.
    if (uri == nullptr || *uri == '\0') return std::nullopt;
    return std::string(uri);
}

// A sign-in id no other test run uses: the shared schema outlives each test.
std::string FreshAuthId() {
    // Sixteen characters from an alphabet of 36 give about 8 x 10^24 ids, so a clash with an
    // earlier run's leftovers is not a practical concern.
    return "device-" + platform::CryptoRandom::String(16, "abcdefghijklmnopqrstuvwxyz0123456789");
}

class ServerSignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the skip because TearDown drains the main thread even for a skipped test.
        platform::MainThread::BindToCurrentThread();
        server_ = SharedServer();
        // Skipping in SetUp keeps the test body from running, which is why Install may dereference
        // server_ without a check.
        if (!server_) GTEST_SKIP() << "no provisioned test server (scripts/with-postgres run from a build folder)";
    }
    // Runs the work still queued while the fixture's members exist, since they are destroyed only
    // after TearDown.
    void TearDown() override { platform::MainThread::Drain(); }

    // One installation: its own pipeline on the shared store and its own secret file.
    struct Installation {
        std::shared_ptr<CommitPipeline> pipeline;
        ServerSignIn signIn;
    };
    // The secret's file name decides who is playing: the same name again is a later run of one
    // installation, a new name is another device.
    Installation Install(const std::string& secretName) {
        auto pipeline = std::make_shared<CommitPipeline>(platform::OpenPostgresStore(*server_));
        return {pipeline, ServerSignIn(pipeline, folder_.Path() / secretName)};
    }

    std::optional<std::string> server_;
    // GoogleTest builds a new fixture for each test, so no secret file carries over from one test
    // to the next.
    test_support::TemporaryFolder folder_;
};

TEST_F(ServerSignInTest, AFirstRunRegistersAndALaterRunSignsInWithTheSameSecret) {
    const std::string authId = FreshAuthId();
    auto first = Install("phone");
    ASSERT_TRUE(first.signIn.IsEnforced());
    // An id nobody has registered gives an empty answer, not an error. That is what tells a first
    // run to create the account.
    EXPECT_FALSE(Await(first.signIn.SignIn(ServerType::Dev, authId)).has_value());
    const IssuedAccount issued = Await(first.signIn.CreateAccount(ServerType::Dev, authId));
    EXPECT_GT(issued.OidAccount, 0);
    EXPECT_FALSE(issued.AuthOidAccount.empty());

    struct stat status {};
    ASSERT_EQ(::stat((folder_.Path() / "phone").c_str(), &status), 0);
    // The mask strips the file type bits and leaves the permissions. 0600 lets only the file's
    // owner read and write the secret.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The new account writes its sign-in record and its account document.
    auto& client = first.pipeline->Client();
    const auto record = QARVO::Server::TabulonPaths::AuthCollection(ServerType::Dev).Document(authId);
    Await(client.Set(record, {{"AuthId", authId}, {"AuthOidAccount", issued.AuthOidAccount}}));
    const auto account = QARVO::Server::TabulonPaths::AccountDocument(ServerType::Dev, "KR", issued.OidAccount);
    Await(client.Set(account, {{"NickName", std::string("first")}}));

    // Nothing in memory is handed over from the first installation. The secret file is the only
    // thing the two share on this side.
    auto later = Install("phone");
    const auto again = Await(later.signIn.SignIn(ServerType::Dev, authId));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->OidAccount, issued.OidAccount);
    EXPECT_EQ(again->AuthOidAccount, issued.AuthOidAccount);
    // Read through the later pipeline, because this shows that its own connection gained access to
    // the account.
    EXPECT_TRUE(Await(later.pipeline->Client().Get(account)).has_value());
}

TEST_F(ServerSignInTest, AnotherInstallationWithTheSameIdIsRefused) {
    const std::string authId = FreshAuthId();
    auto owner = Install("owner");
    const IssuedAccount issued = Await(owner.signIn.CreateAccount(ServerType::Dev, authId));
    const auto account = QARVO::Server::TabulonPaths::AccountDocument(ServerType::Dev, "KR", issued.OidAccount);
    Await(owner.pipeline->Client().Set(account, {{"NickName", std::string("owner")}}));

    auto thief = Install("thief");
    // A registered id with the wrong secret fails with an error, unlike the empty answer for an
    // unknown id, so a caller can't mistake it for a first run.
    EXPECT_EQ(FailureOf<platform::DocDbError>(thief.signIn.SignIn(ServerType::Dev, authId)).Code(),
              platform::DocDbErrorCode::Unauthenticated);
    // Registering the id again must fail too, or a second device could take over the account by
    // creating it anew.
    EXPECT_EQ(FailureOf<platform::DocDbError>(thief.signIn.CreateAccount(ServerType::Dev, authId)).Code(),
              platform::DocDbErrorCode::Aborted);
    // The document exists, since the owner wrote it above. The refusal therefore comes from
    // missing rights and not from a missing document.
    EXPECT_EQ(FailureOf<platform::DocDbError>(thief.pipeline->Client().Get(account)).Code(),
              platform::DocDbErrorCode::PermissionDenied);
}

TEST_F(ServerSignInTest, TheEmbeddedStoreKeepsItsOwnRecords) {
    auto pipeline = std::make_shared<CommitPipeline>(platform::OpenSqliteStore(folder_.Path() / "qarvo.db"));
    ServerSignIn signIn(pipeline, folder_.Path() / "secret");
    // Callers need to ask IsEnforced first: on a store that doesn't enforce sign-in, SignIn fails
    // with FailedPrecondition whatever the id.
    EXPECT_FALSE(signIn.IsEnforced());
    EXPECT_EQ(FailureOf<platform::DocDbError>(signIn.SignIn(ServerType::Dev, "a")).Code(),
              platform::DocDbErrorCode::FailedPrecondition);
}

}  // namespace
}  // namespace cloud_test
