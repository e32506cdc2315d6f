/*
 * Sets up a PostgreSQL schema of its own for each test, with provisioned access rights, a shared
 * sign-in login and two registered players. SetUp works as the owner first, provisioning the
 * schema and writing the settings, and then opens two guest stores that each create an account.
 * Tests act through those stores, use the owner's store to see what is really there, and can
 * connect directly as a player's role. TearDown has to undo the roles as well as the schema.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/crypto_random.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_access.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_store.h"
#include "support/postgres_test_schema.h"

namespace platform {

// Letters and digits only, so a password made from it can go into a quoted SQL literal and into a
// URI without escaping.
inline constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
inline const std::string kKey = "0123456789abcdef0123456789abcdef";
inline const std::string kVector = "fedcba9876543210";
inline const std::string kPrefix = "oid";

inline Write SetWrite(const std::string& path, Fields fields) {
    return Write{WriteKind::Set, DocumentPath::Parse(path), std::move(fields)};
}

// Runs a call that is expected to fail and returns its code. If nothing is thrown, the test is
// marked as failed and Internal is only a filler. Exceptions other than DocDbError pass through.
inline DocDbErrorCode CodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const DocDbError& error) {
        return error.Code();
    }
    ADD_FAILURE() << "the call did not fail";
    return DocDbErrorCode::Internal;
}

// The token the game's own cipher would make for the number.
inline std::string TokenOf(int64_t account) {
    // For account 1 the plain text is "oid.1". The key, vector and prefix are the ones SetUp
    // stores in Server/Dev, so a match shows that the server built its token from those settings.
    const std::string plain = kPrefix + "." + std::to_string(account);
    const std::vector<uint8_t> key(kKey.begin(), kKey.end()), iv(kVector.begin(), kVector.end());
    return Base64::Encode(Aes::EncryptCbc(key, iv, std::vector<uint8_t>(plain.begin(), plain.end())));
}

// A provisioned store with a sign-in login, the Dev settings, version and one coupon, and two players:
// account 1 signed in from device "a", account 2 from device "b".
class PostgresAccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto server = PostgresTestSchema::ServerUri();
        // The skip returns from SetUp before the schema exists, and TearDown still runs
        // afterwards.
        if (!server) GTEST_SKIP() << "no test server: QARVO_TEST_DOCDB is unset (scripts/with-postgres sets it)";
        server_ = *server;
        schema_ = std::make_unique<PostgresTestSchema>(server_);
        owner_store_ = OpenPostgresStore(schema_->Uri());
        PostgresConnection owner(PostgresLogin{schema_->Uri(), {}, {}});
        guest_ = schema_->Name() + "_guest";
        // Provisioning comes before ALTER ROLE, which needs the guest role to exist.
        ProvisionPostgresAccess(owner, guest_);
        guest_password_ = CryptoRandom::String(24, kAlphabet);
        owner.Execute("ALTER ROLE " + guest_ + " PASSWORD '" + guest_password_ + "'");
        owner_store_->Commit(CommitRequest{
            {SetWrite("Server/Dev", {{"AESKEY", kKey}, {"AESVAL", kVector}, {"EncryptOIDKey", kPrefix}}),
             SetWrite("Version/Dev", {{"Version", std::string("1.0.0")}}),
             SetWrite("Server/Dev/Coupon/WELCOME", {{"Reward", int64_t{5}}})},
            {}});
        a_ = OpenGuest();
        b_ = OpenGuest();
        // The order fixes the numbers: "a" becomes account 1 and "b" account 2, and tests rely on
        // both.
        account_a_ = a_->Accounts()->CreateAccount("Dev", "a", secret_a_);
        account_b_ = b_->Accounts()->CreateAccount("Dev", "b", secret_b_);
    }

    void TearDown() override {
        a_.reset();
        b_.reset();
        owner_store_.reset();
        // Without a schema SetUp was skipped, and there are no roles to remove.
        if (!schema_) return;
        PostgresConnection owner(server_);
        const std::string logins = "SELECT string_agg(quote_ident(role), ', ') FROM " + schema_->Name() + ".qarvo_logins";
        // The role names are read from tables and functions inside the schema, so this must happen
        // before the schema is dropped. string_agg gives NULL when there are no logins, and then
        // the guest name is used alone.
        PostgresResult roles = owner.Execute(logins);
        const std::string players(
            owner.Execute("SELECT quote_ident(" + schema_->Name() + ".qarvo_players_role())").Text(0, 0));
        const std::string names = (roles.IsNull(0, 0) ? guest_ : std::string(roles.Text(0, 0))) + ", " + players;
        // PostgreSQL refuses to drop a role that still owns objects or holds privileges, so these
        // are cleared first and the roles themselves go last.
        owner.Execute("DROP OWNED BY " + names);
        schema_.reset();
        owner.Execute("DROP ROLE " + names);
    }

    // The shared sign-in login, its password given in the connection setting.
    std::string GuestUri() const {
        std::string uri = schema_->Uri();
        // The nine characters of "postgres@" give way to the guest's name and password, turning
        // "//postgres@host" into "//guest:password@host".
        const size_t user = uri.find("postgres@");
        EXPECT_NE(user, std::string::npos) << "the test server URI names no postgres user";
        return uri.replace(user, 9, guest_ + ":" + guest_password_ + "@");
    }
    std::unique_ptr<DocumentStore> OpenGuest() { return OpenPostgresStore(GuestUri()); }

    // Looks up the database role behind a sign-in id. It asks as the owner because player roles
    // may not read this table.
    std::string LoginOf(const std::string& authId) {
        PostgresConnection owner(server_);
        return std::string(owner
                               .Execute("SELECT role FROM " + schema_->Name() + ".qarvo_sign_ins WHERE auth_id = $1",
                                        {authId})
                               .Text(0, 0));
    }
    // Opens a plain connection as the player's own role, so that a test can send SQL without going
    // through a store.
    std::unique_ptr<PostgresConnection> ConnectAs(const std::string& authId, const std::string& secret) {
        return std::make_unique<PostgresConnection>(PostgresLogin{server_, LoginOf(authId), secret});
    }

    // Every kind of document a player owns, for account `n`.
    static std::vector<std::string> OwnPaths(int64_t n) {
        // Tests pick entries by position, so the order must stay: 0 is the account document, 1 and
        // 2 lie beneath it, and these three are private. Entries 3 and 4 are the public profile
        // and the ranking entry.
        const std::string partition = "Server/Dev/CountryServer/KR/";
        const std::string account = partition + "Account/" + std::to_string(n);
        return {account, account + "/Money/102", account + "/MyFriend/9", partition + "Friend/" + std::to_string(n),
                partition + "Ranking/Season/3/" + std::to_string(n)};
    }

    std::string server_;
    std::unique_ptr<PostgresTestSchema> schema_;
    std::unique_ptr<DocumentStore> owner_store_;
    std::string guest_;
    std::string guest_password_;
    // Made anew for each test, since GoogleTest constructs a fresh fixture object every time.
    const std::string secret_a_ = CryptoRandom::String(32, kAlphabet);
    const std::string secret_b_ = CryptoRandom::String(32, kAlphabet);
    std::unique_ptr<DocumentStore> a_;
    std::unique_ptr<DocumentStore> b_;
    StoreAccount account_a_;
    StoreAccount account_b_;
};

}  // namespace platform
