#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Why a document database call failed. Callers branch on the code, never on the message text.
enum class DocDbErrorCode {
    InvalidArgument,     // a bad path, field name, value or query, refused before anything is sent
    NotFound,            // an update of a document that does not exist
    Aborted,             // a transaction whose reads kept changing underneath it
    FailedPrecondition,  // a call in the wrong state (a batch committed twice, a read after a write)
    Unavailable,         // the store cannot be reached (a lost server connection)
    Unimplemented,       // the backend cannot do what was asked
    PermissionDenied,    // a read or write outside what the signed-in account may touch
    Unauthenticated,     // a sign-in whose secret does not prove the identity it claims
    DataLoss,            // stored data that cannot be read back (a corrupt file, a newer schema)
    Internal,            // a fault inside the store
};

std::string_view DocDbErrorCodeName(DocDbErrorCode code);

// The one failure type of the document database: a message a maintainer can act on, and a code.
class DocDbError : public std::runtime_error {
public:
    DocDbError(DocDbErrorCode code, const std::string& message);

    DocDbErrorCode Code() const { return code_; }

private:
    DocDbErrorCode code_;
};

}  // namespace platform
