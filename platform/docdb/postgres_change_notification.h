#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/docdb/document_change.h"

namespace platform {

// What a notification tells about a commit of the server store: its number, nothing else. Every login
// that can reach the server may listen on the channel, and any of them may send on it, so a notification
// names no document (paths hold sign-in ids and account numbers) and is only a hint: the receiver reads
// the commit counter with its own rights, and a forged notification costs it that one read.
struct PostgresChangeNotification {
    int64_t sequence = 0;
};

// The payload of one commit. `schema` names the store, since one database can hold several.
// Throws DocDbError(InvalidArgument) for a store name that is not UTF-8.
std::string EncodeChangeNotification(const std::string& schema, int64_t sequence);

// None for a payload of another store or one not written by EncodeChangeNotification.
std::optional<PostgresChangeNotification> DecodeChangeNotification(const std::string& schema,
                                                                   const std::string& payload);

}  // namespace platform
