#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/docdb/document_change.h"
#include "platform/docdb/document_store.h"
#include "platform/docdb/value.h"

namespace platform {

class PostgresConnection;

// The statements of the server store over its tables (see postgres_schema.cpp), every value a
// parameter. Reads are single statements, so the sequence they return matches what they saw.
// Throws PostgresError, or DocDbError(DataLoss) for a stored row that cannot be read back.
// The connection must outlive the table object.
//
// A connection that acts for one account (`restricted`) reads single documents through the server's
// read function, which also serves the documents an account may read by id only, takes commit slots
// through the server's function and has every write checked before it is applied, so that a write
// outside the account's documents fails with DocDbError(PermissionDenied) and changes nothing.
class PostgresDocumentTable {
public:
    // A commit's place in the commit order, and the server's clock when it took it.
    struct CommitSlot {
        int64_t sequence = 0;
        Timestamp time;
    };

    PostgresDocumentTable(PostgresConnection& connection, bool restricted)
        : connection_(connection), restricted_(restricted) {}

    // A document the connection may not read fails with DocDbError(PermissionDenied).
    DocumentRead Read(const DocumentPath& path);
    // The same, but a document the connection may not read reads as absent.
    DocumentRead ReadIfAllowed(const DocumentPath& path);
    // Only the documents the connection may list.
    QueryRead ReadCollection(const CollectionPath& collection);
    int64_t LatestSequence();

    // Inside a transaction: takes the next commit number and holds it, so no other commit of the store
    // applies until this transaction ends.
    CommitSlot TakeCommitSlot();
    // Inside a transaction: the current states of the documents, absent ones left out.
    std::map<DocumentPath, Document> Load(const std::vector<DocumentPath>& paths);
    // Inside a transaction: stores the changes of commit `sequence` and queues the notifications sent
    // when the transaction commits.
    void Apply(int64_t sequence, const std::vector<DocumentChange>& changes,
               const std::vector<std::string>& notifications);

private:
    DocumentRead ReadDocument(const DocumentPath& path, bool refuseDenied);

    PostgresConnection& connection_;
    bool restricted_;
};

}  // namespace platform
