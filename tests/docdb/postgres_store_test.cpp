#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_store.h"
#include "support/postgres_test_schema.h"
#include "store_conformance.h"

namespace platform {
namespace {

// What only the server store does: the tests of behaviour both stores share are in the conformance suite.
class PostgresStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::BindToCurrentThread();
        auto server = PostgresTestSchema::ServerUri();
        if (!server) GTEST_SKIP() << "no test server: QARVO_TEST_DOCDB is unset (scripts/with-postgres sets it)";
        schema_ = std::make_unique<PostgresTestSchema>(*server);
        admin_ = std::make_unique<PostgresConnection>(*server);
    }

    void TearDown() override { MainThread::Drain(); }

    std::shared_ptr<DocumentStore> Open() { return OpenPostgresStore(schema_->Uri()); }
    std::string Table(const std::string& name) const { return schema_->Name() + "." + name; }

    // Ends every connection of this test's stores, waiting until each is gone.
    void TerminateStoreConnections() {
        admin_->Execute("SELECT pg_terminate_backend(pid, 20000) FROM pg_stat_activity WHERE application_name = $1",
                        {schema_->Name()});
    }

    // Whether one of this test's stores is blocked on a server lock (waiting at most the test limit).
    bool StoreWaitsForALock() {
        constexpr const char* kWaitingForLock =
            "SELECT 1 FROM pg_stat_activity WHERE application_name = $1 AND wait_event_type = 'Lock'";
        return MainThread::DrainUntil([&] { return admin_->Execute(kWaitingForLock, {schema_->Name()}).Rows() > 0; },
                                      kWaitLimit);
    }

    std::unique_ptr<PostgresTestSchema> schema_;
    std::unique_ptr<PostgresConnection> admin_;
    const DocumentPath player_ = DocumentPath::Parse("Server/Dev/Players/p1");
};

std::string FailureMessage(const Task<void>& task) {
    MainThread::DrainUntil([&] { return task.IsCompleted(); }, kWaitLimit);
    try {
        task.Result();
    } catch (const DocDbError& error) {
        return error.what();
    }
    return "the task did not fail with a DocDbError";
}

// JSONB keeps numbers as decimals; every one of these must come back as the same type and value.
TEST_F(PostgresStoreTest, NumbersKeepTheirTypeAndValueThroughJsonb) {
    const Fields numbers{
        {"WholeDouble", 1e16},
        {"HugeDouble", 1e300},
        {"LargestDouble", std::numeric_limits<double>::max()},
        {"TinyDouble", 5e-324},
        {"NegativeFraction", -2.5e-7},
        {"ShortestDigits", 0.30000000000000004},
        {"LargestInteger", std::numeric_limits<int64_t>::max()},
        {"SmallestInteger", std::numeric_limits<int64_t>::min()},
    };
    DocDbClient client(Open());
    Await(client.Set(player_, numbers));

    DocDbClient fresh(Open());
    const auto document = Await(fresh.Get(player_));
    ASSERT_TRUE(document);
    for (const auto& [name, value] : numbers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(document->fields.at(name).Type(), value.Type());
        EXPECT_EQ(document->fields.at(name), value);
    }
}

Task<void> Increment(DocDbClient& client, const DocumentPath& counter) {
    return client.RunTransaction([counter](Transaction& transaction) -> Task<void> {
        const auto document = co_await transaction.Get(counter);
        transaction.Set(counter, {{"Count", (document ? document->fields.at("Count").AsInteger() : 0) + 1}});
    });
}

// Each client has a connection of its own, so their transactions race on the server itself.
TEST_F(PostgresStoreTest, RacingTransactionsOfTwoClientsNeverLoseAnIncrement) {
    DocDbClient first(Open());
    DocDbClient second(Open());
    std::vector<Task<void>> increments;
    for (int round = 0; round < 20; ++round) {
        increments.push_back(Increment(first, player_));
        increments.push_back(Increment(second, player_));
    }
    ASSERT_TRUE(DrainUntil([&] {
        return std::all_of(increments.begin(), increments.end(), [](const auto& task) { return task.IsCompleted(); });
    }));

    int64_t committed = 0;
    for (const auto& increment : increments) {
        if (increment.IsCompletedSuccessfully()) {
            ++committed;
        } else {
            EXPECT_EQ(FailureCode(increment), DocDbErrorCode::Aborted);
        }
    }
    EXPECT_GT(committed, 0);
    EXPECT_EQ(Await(first.Get(player_))->fields.at("Count").AsInteger(), committed);
}

