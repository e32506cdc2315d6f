#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/docdb/document_store.h"
#include "platform/settings/game_settings.h"

namespace platform {

// Which store the game opens.
struct DocumentStoreSettings {
    // A postgresql:// (or postgres://) URI selects the server store; empty selects the embedded one.
    // Anything else is refused. The URI may hold a password: it is never logged nor repeated in errors.
    std::string connection;
    // The embedded store's file.
    std::filesystem::path embeddedFile;

    // The store that the game's settings select: their connection, else the embedded file in their
    // user-data folder.
    static DocumentStoreSettings Of(const GameSettings& settings);
};

// Opens (creating when needed) the store the settings select. Throws DocDbError.
std::unique_ptr<DocumentStore> OpenDocumentStore(const DocumentStoreSettings& settings);
std::unique_ptr<DocumentStore> OpenDocumentStore(const GameSettings& settings);

}  // namespace platform
