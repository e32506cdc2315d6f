#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/docdb/postgres_store.h"
#include "postgres_test_schema.h"
#include "store_conformance.h"

extern char** environ;

namespace platform {
namespace {

// Set in the child's environment: the schema of the parent's store, which the child writes to.
constexpr const char* kChildSchemaVariable = "QARVO_TEST_DOCDB_CHILD_SCHEMA";

const CollectionPath kPlayers = CollectionPath::Parse("Server/Dev/Players");

// One small document whose values must arrive exactly, and one too large to travel inside a notification.
const Fields kTyped{{"Level", 12},
                    {"Ratio", 1e16},
                    {"When", Timestamp{1714568709123456}},
                    {"Name", "유저 \"quoted\""},
                    {"Blob", Bytes{0, 255}},
                    {"Stats", ValueMap{{"Deep", ValueArray{1.5}}}}};
const Fields kLarge{{"Story", std::string(20000, 'x')}};

void CommitFromChild(const std::string& server, const std::string& schema_name) {
    PostgresTestSchema schema(server, schema_name);
    DocDbClient client(OpenPostgresStore(schema.Uri()));
    auto batch = client.Batch();
    batch.Set(kPlayers.Document("typed"), kTyped).Set(kPlayers.Document("large"), kLarge);
    Await(batch.Commit());
}

// Runs this same test in a new process of this test program, which then takes the child's part.
pid_t SpawnChild(const std::string& schema_name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments{program.data(), filter.data(), nullptr};

    std::string marker = std::string(kChildSchemaVariable) + "=" + schema_name;
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, kChildSchemaVariable, std::strlen(kChildSchemaVariable)) != 0)
            environment.push_back(*entry);
    }
    environment.push_back(marker.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t quiet_output;
    posix_spawn_file_actions_init(&quiet_output);
    posix_spawn_file_actions_addopen(&quiet_output, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int error =
        posix_spawn(&child, program.c_str(), &quiet_output, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&quiet_output);
    if (error != 0) ADD_FAILURE() << "could not start the child process: " << std::strerror(error);
    return error == 0 ? child : -1;
}

TEST(PostgresCrossProcess, QueryListenerSeesABatchCommittedByAnotherProcess) {
    auto server = PostgresTestSchema::ServerUri();
    if (!server) GTEST_SKIP() << "no test server: QARVO_TEST_DOCDB is unset (scripts/with-postgres sets it)";
    MainThread::BindToCurrentThread();
    if (const char* parent_schema = std::getenv(kChildSchemaVariable)) {
        CommitFromChild(*server, parent_schema);
        return;
    }

    PostgresTestSchema schema(*server);
    DocDbClient client(OpenPostgresStore(schema.Uri()));
    std::vector<std::vector<Document>> results;
    auto registration =
        client.Listen(Query(kPlayers), [&](const std::vector<Document>& documents) { results.push_back(documents); });
    ASSERT_TRUE(DrainUntil([&] { return results.size() == 1; }));

    const pid_t child = SpawnChild(schema.Name());
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process failed to commit";

    ASSERT_TRUE(DrainUntil([&] { return results.size() == 2; }));
    MainThread::Drain();
    ASSERT_EQ(results.size(), 2u) << "the batch arrived in more than one delivery";
    ASSERT_EQ(results[1].size(), 2u);
    EXPECT_EQ(results[1][0].Id(), "large");
    EXPECT_EQ(results[1][0].fields, kLarge);
    EXPECT_EQ(results[1][1].Id(), "typed");
    EXPECT_EQ(results[1][1].fields, kTyped);
    registration.Remove();
}

}  // namespace
}  // namespace platform
