/*
 * Checks which documents a query returns and in what order, and which queries cannot be built at
 * all. The reading tests start from the same five documents, committed by WritePlayers, then run
 * their queries through the client and compare only the ids, order included.
 */
#include <string>
#include <vector>

#include "store_conformance.h"

namespace platform {
namespace {

// Five players whose scores mix integers and doubles; "e" has no score at all.
void WritePlayers(DocDbClient& client, const CollectionPath& players) {
    // The mix is what the cases depend on: "c" holds an integer next to the double of "b", "d" has
    // text for a score and no Stats, and "e" lacks the score.
    auto batch = client.Batch();
    batch.Set(players.Document("a"), {{"Score", 10}, {"Country", "KR"}, {"Stats", ValueMap{{"Level", 3}}}});
    batch.Set(players.Document("b"), {{"Score", 20.5}, {"Country", "JP"}, {"Stats", ValueMap{{"Level", 1}}}});
    batch.Set(players.Document("c"), {{"Score", 20}, {"Country", "KR"}, {"Stats", ValueMap{{"Level", 2}}}});
    batch.Set(players.Document("d"), {{"Score", "high"}, {"Country", "US"}});
    batch.Set(players.Document("e"), {{"Country", "KR"}});
    Await(batch.Commit());
}

// One row of the filter table. The name labels a failure, and the expected ids must be listed in
// the order the query returns them.
struct FilterCase {
    std::string name;
    std::string field;
    FilterOperator op;
    Value value;
    std::vector<std::string> expected;
};

TEST_P(StoreConformance, FiltersSelectTheMatchingDocuments) {
    WritePlayers(Client(), players_);
    // A comparison considers only values of the operand's own kind. Less than 20 gives just "a",
    // since "c" is equal, "b" is 20.5, "d" is text and "e" has no score. NotEqual 10 does keep the
    // text of "d" but still skips "e".
    const std::vector<FilterCase> cases = {
        {"equal text", "Country", FilterOperator::Equal, "KR", {"a", "c", "e"}},
        {"equal across number kinds", "Score", FilterOperator::Equal, 20.0, {"c"}},
        {"not equal skips missing fields", "Score", FilterOperator::NotEqual, 10, {"b", "c", "d"}},
        {"less keeps to numbers", "Score", FilterOperator::Less, 20, {"a"}},
        {"less or equal", "Score", FilterOperator::LessOrEqual, 20, {"a", "c"}},
        {"greater", "Score", FilterOperator::Greater, 10, {"b", "c"}},
        {"greater or equal", "Score", FilterOperator::GreaterOrEqual, 20.5, {"b"}},
        {"range on text", "Score", FilterOperator::GreaterOrEqual, "a", {"d"}},
        {"nested field", "Stats.Level", FilterOperator::GreaterOrEqual, 2, {"a", "c"}},
        {"no match", "Country", FilterOperator::Equal, "FR", {}},
    };
    for (const auto& test : cases) {
        // No ordering is given, so the expected lists also require results in id order.
        const auto query = Query(players_).Where(test.field, test.op, test.value);
        EXPECT_EQ(Ids(Await(Client().Get(query))), test.expected) << test.name;
    }
}

TEST_P(StoreConformance, FiltersCombine) {
    WritePlayers(Client(), players_);
    // Country alone selects "a", "c" and "e". The score then drops "a", which is exactly 10, and
    // "e", which has none.
    const auto query = Query(players_).Where("Country", FilterOperator::Equal, "KR").Where("Score", FilterOperator::Greater, 10);
    EXPECT_EQ(Ids(Await(Client().Get(query))), (std::vector<std::string>{"c"}));
}

TEST_P(StoreConformance, OrderingsSortAcrossTypesThenById) {
    WritePlayers(Client(), players_);
    struct OrderCase {
        Query query;
        std::vector<std::string> expected;
    };
    // In the two-key case the countries run JP, KR, US, and within KR the falling score gives "c"
    // with 20, "a" with 10, then "e", whose missing score comes last. A limit cuts the list after
    // sorting, so the top two scores are "d" and "b".
    const std::vector<OrderCase> cases = {
        // Missing first, then numbers by value, then text.
        {Query(players_).OrderBy("Score"), {"e", "a", "c", "b", "d"}},
        {Query(players_).OrderBy("Score", SortDirection::Descending), {"d", "b", "c", "a", "e"}},
        {Query(players_).OrderBy("Country").OrderBy("Score", SortDirection::Descending), {"b", "c", "a", "e", "d"}},
        {Query(players_).OrderBy("Score", SortDirection::Descending).Limit(2), {"d", "b"}},
        {Query(players_).Where("Country", FilterOperator::Equal, "KR").Limit(2), {"a", "c"}},
        {Query(players_).Limit(0), {}},
    };
    for (const auto& test : cases) EXPECT_EQ(Ids(Await(Client().Get(test.query))), test.expected);
}

TEST_P(StoreConformance, QueriesAreRefusedForBadFieldsAndPlaceholders) {
    // The exception comes from building the query, before a client is involved. The refused inputs
    // are an empty field name, a field path with an empty part between its dots, and a server
    // timestamp as the value to compare with.
    EXPECT_THROW(Query(players_).Where("", FilterOperator::Equal, 1), DocDbError);
    EXPECT_THROW(Query(players_).OrderBy("a..b"), DocDbError);
    EXPECT_THROW(Query(players_).Where("At", FilterOperator::Less, Value::ServerTimestamp()), DocDbError);
}

}  // namespace
}  // namespace platform
