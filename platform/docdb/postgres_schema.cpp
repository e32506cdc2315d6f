#include "platform/docdb/postgres_schema.h"

#include <string>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_transaction.h"

namespace platform {
namespace {

// One counter row orders every commit of the store: a commit takes the next number while holding the
// row's lock, so commits apply one at a time, their numbers have no gaps and they follow commit order.
// Document ids and collection paths compare byte by byte, as in the embedded store, whatever the
// database's collation; the primary key also serves every collection read (leading column).
constexpr const char* kCreateVersionOne[] = {
    "CREATE TABLE qarvo_commit_counter (sequence bigint NOT NULL)",
    "INSERT INTO qarvo_commit_counter (sequence) VALUES (0)",
    "CREATE TABLE qarvo_documents ("
    " collection text COLLATE \"C\" NOT NULL,"
    " id text COLLATE \"C\" NOT NULL,"
    " data jsonb NOT NULL,"
    " version bigint NOT NULL,"
    " PRIMARY KEY (collection, id))",
};

std::string CurrentSchema(PostgresConnection& connection) {
    PostgresResult schema = connection.Execute("SELECT current_schema()");
    if (schema.Rows() != 1 || schema.IsNull(0, 0)) {
        throw DocDbError(DocDbErrorCode::FailedPrecondition,
                         "PostgreSQL document store: the connection's search_path names no existing schema to "
                         "keep the documents in");
    }
    return std::string(schema.Text(0, 0));
}

// A login that may only use the store (a player's) cannot create tables, so the version table is
// created only when it is missing.
int StoredVersion(PostgresConnection& connection) {
    if (connection.Execute("SELECT to_regclass('qarvo_docdb_schema')").IsNull(0, 0)) {
        connection.Execute("CREATE TABLE qarvo_docdb_schema (version integer NOT NULL)");
    }
    PostgresResult stored = connection.Execute("SELECT max(version) FROM qarvo_docdb_schema");
    return stored.IsNull(0, 0) ? 0 : static_cast<int>(stored.Integer(0, 0));
}

int VersionWithoutCreating(PostgresConnection& connection) {
    if (connection.Execute("SELECT to_regclass('qarvo_docdb_schema')").IsNull(0, 0)) return 0;
    PostgresResult stored = connection.Execute("SELECT max(version) FROM qarvo_docdb_schema");
    return stored.IsNull(0, 0) ? 0 : static_cast<int>(stored.Integer(0, 0));
}

void CheckVersion(int version) {
    if (version > kPostgresSchemaVersion) {
        throw DocDbError(DocDbErrorCode::DataLoss, "PostgreSQL document store: its schema version " +
                                                       std::to_string(version) +
                                                       " is newer than this program understands (" +
                                                       std::to_string(kPostgresSchemaVersion) + ")");
    }
}

// The creation lock is one any login can take, so a store that already exists is only checked: holding
// the lock delays no one's start but a store's very first.
void CreateOrCheck(PostgresConnection& connection) {
    if (const int existing = VersionWithoutCreating(connection); existing > 0) return CheckVersion(existing);
    connection.Execute("SELECT pg_advisory_xact_lock(hashtextextended('qarvo_docdb_schema:' || current_schema(), 0))");
    const int version = StoredVersion(connection);
    if (version == 0) {
        for (const char* statement : kCreateVersionOne) connection.Execute(statement);
        connection.Execute("INSERT INTO qarvo_docdb_schema (version) VALUES ($1)",
                           {std::to_string(kPostgresSchemaVersion)});
    } else {
        CheckVersion(version);
    }
}

}  // namespace

std::string EnsurePostgresSchema(PostgresConnection& connection) {
    std::string schema = CurrentSchema(connection);
    PostgresTransaction transaction(connection);
    CreateOrCheck(connection);
    transaction.Commit();
    return schema;
}

}  // namespace platform
