/*
 * Wraps the SQLite C API so that failures surface as DocDbError, with CodeFor choosing the error
 * code. A SqliteConnection owns the database handle and each SqliteStatement is prepared on such a
 * handle. Statements are bound, stepped and then reset, since SQLite refuses new bindings while a
 * statement is part-way through its rows.
 */
#include "platform/docdb/sqlite_connection.h"

#include <sqlite3.h>

#include "platform/docdb/docdb_error.h"

namespace platform {
namespace {

DocDbErrorCode CodeFor(int result) {
    // The low byte of an extended result code is the primary code: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY.
    switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DocDbErrorCode::DataLoss;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_PERM: return DocDbErrorCode::Unavailable;
        default: return DocDbErrorCode::Internal;
    }
}

}  // namespace

void ThrowSqliteError(sqlite3* db, int result, std::string_view what) {
    std::string message = "sqlite " + std::string(what) + " failed: " + sqlite3_errstr(result);
    // The handle describes its most recent call, so its message is added only when its code is the
    // one being reported.
    if (db != nullptr && sqlite3_errcode(db) == result) message += std::string(" (") + sqlite3_errmsg(db) + ")";
    throw DocDbError(CodeFor(result), message);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    const int result = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &statement_, nullptr);
    if (result != SQLITE_OK) ThrowSqliteError(db, result, "prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so callers may pass
    // temporaries.
    const int result = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (result != SQLITE_OK) ThrowSqliteError(db_, result, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    const int result = sqlite3_bind_int64(statement_, index, value);
    if (result != SQLITE_OK) ThrowSqliteError(db_, result, "bind");
    return *this;
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Leaves the statement ready to be bound again; the reset repeats the step's error on the
    // handle, so its message is still there for the throw.
    sqlite3_reset(statement_);
    ThrowSqliteError(db_, result, "step");
}

std::string_view SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) return {};
    return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    // sqlite3_reset keeps the bound values, so they are cleared separately and cannot leak into
    // the next use.
    sqlite3_clear_bindings(statement_);
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int result = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        const std::string message = "cannot open the store file " + file.string() + ": " + sqlite3_errstr(result);
        // SQLite usually hands back a handle even when opening fails, and the destructor does not
        // run after a constructor throws, so it is closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw DocDbError(CodeFor(result), message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

void SqliteConnection::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    const int result = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) ThrowSqliteError(db_, result, "\"" + text + "\"");
}

int64_t SqliteConnection::QueryInteger(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    if (!statement.Step()) throw DocDbError(DocDbErrorCode::Internal, "\"" + std::string(sql) + "\" returned no row");
    return statement.Integer(0);
}

void SqliteConnection::RollbackIfOpen() noexcept {
    // Autocommit reads 0 only while a transaction is open.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace platform
