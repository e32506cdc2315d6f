#pragma once

#include <vector>

#include "platform/docdb/document.h"
#include "platform/docdb/query.h"

namespace platform {

// The query semantics in one place, so every store returns the same documents in the same order.

// Whether the document is in the query's collection and passes every filter.
bool MatchesQuery(const Query& query, const Document& document);

// Orders documents as the query asks (then by id) and cuts them to its limit.
void SortAndLimit(const Query& query, std::vector<Document>& documents);

// Keeps the documents that match, sorted and limited.
std::vector<Document> EvaluateQuery(const Query& query, std::vector<Document> candidates);

}  // namespace platform
