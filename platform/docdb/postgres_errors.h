#pragma once

#include <string_view>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_connection.h"

namespace platform {

// The document database error for a PostgreSQL failure met while `doing` something ("reading
// Server/Dev"): a lost link is Unavailable, a value PostgreSQL cannot hold is InvalidArgument, missing
// or altered tables are DataLoss, anything else Internal. The message keeps the server's own words.
DocDbError ToDocDbError(const PostgresError& error, std::string_view doing);

}  // namespace platform
