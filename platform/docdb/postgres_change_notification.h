#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/docdb/document_change.h"

namespace platform {

// What one notification tells about a commit of the server store. A commit sends one notification per
// document it changed, carrying that document's path only, or one notification with a count of 0 when
// it changed nothing. Every client on the channel receives every notification, so no document data
// travels in one: the receiver reads the document again with its own rights.
struct PostgresChangeNotification {
    int64_t sequence = 0;
    size_t count = 0;
    std::optional<DocumentPath> path;
};

// PostgreSQL refuses notification payloads of 8000 bytes or more.
inline constexpr size_t kPostgresMaxPayloadBytes = 7999;

// The payloads of one commit, in the order of its changes. `schema` names the store, since one
// database can hold several. Throws DocDbError(InvalidArgument) for text that is not UTF-8.
std::vector<std::string> EncodeChangeNotifications(const std::string& schema, int64_t sequence,
                                                   const std::vector<DocumentChange>& changes);

// None for a payload of another store or one not written by EncodeChangeNotifications.
std::optional<PostgresChangeNotification> DecodeChangeNotification(const std::string& schema,
                                                                   const std::string& payload);

}  // namespace platform
