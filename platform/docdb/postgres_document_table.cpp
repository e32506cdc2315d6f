/*
 * Reads, loads and writes the documents of the server store with fixed SQL over one counter row
 * and the document table. Document reads take the counter's value in the same statement as the
 * data, so the caller learns which commit the answer reflects. A commit calls TakeCommitSlot, Load
 * and Apply in that order within one transaction: the slot keeps other commits out, and its number
 * becomes the version of what Apply writes. The restricted_ flag selects the server's functions in
 * place of direct table access where a checked statement exists.
 */
#include "platform/docdb/postgres_document_table.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_json.h"
#include "platform/docdb/postgres_notification_listener.h"
#include "platform/docdb/value_json.h"

namespace platform {
namespace {

// Starting from the counter with a LEFT JOIN yields a row even for an absent document: the
// sequence is filled in, while data and version are NULL.
constexpr const char* kReadDocument =
    "SELECT counter.sequence, document.data::text, document.version"
    " FROM qarvo_commit_counter AS counter"
    " LEFT JOIN qarvo_documents AS document ON document.collection = $1 AND document.id = $2";

constexpr const char* kReadDocumentChecked =
    "SELECT sequence, data::text, version, allowed FROM qarvo_read_document($1, $2)";

// An empty collection still gives one row, with a NULL id, from which ReadCollection takes the
// sequence.
constexpr const char* kReadCollection =
    "SELECT counter.sequence, document.id, document.data::text, document.version"
    " FROM qarvo_commit_counter AS counter"
    " LEFT JOIN qarvo_documents AS document ON document.collection = $1"
    " ORDER BY document.id";

// The updated counter row stays locked until the transaction ends. clock_timestamp() is the time
// at execution, whereas now() would give the transaction's start, which can lie before commits
// this one had to wait for. The result is in microseconds: 1.5 seconds after the epoch gives
// 1500000.
constexpr const char* kTakeCommitSlot =
    "UPDATE qarvo_commit_counter SET sequence = sequence + 1"
    " RETURNING sequence, (extract(epoch FROM clock_timestamp()) * 1000000)::bigint";

// $1 is an array of pairs such as [["Server","Dev"]], so one statement fetches any number of
// documents.
constexpr const char* kLoadDocuments =
    "SELECT document.collection, document.id, document.data::text, document.version"
    " FROM qarvo_documents AS document"
    " JOIN jsonb_array_elements($1::jsonb) AS wanted"
    "   ON document.collection = wanted->>0 AND document.id = wanted->>1";

constexpr const char* kTakeCommitSlotChecked = "SELECT sequence, micros FROM qarvo_take_commit_slot()";

// Returns the same four columns in the same order as kLoadDocuments, because Load reads both
// results with the same code.
constexpr const char* kLoadDocumentsChecked =
    "SELECT wanted->>0, wanted->>1, document.data::text, document.version"
    " FROM jsonb_array_elements($1::jsonb) AS wanted,"
    "   LATERAL qarvo_read_document(wanted->>0, wanted->>1) AS document"
    " WHERE document.data IS NOT NULL";

constexpr const char* kCheckWrites = "SELECT qarvo_check_writes($1::jsonb)";

// One statement for the whole commit: upserts the written documents, removes the deleted ones and
// queues one notification per payload, in order.
constexpr const char* kApplyChanges =
    "WITH changes AS (SELECT value AS change FROM jsonb_array_elements($1::jsonb)),"
    " written AS ("
    "   INSERT INTO qarvo_documents (collection, id, data, version)"
    "   SELECT change->>'collection', change->>'id', change->'fields', $2::bigint FROM changes"
    "   WHERE change ? 'fields'"
    "   ON CONFLICT (collection, id) DO UPDATE SET data = EXCLUDED.data, version = EXCLUDED.version),"
    " removed AS ("
    "   DELETE FROM qarvo_documents AS document USING changes"
    "   WHERE NOT changes.change ? 'fields'"
    "     AND document.collection = changes.change->>'collection' AND document.id = changes.change->>'id')"
    " SELECT count(pg_notify($3, payload)) FROM jsonb_array_elements_text($4::jsonb) AS payload";

// The version is taken from the column right after the data, so every SELECT that feeds this
// function must keep the two side by side.
Document StoredDocument(DocumentPath path, const PostgresResult& rows, int row, int dataColumn) {
    const int64_t version = rows.Integer(row, dataColumn + 1);
    try {
        return Document{path, ToFields(nlohmann::json::parse(rows.Text(row, dataColumn))), version};
    } catch (const std::exception& error) {
        throw DocDbError(DocDbErrorCode::DataLoss, "PostgreSQL document store: the stored document " + path.ToString() +
                                                       " cannot be read back: " + error.what());
    }
}

// Assembled by hand so that the fields pass through PostgresJsonText, while dump() quotes and
// escapes the names. A deletion has no "fields" key at all, as in
// {"collection":"Server","id":"Dev"}, and kApplyChanges tells deletions from writes by that key
// alone.
std::string ChangeJson(const DocumentChange& change) {
    std::string json = "{\"collection\":" + nlohmann::json(change.path.Parent().ToString()).dump() +
                       ",\"id\":" + nlohmann::json(change.path.Id()).dump();
    if (change.document) json += ",\"fields\":" + PostgresJsonText(ToJson(change.document->fields));
    return json + "}";
}

std::string ChangesJson(const std::vector<DocumentChange>& changes) {
    std::string json = "[";
    for (const auto& change : changes) {
        // A size of 1 means only the opening bracket is there, so the first change gets no comma;
        // no changes at all give "[]".
        if (json.size() > 1) json += ',';
        json += ChangeJson(change);
    }
    return json + "]";
}

}  // namespace

DocumentRead PostgresDocumentTable::Read(const DocumentPath& path) { return ReadDocument(path, true); }

DocumentRead PostgresDocumentTable::ReadIfAllowed(const DocumentPath& path) { return ReadDocument(path, false); }

DocumentRead PostgresDocumentTable::ReadDocument(const DocumentPath& path, bool refuseDenied) {
    PostgresResult rows =
        connection_.Execute(restricted_ ? kReadDocumentChecked : kReadDocument, {path.Parent().ToString(), path.Id()});
    // restricted_ must be tested first: the unchecked statement returns three columns, so column 3
    // exists only in the checked one. PostgreSQL prints a true boolean as "t".
    if (restricted_ && refuseDenied && rows.Text(0, 3) != "t") {
        throw DocDbError(DocDbErrorCode::PermissionDenied,
                         "PostgreSQL document store: this account may not read " + path.ToString());
    }
    DocumentRead read{std::nullopt, rows.Integer(0, 0)};
    if (!rows.IsNull(0, 1)) read.document = StoredDocument(path, rows, 0, 1);
    return read;
}

QueryRead PostgresDocumentTable::ReadCollection(const CollectionPath& collection) {
    PostgresResult rows = connection_.Execute(kReadCollection, {collection.ToString()});
    QueryRead read{{}, rows.Integer(0, 0)};
    for (int row = 0; row < rows.Rows(); ++row) {
        if (rows.IsNull(row, 1)) continue;
        DocumentPath path = collection.Document(std::string(rows.Text(row, 1)));
        try {
            read.documents.push_back(StoredDocument(path, rows, row, 2));
        } catch (const DocDbError& error) {
            // On a store shared by many players, a collection lists other players' documents: one that
            // cannot be read back is left out rather than failing every reader of the collection.
            if (!restricted_) throw;
            Log::Warning(std::string(error.what()) + " (left out of the collection)");
        }
    }
    return read;
}

int64_t PostgresDocumentTable::LatestSequence() {
    return connection_.Execute("SELECT sequence FROM qarvo_commit_counter").Integer(0, 0);
}

PostgresDocumentTable::CommitSlot PostgresDocumentTable::TakeCommitSlot() {
    PostgresResult slot = connection_.Execute(restricted_ ? kTakeCommitSlotChecked : kTakeCommitSlot);
    return {slot.Integer(0, 0), Timestamp{slot.Integer(0, 1)}};
}

std::map<DocumentPath, Document> PostgresDocumentTable::Load(const std::vector<DocumentPath>& paths) {
    // Starting from an explicit array makes an empty list print as [] rather than null, which
    // jsonb_array_elements refuses.
    nlohmann::json wanted = nlohmann::json::array();
    for (const auto& path : paths) wanted.push_back({path.Parent().ToString(), path.Id()});
    PostgresResult rows = connection_.Execute(restricted_ ? kLoadDocumentsChecked : kLoadDocuments, {wanted.dump()});
    std::map<DocumentPath, Document> loaded;
    for (int row = 0; row < rows.Rows(); ++row) {
        CollectionPath collection = CollectionPath::Parse(rows.Text(row, 0));
        DocumentPath path = collection.Document(std::string(rows.Text(row, 1)));
        // A path asked for twice can come back as two rows; emplace keeps the first and ignores
        // the repeat.
        loaded.emplace(path, StoredDocument(path, rows, row, 2));
    }
    return loaded;
}

void PostgresDocumentTable::Apply(int64_t sequence, const std::vector<DocumentChange>& changes,
                                  const std::vector<std::string>& notifications) {
    std::string changesJson = ChangesJson(changes);
    // The check gets the very text that is applied next, and a failure throws before kApplyChanges
    // is sent.
    if (restricted_) connection_.Execute(kCheckWrites, {changesJson});
    // PostgreSQL runs the INSERT and DELETE parts to the end although the final SELECT never reads
    // them. Every document written gets the same version: commit 42 with three writes stores 42
    // three times. With no changes the notifications are still queued.
    connection_.Execute(kApplyChanges, {changesJson, std::to_string(sequence), kPostgresNotifyChannel,
                                        nlohmann::json(notifications).dump()});
}

}  // namespace platform
