/*
 * Checks that a transaction commits only when the documents it read are unchanged, runs its body
 * again when they are not, and leaves nothing behind when it fails. Most cases go through
 * Increment, whose hook lets a test commit a competing write at the critical moment and whose
 * counter shows how often the body ran.
 */
#include "store_conformance.h"

namespace platform {
namespace {

// Reads the counter document and writes it back one higher; `interfere` runs between the read and
// the write of each attempt.
Task<int64_t> Increment(DocDbClient& client, const DocumentPath& counter, int& attempts,
                        std::function<void(int attempt)> interfere) {
    // The body can run several times, after Increment itself has returned, so the path and the
    // hook are copied into it. The client and the attempts counter are held by reference and must
    // outlive the task.
    return client.RunTransaction<int64_t>([&client, counter, &attempts, interfere](Transaction& transaction) -> Task<int64_t> {
        const int attempt = ++attempts;
        const auto document = co_await transaction.Get(counter);
        // An absent counter counts as 0, so the first increment stores 1.
        const int64_t next = (document ? document->fields.at("Value").AsInteger() : 0) + 1;
        if (interfere) interfere(attempt);
        transaction.Set(counter, {{"Value", next}});
        co_return next;
    });
}

TEST_P(StoreConformance, TransactionCommitsItsWritesWhenNothingChanged) {
    const auto counter = players_.Document("counter");
    int attempts = 0;
    EXPECT_EQ(Await(Increment(Client(), counter, attempts, {})), 1);
    EXPECT_EQ(Await(Increment(Client(), counter, attempts, {})), 2);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Await(Client().Get(counter))->fields.at("Value"), Value(2));
}

TEST_P(StoreConformance, TransactionRunsAgainWhenAReadDocumentChanged) {
    const auto counter = players_.Document("counter");
    Await(Client().Set(counter, {{"Value", 10}}));
    int attempts = 0;
    const auto result = Await(Increment(Client(), counter, attempts, [&](int attempt) {
        // Only the first attempt is disturbed. It read 10 and would have written 11, but the
        // second attempt reads 100 and commits 101.
        if (attempt == 1) WriteElsewhere(counter, {{"Value", 100}});
    }));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(result, 101);
    EXPECT_EQ(Await(Client().Get(counter))->fields.at("Value"), Value(101));
}

TEST_P(StoreConformance, TransactionNoticesADocumentCreatedAfterItReadItAbsent) {
    const auto counter = players_.Document("counter");
    int attempts = 0;
    const auto result = Await(Increment(Client(), counter, attempts, [&](int attempt) {
        // The first attempt finds no document and computes 1. Having read an absence must count as
        // a read too, so the body runs again on 5 and returns 6.
        if (attempt == 1) WriteElsewhere(counter, {{"Value", 5}});
    }));
    EXPECT_EQ(result, 6);
}

TEST_P(StoreConformance, TransactionGivesUpAfterItsRetries) {
    const auto counter = players_.Document("counter");
    int attempts = 0;
    auto task = Increment(Client(), counter, attempts, [&](int attempt) {
        // Interfering on every attempt means none can commit. The negative values tell these
        // writes from increments, so the last one must be what remains stored.
        WriteElsewhere(counter, {{"Value", -attempt}});
    });
    EXPECT_EQ(FailureCode(task), DocDbErrorCode::Aborted);
    EXPECT_EQ(attempts, 1 + kTransactionRetries);
    EXPECT_EQ(Await(Client().Get(counter))->fields.at("Value"), Value(-(1 + kTransactionRetries)));
}

TEST_P(StoreConformance, TransactionBodyFailureCommitsNothing) {
    const auto path = players_.Document("p1");
    auto task = Client().RunTransaction([&](Transaction& transaction) -> Task<void> {
        co_await transaction.Get(path);
        transaction.Set(path, {{"Level", 1}});
        // Thrown after the Set, so the test shows that a write already handed to the transaction
        // is dropped with it.
        throw std::runtime_error("the body changed its mind");
    });
    // The task is drained by hand because the body's own exception type is under test, not a
    // DocDbError code.
    MainThread::DrainUntil([&] { return task.IsCompleted(); }, kWaitLimit);
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
}

TEST_P(StoreConformance, TransactionRefusesAReadAfterAWrite) {
    const auto path = players_.Document("p1");
    auto task = Client().RunTransaction([&](Transaction& transaction) -> Task<void> {
        // The write comes first on purpose: the read after it fails the transaction, and this
        // write must not be stored either.
        transaction.Set(path, {{"Level", 1}});
        co_await transaction.Get(path);
    });
    EXPECT_EQ(FailureCode(task), DocDbErrorCode::FailedPrecondition);
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
}

}  // namespace
}  // namespace platform
