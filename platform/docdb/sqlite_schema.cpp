#include "platform/docdb/sqlite_schema.h"

#include <string>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/sqlite_connection.h"
#include "platform/docdb/sqlite_store.h"

namespace platform {
namespace {

// Marks the file as ours, so a foreign database is refused rather than written into.
constexpr int64_t kApplicationId = 0x51524442;  // "QRDB"

// Documents are keyed by (collection path, id): the primary key is also the index that collection
// reads and queries scan.
constexpr const char* kCreateSchema = R"sql(
CREATE TABLE documents (
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    fields TEXT NOT NULL,
    version INTEGER NOT NULL,
    PRIMARY KEY (collection, id)
) WITHOUT ROWID;
CREATE TABLE store_meta (
    key TEXT PRIMARY KEY,
    value INTEGER NOT NULL
) WITHOUT ROWID;
INSERT INTO store_meta (key, value) VALUES ('sequence', 0);
)sql";

void CreateOrCheckSchema(SqliteConnection& connection) {
    const int64_t version = connection.QueryInteger("PRAGMA user_version");
    const int64_t application = connection.QueryInteger("PRAGMA application_id");
    if (version == 0) {
        // user_version is 0 until a program sets it, so a file at 0 counts as new only if it also
        // has no application id and no tables or other schema entries.
        if (application != 0 || connection.QueryInteger("SELECT count(*) FROM sqlite_schema") != 0) {
            throw DocDbError(DocDbErrorCode::DataLoss, "the file is a database of another program, not a document store");
        }
        connection.Execute(kCreateSchema);
        // Both stamps live in the database header and belong to the transaction, so they are
        // committed together with the tables or not at all.
        connection.Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
        connection.Execute("PRAGMA user_version = " + std::to_string(kSqliteSchemaVersion));
        return;
    }
    if (application != kApplicationId) {
        throw DocDbError(DocDbErrorCode::DataLoss, "the file is a database of another program, not a document store");
    }
    if (version > kSqliteSchemaVersion) {
        throw DocDbError(DocDbErrorCode::FailedPrecondition,
                         "the document store was written by a newer version of the game (schema " +
                             std::to_string(version) + "; this build reads up to " +
                             std::to_string(kSqliteSchemaVersion) + ")");
    }
}

}  // namespace

void PrepareSqliteStore(SqliteConnection& connection) {
    // Set first, so the statements below can wait up to 5000 ms for another connection's lock.
    connection.Execute("PRAGMA busy_timeout = 5000");
    SqliteStatement journal(connection.Handle(), "PRAGMA journal_mode = WAL");
    if (!journal.Step() || journal.Text(0) != "wal") {
        throw DocDbError(DocDbErrorCode::Unavailable, "the store file cannot use a write-ahead log on this file system");
    }
    journal.Reset();
    connection.Execute("PRAGMA synchronous = FULL");
    // IMMEDIATE takes the write lock before the version is read, so two processes opening a new
    // file cannot both find 0 and create the tables.
    connection.Execute("BEGIN IMMEDIATE");
    try {
        CreateOrCheckSchema(connection);
        connection.Execute("COMMIT");
    } catch (...) {
        connection.RollbackIfOpen();
        throw;
    }
}

}  // namespace platform
