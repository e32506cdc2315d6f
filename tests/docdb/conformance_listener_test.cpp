/*
 * Checks the document and query listeners of a DocDbClient against the store each parameterised
 * run supplies. The tests register a callback that appends what it receives to a vector, commit
 * through the client or WriteElsewhere, and pump deliveries with DrainUntil before comparing the
 * vector with the expected history. Where later changes matter, a test waits for the first
 * delivery before writing, so that the starting state is on record as an entry of its own.
 */
#include <optional>
#include <string>
#include <vector>

#include "store_conformance.h"

namespace platform {
namespace {

// The "Level" of each delivered snapshot of one document; -1 for an absent document.
struct DocumentDeliveries {
    std::vector<int64_t> levels;

    // The lambda keeps a pointer to this object, so the object must stay in place and outlive any
    // delivery to the callback.
    DocumentSnapshotCallback Callback() {
        return [this](const std::optional<Document>& document) {
            levels.push_back(document ? document->fields.at("Level").AsInteger() : -1);
        };
    }
};

TEST_P(StoreConformance, DocumentListenerDeliversTheCurrentStateFirst) {
    const auto present = players_.Document("present");
    Await(Client().Set(present, {{"Level", 3}}));
    DocumentDeliveries of_present;
    DocumentDeliveries of_absent;
    auto first = Client().Listen(present, of_present.Callback());
    // Listening to a document that does not exist still produces a delivery. The -1 it records
    // differs from an empty vector, which means that nothing has arrived yet.
    auto second = Client().Listen(players_.Document("absent"), of_absent.Callback());

    EXPECT_TRUE(DrainUntil([&] { return !of_present.levels.empty() && !of_absent.levels.empty(); }));
    EXPECT_EQ(of_present.levels, (std::vector<int64_t>{3}));
    EXPECT_EQ(of_absent.levels, (std::vector<int64_t>{-1}));
    first.Remove();
    second.Remove();
}

TEST_P(StoreConformance, DocumentListenerDeliversEveryCommitInOrder) {
    const auto path = players_.Document("p1");
    DocumentDeliveries deliveries;
    auto registration = Client().Listen(path, deliveries.Callback());
    // The absent state has to arrive before the first write. Otherwise the first delivery could
    // already hold Level 1 and the leading -1 would be missing.
    ASSERT_TRUE(DrainUntil([&] { return deliveries.levels.size() == 1; }));

    Await(Client().Set(path, {{"Level", 1}}));
    WriteElsewhere(path, {{"Level", 2}});
    // A commit to a neighbouring document must add no entry, so 7 is missing from the expected
    // list.
    WriteElsewhere(players_.Document("other"), {{"Level", 7}});
    auto batch = Client().Batch();
    // Both writes belong to one commit, so the listener sees only its outcome: 4 is delivered and
    // 3 never is.
    batch.Set(path, {{"Level", 3}}).Update(path, {{"Level", 4}});
    Await(batch.Commit());
    Await(Client().Delete(path));

    EXPECT_TRUE(DrainUntil([&] { return deliveries.levels.size() == 5; }));
    EXPECT_EQ(deliveries.levels, (std::vector<int64_t>{-1, 1, 2, 4, -1}));
    registration.Remove();
}

TEST_P(StoreConformance, RemovedListenerReceivesNothingMoreNotEvenWhatWasQueued) {
    const auto path = players_.Document("p1");
    DocumentDeliveries deliveries;
    auto registration = Client().Listen(path, deliveries.Callback());
    ASSERT_TRUE(DrainUntil([&] { return deliveries.levels.size() == 1; }));

    // Nothing is drained between this write and Remove, so a report of Level 1 may still be queued
    // when the listener goes.
    WriteElsewhere(path, {{"Level", 1}});
    registration.Remove();
    EXPECT_FALSE(registration.IsActive());
    // A later listener's first delivery shows that the store's report has been handled by now.
    DocumentDeliveries witness;
    auto later = Client().Listen(path, witness.Callback());
    ASSERT_TRUE(DrainUntil([&] { return !witness.levels.empty(); }));
    MainThread::Drain();
    EXPECT_EQ(deliveries.levels, (std::vector<int64_t>{-1}));
    later.Remove();
}

TEST_P(StoreConformance, QueryListenerFollowsTheResult) {
    const auto query = Query(players_).Where("Country", FilterOperator::Equal, "KR").OrderBy("Score", SortDirection::Descending).Limit(2);
    Await(Client().Set(players_.Document("a"), {{"Country", "KR"}, {"Score", 1}}));
    std::vector<std::vector<std::string>> deliveries;
    auto registration = Client().Listen(query, [&](const std::vector<Document>& documents) { deliveries.push_back(Ids(documents)); });
    ASSERT_TRUE(DrainUntil([&] { return deliveries.size() == 1; }));

    Await(Client().Set(players_.Document("b"), {{"Country", "KR"}, {"Score", 2}}));
    // With a limit of 2, the new top score pushes "a" out of the result, and deleting "c" later
    // brings it back.
    Await(Client().Set(players_.Document("c"), {{"Country", "KR"}, {"Score", 3}}));
    Await(Client().Set(players_.Document("x"), {{"Country", "JP"}, {"Score", 9}}));
    Await(Client().Delete(players_.Document("c")));
    Await(Client().Update(players_.Document("a"), {{"Country", "JP"}}));

    using Ids = std::vector<std::string>;
    // Five deliveries cover the starting state and five commits, because "x" is in JP and leaves
    // the result unchanged. Moving "a" to JP at the end leaves only "b".
    const std::vector<Ids> expected = {{"a"}, {"b", "a"}, {"c", "b"}, {"b", "a"}, {"b"}};
    EXPECT_TRUE(DrainUntil([&] { return deliveries.size() == expected.size(); }));
    EXPECT_EQ(deliveries, expected);
    registration.Remove();
}

TEST_P(StoreConformance, ListenersStopWithTheirClient) {
    const auto path = players_.Document("p1");
    DocumentDeliveries deliveries;
    {
        // The client's scope ends without a call to Remove and without draining the last write.
        // The deliveries are declared outside it, so a late callback would show up as an extra
        // entry.
        DocDbClient client(SharedStore());
        auto registration = client.Listen(path, deliveries.Callback());
        ASSERT_TRUE(DrainUntil([&] { return deliveries.levels.size() == 1; }));
        WriteElsewhere(path, {{"Level", 1}});
    }
    MainThread::Drain();
    EXPECT_EQ(deliveries.levels, (std::vector<int64_t>{-1}));
}

}  // namespace
}  // namespace platform
