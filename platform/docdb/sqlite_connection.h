#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared SQLite statement, reused: Bind, Step through the rows, Reset. Values are always bound
// as parameters, never spliced into the SQL text. Views returned by Text stay valid until the next
// Step or Reset. Must not outlive its connection.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    // True while there is a row to read; false once done.
    bool Step();
    std::string_view Text(int column) const;
    int64_t Integer(int column) const;
    void Reset();

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// One SQLite connection. Failures are DocDbError: DataLoss for a file that is not a database or is
// corrupt, Unavailable when the file cannot be opened, is locked or the disk is full, Internal else.
// Not thread-safe: one thread uses it at a time.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements that take no parameters (schema, pragmas, BEGIN/COMMIT).
    void Execute(std::string_view sql);
    int64_t QueryInteger(std::string_view sql);
    // Ends a failed transaction; does nothing when SQLite has already rolled it back itself.
    void RollbackIfOpen() noexcept;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// Turns a failed SQLite result code into the DocDbError the stores report.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int result, std::string_view what);

}  // namespace platform
