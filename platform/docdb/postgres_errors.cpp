#include "platform/docdb/postgres_errors.h"

#include <string>

namespace platform {
namespace {

// SQLSTATE 22P05: JSONB text cannot hold the character U+0000.
constexpr std::string_view kUntranslatableCharacter = "22P05";

// SQLSTATE class 22 is "data exception" (a value the server refused); class 54 is "program limit
// exceeded" (a document beyond JSONB's size limit).
bool IsRefusedValue(const std::string& sql_state) { return sql_state.starts_with("22") || sql_state.starts_with("54"); }

// SQLSTATE 42501: the signed-in account may not touch that row or table.
constexpr std::string_view kInsufficientPrivilege = "42501";

// Class 42 covers missing tables and columns: someone dropped or altered the store's tables.
bool IsBrokenSchema(const std::string& sql_state) { return sql_state.starts_with("42"); }

// A store too busy to answer in time: a lock or statement wait ran out (55P03, 57014), the server or the
// login has no connection or resource to spare (class 53). The call may succeed when tried again.
bool IsBusy(const std::string& sql_state) {
    return sql_state == "55P03" || sql_state == "57014" || sql_state.starts_with("53");
}

}  // namespace

DocDbError ToDocDbError(const PostgresError& error, std::string_view doing) {
    const std::string message = "PostgreSQL document store, " + std::string(doing) + ": " + error.what();
    if (error.ConnectionLost()) return DocDbError(DocDbErrorCode::Unavailable, message);
    if (IsBusy(error.SqlState())) return DocDbError(DocDbErrorCode::Unavailable, message + " (the store is busy)");
    if (error.SqlState() == kUntranslatableCharacter) {
        return DocDbError(DocDbErrorCode::InvalidArgument,
                          message + " (PostgreSQL text cannot hold the character U+0000)");
    }
    if (error.SqlState() == "22023") return DocDbError(DocDbErrorCode::InvalidArgument, message);
    if (IsRefusedValue(error.SqlState())) {
        return DocDbError(DocDbErrorCode::InvalidArgument, message + " (PostgreSQL cannot store this value)");
    }
    if (error.SqlState() == kInsufficientPrivilege) return DocDbError(DocDbErrorCode::PermissionDenied, message);
    if (error.SqlState() == "28P01" || error.SqlState() == "28000") {
        return DocDbError(DocDbErrorCode::Unauthenticated, message);
    }
    if (IsBrokenSchema(error.SqlState())) return DocDbError(DocDbErrorCode::DataLoss, message);
    return DocDbError(DocDbErrorCode::Internal, message);
}

}  // namespace platform
