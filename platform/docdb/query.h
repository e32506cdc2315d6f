#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/docdb/document_path.h"
#include "platform/docdb/value.h"

namespace platform {

enum class FilterOperator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
enum class SortDirection { Ascending, Descending };

// One filter on a (dotted) field. A document without the field never matches. Equal compares by
// CompareValues, so 1 matches 1.0; NotEqual matches any present value that is not equal; range
// operators match only values of the same type rank (a number never matches a string bound).
struct Filter {
    std::string field;
    FilterOperator op;
    Value value;

    friend bool operator==(const Filter&, const Filter&) = default;
};

struct Ordering {
    std::string field;
    SortDirection direction;

    friend bool operator==(const Ordering&, const Ordering&) = default;
};

// A query over the documents directly in one collection (not its subcollections): every filter must
// hold, results sort by the orderings in turn (a document without an ordered field sorts before every
// value) and then by document id ascending, and at most the limit are returned.
// Building is by value: each call returns a new query. A filter on an invalid field path or with a
// server-timestamp value is refused with DocDbError(InvalidArgument).
class Query {
public:
    explicit Query(CollectionPath collection);

    Query Where(std::string field, FilterOperator op, Value value) const;
    Query OrderBy(std::string field, SortDirection direction = SortDirection::Ascending) const;
    Query Limit(size_t count) const;
    Query WithoutLimit() const;

    const CollectionPath& Collection() const { return collection_; }
    const std::vector<Filter>& Filters() const { return filters_; }
    const std::vector<Ordering>& Orderings() const { return orderings_; }
    std::optional<size_t> LimitCount() const { return limit_; }

    friend bool operator==(const Query&, const Query&) = default;

private:
    CollectionPath collection_;
    std::vector<Filter> filters_;
    std::vector<Ordering> orderings_;
    std::optional<size_t> limit_;
};

}  // namespace platform
