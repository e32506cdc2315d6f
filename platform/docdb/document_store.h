#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/docdb/account_gate.h"
#include "platform/docdb/document.h"
#include "platform/docdb/document_change.h"
#include "platform/docdb/query.h"
#include "platform/docdb/write.h"

namespace platform {

// A read and the store's commit sequence it reflects: every commit up to `sequence` is visible in it
// and none after. Listeners use the sequence to skip changes a first read already saw.
struct DocumentRead {
    std::optional<Document> document;
    int64_t sequence = 0;
};

struct QueryRead {
    std::vector<Document> documents;
    int64_t sequence = 0;
};

// What committing several requests in order came to: the sequences of those applied, the first ones
// of the list, and why the next one was not (none when all were).
struct CommitRun {
    std::vector<int64_t> sequences;
    std::exception_ptr failure;
};

// A document database backend: blocking primitives that DocDbClient runs on worker threads.
// Every member is thread-safe and may be called from several threads at once.
//
// Commit sequences are store-wide, start above 0 and grow by commit: a document's version is the
// sequence of the commit that last wrote it. Failures are DocDbError: Aborted for a failed
// precondition, NotFound for an update of an absent document, Unavailable when the store cannot be
// reached, DataLoss for stored data that cannot be read back; a commit that throws has changed nothing.
// Write and query semantics come from PlanCommit and EvaluateQuery, so every store behaves the same.
class DocumentStore {
public:
    virtual ~DocumentStore() = default;

    // A short name for messages ("sqlite", "postgresql").
    virtual std::string_view Name() const = 0;

    virtual DocumentRead Get(const DocumentPath& path) = 0;
    virtual QueryRead RunQuery(const Query& query) = 0;

    // Applies the request all or nothing and returns its sequence. Server-timestamp placeholders take
    // the store's clock at commit time.
    virtual int64_t Commit(const CommitRequest& request) = 0;

    // Applies the requests in order, each all or nothing, as Commit would one after another, and stops
    // at the first that fails: it and the ones after it change nothing. A store may apply them in one
    // write to disk; the default commits them one by one.
    virtual CommitRun CommitInOrder(const std::vector<CommitRequest>& requests);

    // Installs the handler told of every commit, including commits by other clients of the same store
    // where the backend can see them; an empty handler stops the reports. The handler is called once
    // per commit, in commit order, from a store thread; it must return quickly and must not call the
    // store. No call of the old handler starts after this returns.
    virtual void SetChangeHandler(StoreChangeHandler handler) = 0;

    // The sign-in of a store shared by many players, or null for a store that one player owns (the
    // embedded store, a server store without account rules), where the game keeps its own records.
    virtual AccountGate* Accounts() { return nullptr; }
};

}  // namespace platform
