/*
 * Builds queries by copying: each builder method changes a copy and returns it, so a query already
 * handed out stays as it was.
 */
#include "platform/docdb/query.h"

#include <utility>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/field_path.h"

namespace platform {

Query::Query(CollectionPath collection) : collection_(std::move(collection)) {}

Query Query::Where(std::string field, FilterOperator op, Value value) const {
    // Called for its check alone: an invalid path throws here, before anything is copied.
    SplitFieldPath(field);
    if (value.HoldsServerTimestamp()) {
        throw DocDbError(DocDbErrorCode::InvalidArgument, "a filter on \"" + field + "\" cannot compare with the server timestamp");
    }
    Query narrowed = *this;
    narrowed.filters_.push_back(Filter{std::move(field), op, std::move(value)});
    return narrowed;
}

Query Query::OrderBy(std::string field, SortDirection direction) const {
    SplitFieldPath(field);
    Query ordered = *this;
    ordered.orderings_.push_back(Ordering{std::move(field), direction});
    return ordered;
}

Query Query::Limit(size_t count) const {
    Query limited = *this;
    limited.limit_ = count;
    return limited;
}

Query Query::WithoutLimit() const {
    Query unlimited = *this;
    // An empty limit means no cut, unlike Limit(0), which leaves no documents at all.
    unlimited.limit_.reset();
    return unlimited;
}

}  // namespace platform
