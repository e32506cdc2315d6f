#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/docdb/document.h"
#include "platform/docdb/document_change.h"
#include "platform/docdb/write.h"

namespace platform {

// The current state of a document inside the store's commit: none when absent.
using DocumentLoader = std::function<std::optional<Document>(const DocumentPath&)>;

// The write semantics in one place, so every store applies a commit the same way.
// Checks the request's preconditions against `load`, then applies its writes in order to the current
// states (each document is loaded at most once), stamps every written document with `sequence` and
// replaces each server-timestamp placeholder with `commitTime`.
// Returns one change per distinct document, in the order each was first written; the store persists
// them and reports them. Throws DocDbError(Aborted) when a precondition fails and
// DocDbError(NotFound) for an update of an absent document, before the store has changed anything.
std::vector<DocumentChange> PlanCommit(const CommitRequest& request, const DocumentLoader& load, int64_t sequence,
                                       Timestamp commitTime);

}  // namespace platform
