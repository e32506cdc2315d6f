#pragma once

#include <filesystem>
#include <memory>

#include "platform/docdb/document_store.h"

namespace platform {

// Schema version of the embedded store's file; a file written by a newer program is refused.
inline constexpr int kSqliteSchemaVersion = 1;

// Opens the embedded store in one SQLite file, creating the file (owner-only permissions), its folder
// and its schema when missing. Throws DocDbError: DataLoss for a file that is not a store of ours or
// has a newer schema, Unavailable when the file cannot be opened.
std::unique_ptr<DocumentStore> OpenSqliteStore(const std::filesystem::path& file);

}  // namespace platform
