/*
 * Decides in memory which documents a query returns and in what order. EvaluateQuery drops the
 * candidates that fail MatchesQuery and hands the rest to SortAndLimit, which cuts last because
 * the limit counts matching documents in their final order.
 */
#include "platform/docdb/query_evaluation.h"

#include <algorithm>

#include "platform/docdb/value_order.h"

namespace platform {
namespace {

bool Passes(const Filter& filter, const Document& document) {
    const Value* value = document.Find(filter.field);
    if (value == nullptr) return false;
    const int order = CompareValues(*value, filter.value);
    switch (filter.op) {
        case FilterOperator::Equal: return order == 0;
        case FilterOperator::NotEqual: return order != 0;
        default: break;
    }
    // CompareValues also yields an order for values of different types, so without this check a
    // number could pass a range filter on a string bound.
    if (TypeRank(value->Type()) != TypeRank(filter.value.Type())) return false;
    switch (filter.op) {
        case FilterOperator::Less: return order < 0;
        case FilterOperator::LessOrEqual: return order <= 0;
        case FilterOperator::Greater: return order > 0;
        case FilterOperator::GreaterOrEqual: return order >= 0;
        default: return false;
    }
}

// A missing field sorts before every value.
int CompareField(const Document& a, const Document& b, const Ordering& ordering) {
    const Value* x = a.Find(ordering.field);
    const Value* y = b.Find(ordering.field);
    int order = 0;
    if (x == nullptr || y == nullptr) {
        // Gives -1 when only a lacks the field (0 - 1), 1 when only b does, and 0 when both do.
        order = (x != nullptr) - (y != nullptr);
    } else {
        order = CompareValues(*x, *y);
    }
    // The negation covers missing fields too, so in a descending ordering they come last.
    return ordering.direction == SortDirection::Ascending ? order : -order;
}

}  // namespace

bool MatchesQuery(const Query& query, const Document& document) {
    if (document.path.Parent() != query.Collection()) return false;
    return std::all_of(query.Filters().begin(), query.Filters().end(),
                       [&](const Filter& filter) { return Passes(filter, document); });
}

void SortAndLimit(const Query& query, std::vector<Document>& documents) {
    std::sort(documents.begin(), documents.end(), [&](const Document& a, const Document& b) {
        for (const auto& ordering : query.Orderings()) {
            if (const int order = CompareField(a, b, ordering); order != 0) return order < 0;
        }
        // Ids are unique within a collection, so this tie-break leaves no two documents equal and
        // the result does not depend on std::sort, which is not stable.
        return a.Id() < b.Id();
    });
    if (query.LimitCount() && documents.size() > *query.LimitCount()) {
        documents.erase(documents.begin() + static_cast<std::ptrdiff_t>(*query.LimitCount()), documents.end());
    }
}

std::vector<Document> EvaluateQuery(const Query& query, std::vector<Document> candidates) {
    std::erase_if(candidates, [&](const Document& document) { return !MatchesQuery(query, document); });
    SortAndLimit(query, candidates);
    return candidates;
}

}  // namespace platform
