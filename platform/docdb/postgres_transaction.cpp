/*
 * Wraps one server transaction in a scope: the constructor sends BEGIN, and leaving the scope
 * without a Commit sends ROLLBACK.
 */
#include "platform/docdb/postgres_transaction.h"

#include "platform/core/log.h"
#include "platform/docdb/postgres_connection.h"

namespace platform {

PostgresTransaction::PostgresTransaction(PostgresConnection& connection) : connection_(connection) {
    connection_.Execute("BEGIN ISOLATION LEVEL READ COMMITTED");
}

PostgresTransaction::~PostgresTransaction() {
    if (!open_ || connection_.IsLost()) return;
    try {
        connection_.Execute("ROLLBACK");
    } catch (const PostgresError& error) {
        Log::Warning(std::string("Could not roll back a PostgreSQL transaction: ") + error.what());
    }
}

void PostgresTransaction::Commit() {
    // Cleared before COMMIT is sent, so a COMMIT that throws is not followed by a ROLLBACK from
    // the destructor.
    open_ = false;
    connection_.Execute("COMMIT");
}

}  // namespace platform
