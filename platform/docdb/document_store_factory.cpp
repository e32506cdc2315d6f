/*
 * Chooses between the server store and the embedded store by the connection text, and opens the
 * chosen one.
 */
#include "platform/docdb/document_store_factory.h"

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/sqlite_store.h"

namespace platform {

DocumentStoreSettings DocumentStoreSettings::Of(const GameSettings& settings) {
    return DocumentStoreSettings{settings.docdbConnection, settings.EmbeddedStoreFile()};
}

std::unique_ptr<DocumentStore> OpenDocumentStore(const DocumentStoreSettings& settings) {
    // Tested first, so a server connection wins and embeddedFile may then be empty.
    if (IsServerStoreUri(settings.connection)) return OpenPostgresStore(settings.connection);
    // Text that is neither empty nor a server URI is refused rather than ignored; otherwise a
    // mistyped URI would quietly open the embedded store.
    if (!settings.connection.empty()) {
        // The text may hold a password, so it is not repeated.
        throw DocDbError(DocDbErrorCode::InvalidArgument,
                         "QARVO_DOCDB must be empty (embedded store) or a postgresql:// URI");
    }
    if (settings.embeddedFile.empty()) throw DocDbError(DocDbErrorCode::InvalidArgument, "no file for the embedded store");
    return OpenSqliteStore(settings.embeddedFile);
}

std::unique_ptr<DocumentStore> OpenDocumentStore(const GameSettings& settings) {
    return OpenDocumentStore(DocumentStoreSettings::Of(settings));
}

}  // namespace platform
