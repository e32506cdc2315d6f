#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/docdb/document_store.h"

namespace platform {

// Which store the game opens.
struct DocumentStoreSettings {
    // A postgresql:// (or postgres://) URI selects the server store; empty selects the embedded one.
    // Anything else is refused. The URI may hold a password: it is never logged nor repeated in errors.
    std::string connection;
    // The embedded store's file; when unset, DefaultEmbeddedStoreFile().
    std::optional<std::filesystem::path> embedded_file;

    // `connection` from QARVO_DOCDB.
    static DocumentStoreSettings FromEnvironment();
};

// $QARVO_HOME/qarvo.db; else qarvo/qarvo.db under $XDG_DATA_HOME; else under ~/.local/share.
// Throws DocDbError(FailedPrecondition) when none of these variables is set.
std::filesystem::path DefaultEmbeddedStoreFile();

// Opens (creating when needed) the store the settings select. Throws DocDbError.
std::unique_ptr<DocumentStore> OpenDocumentStore(const DocumentStoreSettings& settings);

}  // namespace platform
