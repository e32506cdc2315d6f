#pragma once

namespace platform {

class SqliteConnection;

// Sets the journal and durability pragmas, then creates the tables on first open and checks the
// stored schema version on every later one. Throws DocDbError (see OpenSqliteStore).
void PrepareSqliteStore(SqliteConnection& connection);

}  // namespace platform