TEST_F(PostgresStoreTest, TextHoldingNulIsRefusedAndTheBatchLeavesNothing) {
    DocDbClient client(Open());
    const auto other = DocumentPath::Parse("Server/Dev/Players/p2");
    auto batch = client.Batch();
    batch.Set(other, {{"Nickname", "fine"}}).Set(player_, {{"Nickname", std::string("a\0b", 3)}});

    const auto commit = batch.Commit();
    EXPECT_EQ(FailureCode(commit), DocDbErrorCode::InvalidArgument);
    EXPECT_NE(FailureMessage(commit).find("U+0000"), std::string::npos);
    EXPECT_EQ(Await(client.Get(other)), std::nullopt);
    EXPECT_EQ(Await(client.Get(player_)), std::nullopt);
}

TEST_F(PostgresStoreTest, StoreWrittenByANewerProgramIsRefused) {
    Open().reset();
    admin_->Execute("UPDATE " + Table("qarvo_docdb_schema") + " SET version = version + 1");
    try {
        Open();
        FAIL() << "a newer schema was accepted";
    } catch (const DocDbError& error) {
        EXPECT_EQ(error.Code(), DocDbErrorCode::DataLoss);
    }
}

struct UnusableConnection {
    const char* name;
    std::string uri;
    DocDbErrorCode code;
};

TEST_F(PostgresStoreTest, UnusableConnectionsAreRefusedWithoutRepeatingTheirPassword) {
    const std::string server = *PostgresTestSchema::ServerUri();
    const UnusableConnection cases[] = {
        {"nothing listens", "postgresql://qarvo:s3cret-word@127.0.0.1:1/qarvo_test", DocDbErrorCode::Unavailable},
        {"no such schema",
         server + (server.find('?') == std::string::npos ? "?" : "&") +
             "password=s3cret-word&options=-csearch_path%3Dno_such_schema",
         DocDbErrorCode::FailedPrecondition},
        {"no key", "host=127.0.0.1 user=qarvo s3cret-word", DocDbErrorCode::InvalidArgument},
        {"bad escape", "postgresql://qarvo:s3cret-word%zz@127.0.0.1/qarvo_test", DocDbErrorCode::InvalidArgument},
        {"bad port", "postgresql://qarvo:s3cret-word@127.0.0.1:port/qarvo_test", DocDbErrorCode::Unavailable},
        {"bad option", "host=127.0.0.1 password=s3cret-word sslmode=s3cret-word", DocDbErrorCode::Unavailable},
    };
    for (const auto& unusable : cases) {
        SCOPED_TRACE(unusable.name);
        try {
            OpenPostgresStore(unusable.uri);
            ADD_FAILURE() << "the store opened";
        } catch (const DocDbError& error) {
            EXPECT_EQ(error.Code(), unusable.code);
            EXPECT_EQ(std::string(error.what()).find("s3cret-word"), std::string::npos) << error.what();
        }
    }
}

TEST_F(PostgresStoreTest, LostConnectionFailsThePendingCommitAndTheNextCallConnectsAgain) {
    DocDbClient client(Open());
    Await(client.Set(player_, {{"Level", 1}}));
    // Holding the commit counter makes the next commit wait on the server, where the link then breaks.
    admin_->Execute("BEGIN");
    admin_->Execute("SELECT sequence FROM " + Table("qarvo_commit_counter") + " FOR UPDATE");
    const auto pending = client.Set(player_, {{"Level", 2}});
    ASSERT_TRUE(StoreWaitsForALock());

    TerminateStoreConnections();
    EXPECT_EQ(FailureCode(pending), DocDbErrorCode::Unavailable);
    EXPECT_NE(FailureMessage(pending).find("Lost the connection"), std::string::npos) << FailureMessage(pending);
    admin_->Execute("ROLLBACK");

    EXPECT_EQ(Await(client.Get(player_))->fields, (Fields{{"Level", 1}}));
}

TEST_F(PostgresStoreTest, ConnectionEndedWhileIdleIsReplacedByTheNextCall) {
    DocDbClient client(Open());
    Await(client.Set(player_, {{"Level", 1}}));
    TerminateStoreConnections();

    Await(client.Set(player_, {{"Level", 2}}));
    EXPECT_EQ(Await(client.Get(player_))->fields, (Fields{{"Level", 2}}));
}

TEST_F(PostgresStoreTest, ListenersCarryOnAfterTheirConnectionComesBack) {
    DocDbClient client(Open());
    std::vector<int64_t> levels;
    auto registration = client.Listen(player_, [&](const std::optional<Document>& document) {
        levels.push_back(document ? document->fields.at("Level").AsInteger() : -1);
    });
    ASSERT_TRUE(DrainUntil([&] { return levels.size() == 1; }));

    TerminateStoreConnections();
    DocDbClient other(Open());
    Await(other.Set(player_, {{"Level", 7}}));

    EXPECT_TRUE(DrainUntil([&] { return !levels.empty() && levels.back() == 7; }));
    registration.Remove();
}

}  // namespace
}  // namespace platform
