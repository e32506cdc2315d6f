#pragma once

#include <string>

namespace platform {

class PostgresConnection;

// Schema version written by this program; a store created by a newer program is refused, not guessed at.
inline constexpr int kPostgresSchemaVersion = 1;

// Creates the store's tables on first connect and checks the stored schema version; returns the name of
// the schema holding them. The tables live in the connection's current schema (the first existing one
// on its search_path, "public" by default), so one database can hold several independent stores.
// Safe when several clients connect at once: creation is serialised per schema.
// Throws DocDbError (FailedPrecondition without a schema, DataLoss for a newer one) or PostgresError.
std::string EnsurePostgresSchema(PostgresConnection& connection);

}  // namespace platform
