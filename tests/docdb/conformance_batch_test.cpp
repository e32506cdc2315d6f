/*
 * Checks write batches against the store under test: the order of their writes, all-or-nothing
 * commits, runs of several batches, and single use. A batch only queues writes, and nothing can be
 * read back until Commit has completed. Most tests therefore queue, commit, and then read the
 * documents to see what was applied.
 */
#include "store_conformance.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace platform {
namespace {

TEST_P(StoreConformance, BatchCommitsEveryWriteInQueuedOrder) {
    const auto gold = players_.Document("p1").Collection("Money").Document("Gold");
    const auto jewel = players_.Document("p1").Collection("Money").Document("Jewel");
    const auto old = players_.Document("p1").Collection("Money").Document("Old");
    Await(Client().Set(old, {{"Amount", 1}}));
    Await(Client().Set(jewel, {{"Amount", 1}, {"Kept", true}}));

    auto batch = Client().Batch();
    // Each write sees the ones queued before it. Gold goes from 1 to 2 and then gains Bonus; its
    // Update can succeed only because the Sets in this same batch created the document. The merge
    // changes Jewel's Amount and leaves Kept alone.
    batch.Set(gold, {{"Amount", 1}})
        .Set(gold, {{"Amount", 2}})
        .Set(jewel, {{"Amount", 3000}}, Merge{})
        .Update(gold, {{"Bonus", 5}})
        .Delete(old);
    Await(batch.Commit());

    EXPECT_EQ(Await(Client().Get(gold))->fields, (Fields{{"Amount", 2}, {"Bonus", 5}}));
    EXPECT_EQ(Await(Client().Get(jewel))->fields, (Fields{{"Amount", 3000}, {"Kept", true}}));
    EXPECT_EQ(Await(Client().Get(old)), std::nullopt);
}

TEST_P(StoreConformance, BatchWhoseLastWriteFailsLeavesNothing) {
    const auto kept = players_.Document("kept");
    Await(Client().Set(kept, {{"Level", 1}}));

    auto batch = Client().Batch();
    // The failing Update comes last, so a store that applied writes one at a time would already
    // have created new and deleted kept.
    batch.Set(players_.Document("new"), {{"Level", 1}})
        .Set(kept, {{"Level", 99}})
        .Delete(kept)
        .Update(players_.Document("absent"), {{"Level", 2}});
    EXPECT_EQ(FailureCode(batch.Commit()), DocDbErrorCode::NotFound);

    EXPECT_EQ(Await(Client().Get(players_.Document("new"))), std::nullopt);
    EXPECT_EQ(Await(Client().Get(kept))->fields, (Fields{{"Level", 1}}));
}

TEST_P(StoreConformance, BatchWritesKeepTheFieldsTheyWereQueuedWith) {
    const auto path = players_.Document("p1");
    Fields record{{"Level", 1}};
    auto batch = Client().Batch();
    batch.Set(path, record);
    // Changing the caller's map after queueing must not reach the batch, which commits Level 1.
    record["Level"] = 2;
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
    Await(batch.Commit());
    EXPECT_EQ(Await(Client().Get(path))->fields, (Fields{{"Level", 1}}));
}

// A run of batches applies them as their commits one after another would, and stops at the first
// that fails: each earlier batch has its own sequence, the failed one and the later ones leave nothing.
TEST_P(StoreConformance, RunOfBatchesCommitsInOrderAndStopsAtTheFirstFailure) {
    const auto gold = players_.Document("p1").Collection("Money").Document("Gold");
    const auto absent = players_.Document("absent");
    std::vector<StoreChange> reported;
    std::mutex reportedMutex;
    // The handler may run on another thread than the test, hence the mutex around the list.
    Store().SetChangeHandler([&](const StoreChange& change) {
        std::lock_guard lock(reportedMutex);
        reported.push_back(change);
    });
    std::vector<WriteBatch> batches;
    for (int64_t amount : {1, 2, 3}) {
        batches.push_back(Client().Batch());
        batches.back().Set(gold, {{"Amount", amount}});
    }
    batches.push_back(Client().Batch());
    // The valid Set shares a batch with the failing Update, so it must leave nothing either.
    batches.back().Set(players_.Document("with-the-failure"), {{"Level", 1}}).Update(absent, {{"Level", 2}});
    batches.push_back(Client().Batch());
    batches.back().Set(gold, {{"Amount", 5}});
    const CommitRun run = Await(Client().CommitInOrder(std::move(batches)));
    // The handler refers to locals of this test, so it is taken off before they go out of scope.
    Store().SetChangeHandler({});

    ASSERT_EQ(run.sequences.size(), 3u);
    EXPECT_EQ(run.sequences[1], run.sequences[0] + 1);
    EXPECT_EQ(run.sequences[2], run.sequences[1] + 1);
    // The failure is carried inside the result: awaiting the run does not throw, and the sequences
    // of the three applied batches stay available.
    ASSERT_TRUE(run.failure);
    EXPECT_THROW(std::rethrow_exception(run.failure), DocDbError);
    // An Amount of 5 would mean that the batch after the failed one had still been applied.
    EXPECT_EQ(Await(Client().Get(gold))->fields, (Fields{{"Amount", 3}}));
    EXPECT_EQ(Await(Client().Get(players_.Document("with-the-failure"))), std::nullopt);
    // Reported in commit order, up to the last one applied (a server store may fold some into a resync).
    std::lock_guard lock(reportedMutex);
    int64_t last = 0;
    for (const auto& change : reported) {
        EXPECT_GT(change.sequence, last);
        last = change.sequence;
        // A resync may stand for several commits, so its sequence is not required to be one from
        // this run.
        if (!change.resync) {
            EXPECT_NE(std::find(run.sequences.begin(), run.sequences.end(), last), run.sequences.end());
        }
    }
    EXPECT_GE(last, run.sequences.back());
}

TEST_P(StoreConformance, BatchCommitsOnlyOnce) {
    auto batch = Client().Batch();
    batch.Set(players_.Document("p1"), {{"Level", 1}});
    Await(batch.Commit());
    // A second Commit reports its error through the result it returns, while queueing another
    // write throws at once.
    EXPECT_EQ(FailureCode(batch.Commit()), DocDbErrorCode::FailedPrecondition);
    EXPECT_THROW(batch.Delete(players_.Document("p1")), DocDbError);
    // A batch with no writes commits without error.
    Await(Client().Batch().Commit());
}

}  // namespace
}  // namespace platform
