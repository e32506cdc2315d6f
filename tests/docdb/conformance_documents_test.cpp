/*
 * Checks reads and writes of single documents against the store under test: which values survive
 * storage, and how Set, merge, Update and Delete treat present and absent documents. Operations
 * return results that Await waits for, and they take effect in the order they were issued.
 * Malformed field names are the exception, as they throw from the call itself.
 */
#include <cmath>
#include <limits>

#include "store_conformance.h"

namespace platform {
namespace {

TEST_P(StoreConformance, AbsentDocumentReadsAsNone) {
    EXPECT_EQ(Await(Client().Get(players_.Document("nobody"))), std::nullopt);
}

TEST_P(StoreConformance, EveryValueTypeReadsBackAsWritten) {
    // Count is 2^53 + 1, which a double cannot hold: passing through one would turn it into
    // 9007199254740992. Infinity has no JSON literal, and the names starting with a dollar sign
    // must stay plain field names.
    const Fields fields{
        {"Null", nullptr},
        {"Flag", true},
        {"Count", int64_t{9007199254740993}},
        {"Negative", -7},
        {"Whole", 3.0},
        {"Ratio", 0.1},
        {"Huge", std::numeric_limits<double>::infinity()},
        {"Name", "유저 ユーザー"},
        {"Empty", ""},
        {"When", Timestamp{1714568709123456}},
        {"Before1970", Timestamp{-1}},
        {"Blob", Bytes{0, 1, 254, 255}},
        {"List", ValueArray{1, "two", ValueArray{3.5}}},
        {"Stats", ValueMap{{"Level", 4}, {"$tricky", "dollar"}, {"Nested", ValueMap{{"Deep", false}}}}},
        {"$timestamp", "a field named like a tag"},
    };
    const auto path = players_.Document("p1");
    Await(Client().Set(path, fields));

    const auto document = Await(Client().Get(path));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->fields, fields);
    // A double with a whole value must not come back as an integer, so the types are checked as
    // well as the values.
    EXPECT_EQ(document->fields.at("Whole").Type(), ValueType::Double);
    EXPECT_EQ(document->fields.at("Count").Type(), ValueType::Integer);
    EXPECT_EQ(document->path, path);
    EXPECT_GT(document->version, 0);
}

TEST_P(StoreConformance, NotANumberSurvivesStorage) {
    const auto path = players_.Document("nan");
    Await(Client().Set(path, {{"Value", std::nan("")}}));
    // NaN never equals itself, so it needs this check of its own and cannot join the field
    // comparison in the test above.
    EXPECT_TRUE(std::isnan(Await(Client().Get(path))->fields.at("Value").AsDouble()));
}

TEST_P(StoreConformance, SetReplacesTheWholeDocument) {
    const auto path = players_.Document("p1");
    Await(Client().Set(path, {{"Level", 1}, {"Nickname", "old"}}));
    Await(Client().Set(path, {{"Level", 2}}));
    EXPECT_EQ(Await(Client().Get(path))->fields, (Fields{{"Level", 2}}));
}

TEST_P(StoreConformance, MergeKeepsFieldsItDoesNotName) {
    const auto path = players_.Document("p1");
    Await(Client().Set(path, {{"Level", 1}, {"Extra", "kept"}, {"Stats", ValueMap{{"A", 1}, {"B", 2}}}}));
    // Merging works on top-level fields only: Extra survives because it is not named, but Stats is
    // replaced whole and loses B.
    Await(Client().Set(path, {{"Level", 5}, {"Stats", ValueMap{{"A", 9}}}}, Merge{}));
    EXPECT_EQ(Await(Client().Get(path))->fields,
              (Fields{{"Level", 5}, {"Extra", "kept"}, {"Stats", ValueMap{{"A", 9}}}}));
}

TEST_P(StoreConformance, MergeCreatesAnAbsentDocument) {
    const auto path = players_.Document("p1");
    Await(Client().Set(path, {{"Level", 1}}, Merge{}));
    EXPECT_EQ(Await(Client().Get(path))->fields, (Fields{{"Level", 1}}));
}

TEST_P(StoreConformance, UpdateChangesNamedAndNestedFields) {
    const auto path = players_.Document("p1");
    Await(Client().Set(path, {{"Level", 1}, {"Stats", ValueMap{{"Hp", 10}, {"Mp", 3}}}, {"Plain", 1}}));
    // A dotted name reaches into a map, so Hp changes and Mp stays. Plain holds the integer 1,
    // which gives way to a new map containing Made.
    Await(Client().Update(path, {{"Level", 2}, {"Stats.Hp", 12}, {"Plain.Made", true}}));
    EXPECT_EQ(Await(Client().Get(path))->fields,
              (Fields{{"Level", 2}, {"Stats", ValueMap{{"Hp", 12}, {"Mp", 3}}}, {"Plain", ValueMap{{"Made", true}}}}));
}

TEST_P(StoreConformance, UpdateOfAnAbsentDocumentFailsAndCreatesNothing) {
    const auto path = players_.Document("missing");
    // Unlike a Set with Merge, Update never creates the document.
    EXPECT_EQ(FailureCode(Client().Update(path, {{"Level", 2}})), DocDbErrorCode::NotFound);
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
}

TEST_P(StoreConformance, DeleteRemovesAndToleratesAbsence) {
    const auto path = players_.Document("p1");
    Await(Client().Set(path, {{"Level", 1}}));
    Await(Client().Delete(path));
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
    // Deleting a document that is already gone must succeed; an error would surface in this Await.
    Await(Client().Delete(path));
}

TEST_P(StoreConformance, GetAllReturnsOnlyTheCollectionsOwnDocumentsById) {
    // Written as b then a, so the order of the result has to come from the ids and not from the
    // writes.
    Await(Client().Set(players_.Document("b"), {{"N", 2}}));
    Await(Client().Set(players_.Document("a"), {{"N", 1}}));
    // A document nested beneath a, like the one in another collection below, must not be listed
    // among the players.
    Await(Client().Set(players_.Document("a").Collection("Money").Document("Gold"), {{"N", 3}}));
    Await(Client().Set(CollectionPath({"Server", "Dev", "Other"}).Document("c"), {{"N", 4}}));

    const auto documents = Await(Client().GetAll(players_));
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].Id(), "a");
    EXPECT_EQ(documents[1].Id(), "b");
    // A collection without documents gives an empty list, not an error.
    EXPECT_TRUE(Await(Client().GetAll(CollectionPath({"Empty"}))).empty());
}

