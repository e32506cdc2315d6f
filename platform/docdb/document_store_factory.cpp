#include "platform/docdb/document_store_factory.h"

#include <cstdlib>

#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_store.h"
#include "platform/docdb/sqlite_store.h"

namespace platform {
namespace {

constexpr const char* kStoreFileName = "qarvo.db";

std::optional<std::filesystem::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

bool IsServerUri(const std::string& connection) {
    return connection.starts_with("postgresql://") || connection.starts_with("postgres://");
}

}  // namespace

DocumentStoreSettings DocumentStoreSettings::FromEnvironment() {
    DocumentStoreSettings settings;
    if (const char* connection = std::getenv("QARVO_DOCDB")) settings.connection = connection;
    return settings;
}

std::filesystem::path DefaultEmbeddedStoreFile() {
    if (auto home = Variable("QARVO_HOME")) return *home / kStoreFileName;
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (auto data = Variable("XDG_DATA_HOME"); data && data->is_absolute()) return *data / "qarvo" / kStoreFileName;
    if (auto home = Variable("HOME")) return *home / ".local" / "share" / "qarvo" / kStoreFileName;
    throw DocDbError(DocDbErrorCode::FailedPrecondition,
                     "no folder for the document store: set QARVO_HOME, XDG_DATA_HOME or HOME");
}

std::unique_ptr<DocumentStore> OpenDocumentStore(const DocumentStoreSettings& settings) {
    if (IsServerUri(settings.connection)) return OpenPostgresStore(settings.connection);
    if (!settings.connection.empty()) {
        // The text may hold a password, so it is not repeated.
        throw DocDbError(DocDbErrorCode::InvalidArgument,
                         "QARVO_DOCDB must be empty (embedded store) or a postgresql:// URI");
    }
    return OpenSqliteStore(settings.embedded_file ? *settings.embedded_file : DefaultEmbeddedStoreFile());
}

}  // namespace platform
