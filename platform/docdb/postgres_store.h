#pragma once

#include <memory>
#include <string>

#include "platform/docdb/document_store.h"

namespace platform {

// Opens the server store: documents as JSONB rows of a PostgreSQL database, reached through libpq with
// a connection string or postgresql:// URI (from QARVO_DOCDB; credentials, if any, travel only inside it
// and are never logged or repeated in errors). The tables live in the connection's current schema and are
// created on first connect. Throws DocDbError: Unavailable when the server cannot be reached, DataLoss
// for a schema written by a newer program.
//
// Behaviour the embedded store does not share:
// - A connection lost during a call fails that call, and every call waiting behind it, with Unavailable.
//   The next call connects again, as does a call that finds the server ended the session while the
//   connection sat idle; while the server cannot be reached, each call fails with Unavailable. A commit
//   whose link broke while it was being confirmed may or may not have been applied, and its error says so.
// - Listeners reconnect on their own (every second) and then read their state again.
// - Server timestamps take the server's clock at the moment the commit takes its place in the commit order.
// - PostgreSQL keeps no U+0000 character in text, so a string holding one is refused with InvalidArgument,
//   and its numbers have no negative zero, so -0.0 reads back as 0.0.
// - Commits by other clients are heard of through LISTEN/NOTIFY, whose notifications carry only a commit
//   number, and are reported as a resync up to the latest commit, so listeners read their state again.
// - Every connection sets the session settings it relies on (see PostgresConnection) and the store's
//   schema as its search path; the schema comes from the connection setting, never from a login's own
//   defaults. A statement or lock wait past its bound fails with Unavailable (the store is busy).
std::unique_ptr<DocumentStore> OpenPostgresStore(const std::string& uri);

}  // namespace platform