TEST_P(StoreConformance, ServerTimestampTakesTheCommitTime) {
    const auto path = players_.Document("p1");
    // The two local readings bracket the commit, so the stored time must lie between them, give or
    // take the skew.
    const Timestamp before = Timestamp::Now();
    Await(Client().Set(path, {{"At", Value::ServerTimestamp()}, {"Log", ValueArray{Value::ServerTimestamp()}}}));
    const Timestamp after = Timestamp::Now();

    const auto fields = Await(Client().Get(path))->fields;
    const Timestamp at = fields.at("At").AsTimestamp();
    // The server's clock may differ from ours by a little; a minute is far beyond any real skew.
    constexpr int64_t kSkew = 60'000'000;
    EXPECT_GE(at.microseconds, before.microseconds - kSkew);
    EXPECT_LE(at.microseconds, after.microseconds + kSkew);
    // Both placeholders in one write get the same instant, including the one nested in an array.
    EXPECT_EQ(fields.at("Log").AsArray().at(0), Value(at));
}

TEST_P(StoreConformance, OperationsRunInTheOrderTheyWereIssued) {
    const auto path = players_.Document("p1");
    // Nothing is awaited between the three calls. If the Update overtook the Set, it would fail
    // because the document does not exist yet.
    auto first = Client().Set(path, {{"Step", 1}});
    auto second = Client().Update(path, {{"Step", 2}});
    auto read = Client().Get(path);
    EXPECT_EQ(Await(read)->fields.at("Step"), Value(2));
    // Once the read has finished, both earlier writes must already be complete without having been
    // awaited.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST_P(StoreConformance, InvalidWritesAreRefusedBeforeReachingTheStore) {
    const auto path = players_.Document("p1");
    // No Await is needed, since the call throws before it returns a result. A batch refuses the
    // bad name when the write is queued, not at Commit.
    EXPECT_THROW(Client().Set(path, {{"", 1}}), DocDbError);
    // The two dots leave an empty name between them, which is refused like the empty field name
    // above.
    EXPECT_THROW(Client().Update(path, {{"Stats..Hp", 1}}), DocDbError);
    EXPECT_THROW(Client().Batch().Set(path, {{"", 1}}), DocDbError);
    EXPECT_EQ(Await(Client().Get(path)), std::nullopt);
}

}  // namespace
}  // namespace platform
