#include "store_conformance.h"

namespace platform {
namespace {

TEST_P(StoreConformance, BatchCommitsEveryWriteInQueuedOrder) {
    const auto gold = players_.Document("p1").Collection("Money").Document("Gold");
    const auto jewel = players_.Document("p1").Collection("Money").Document("Jewel");
    const auto old = players_.Document("p1").Collection("Money").Document("Old");
    Await(Client().Set(old, {{"Amount", 1}}));
    Await(Client().Set(jewel, {{"Amount", 1}, {"Kept", true}}));

    auto batch = Client().Batch();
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
    record["Level"] = 2;
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
    Await(batch.Commit());
    EXPECT_EQ(Await(Client().Get(path))->fields, (Fields{{"Level", 1}}));
}

TEST_P(StoreConformance, BatchCommitsOnlyOnce) {
    auto batch = Client().Batch();
    batch.Set(players_.Document("p1"), {{"Level", 1}});
    Await(batch.Commit());
    EXPECT_EQ(FailureCode(batch.Commit()), DocDbErrorCode::FailedPrecondition);
    EXPECT_THROW(batch.Delete(players_.Document("p1")), DocDbError);
    Await(Client().Batch().Commit());
}

}  // namespace
}  // namespace platform
