/*
 * Turns failure codes into names and puts the name in front of the message that an exception
 * carries.
 */
#include "platform/docdb/docdb_error.h"

namespace platform {

std::string_view DocDbErrorCodeName(DocDbErrorCode code) {
    switch (code) {
        case DocDbErrorCode::InvalidArgument: return "InvalidArgument";
        case DocDbErrorCode::NotFound: return "NotFound";
        case DocDbErrorCode::Aborted: return "Aborted";
        case DocDbErrorCode::FailedPrecondition: return "FailedPrecondition";
        case DocDbErrorCode::Unavailable: return "Unavailable";
        case DocDbErrorCode::Unimplemented: return "Unimplemented";
        case DocDbErrorCode::PermissionDenied: return "PermissionDenied";
        case DocDbErrorCode::Unauthenticated: return "Unauthenticated";
        case DocDbErrorCode::DataLoss: return "DataLoss";
        case DocDbErrorCode::Internal: return "Internal";
    }
    // Reached only by a value that is none of the enumerators, since each case above returns.
    return "Unknown";
}

// The code NotFound with the message "no row" makes what() return "NotFound: no row".
DocDbError::DocDbError(DocDbErrorCode code, const std::string& message)
    : std::runtime_error(std::string(DocDbErrorCodeName(code)) + ": " + message), code_(code) {}

}  // namespace platform
