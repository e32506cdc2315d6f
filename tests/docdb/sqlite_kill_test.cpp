#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/docdb/query.h"
#include "platform/docdb/sqlite_store.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

constexpr int kDocumentsPerBatch = 3;
constexpr int kAcknowledgedBeforeKill = 40;
const CollectionPath kRows({"Rows"});

// The child: commits batch after batch until it is killed, and reports each commit that returned by
// writing one byte to `acknowledgements`. It uses only the store, never threads of the parent.
[[noreturn]] void CommitForever(const std::filesystem::path& file, int acknowledgements) {
    auto store = OpenSqliteStore(file);
    for (int64_t batch = 0;; ++batch) {
        CommitRequest request;
        for (int i = 0; i < kDocumentsPerBatch; ++i) {
            const auto id = std::to_string(batch) + "-" + std::to_string(i);
            request.writes.push_back(Write{WriteKind::Set, kRows.Document(id), {{"Batch", batch}, {"Padding", std::string(512, 'x')}}});
        }
        store->Commit(request);
        const char done = 1;
        if (write(acknowledgements, &done, 1) != 1) _exit(1);
    }
}

// Waits for `count` acknowledgements and returns how many arrived in all, counting the ones read along.
int WaitForAcknowledgements(int acknowledgements, int count) {
    int received = 0;
    char buffer[64];
    while (received < count) {
        const ssize_t read_now = read(acknowledgements, buffer, sizeof buffer);
        if (read_now <= 0) break;
        received += static_cast<int>(read_now);
    }
    return received;
}

TEST(SqliteKill, KilledWriterLeavesWholeBatchesAsAPrefix) {
    test_support::TemporaryFolder folder;
    const auto file = folder.Path() / "qarvo.db";
    OpenSqliteStore(file);
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipe_ends[0]);
        CommitForever(file, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    const int acknowledged = WaitForAcknowledgements(pipe_ends[0], kAcknowledgedBeforeKill);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipe_ends[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(acknowledged, kAcknowledgedBeforeKill);

    std::map<int64_t, int> documents_by_batch;
    for (const auto& document : OpenSqliteStore(file)->RunQuery(Query(kRows)).documents) {
        ++documents_by_batch[document.fields.at("Batch").AsInteger()];
    }
    ASSERT_GE(documents_by_batch.size(), static_cast<size_t>(acknowledged));
    int64_t expected_batch = 0;
    for (const auto& [batch, count] : documents_by_batch) {
        EXPECT_EQ(batch, expected_batch++) << "batches form a prefix";
        EXPECT_EQ(count, kDocumentsPerBatch) << "batch " << batch << " is whole";
    }
}

}  // namespace
}  // namespace platform
