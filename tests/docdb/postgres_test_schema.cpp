#include "postgres_test_schema.h"

#include "platform/docdb/postgres_connection.h"

#include <unistd.h>

#include <cstdlib>
#include <random>

namespace platform {
namespace {

// Digits, lower-case letters and underscores only, so the name needs no quoting in SQL text.
std::string FreshSchemaName() {
    std::random_device entropy;
    std::uniform_int_distribution<uint32_t> any;
    return "qarvo_test_" + std::to_string(getpid()) + "_" + std::to_string(any(entropy));
}

bool IsUri(const std::string& connection) {
    return connection.starts_with("postgresql://") || connection.starts_with("postgres://");
}

}  // namespace

std::optional<std::string> PostgresTestSchema::ServerUri() {
    const char* uri = std::getenv("QARVO_TEST_DOCDB");
    if (uri == nullptr || *uri == '\0') return std::nullopt;
    return std::string(uri);
}

PostgresTestSchema::PostgresTestSchema(std::string server_uri)
    : server_uri_(std::move(server_uri)), name_(FreshSchemaName()), owned_(true) {
    PostgresConnection(server_uri_).Execute("CREATE SCHEMA " + name_);
}

PostgresTestSchema::PostgresTestSchema(std::string server_uri, std::string existing_name)
    : server_uri_(std::move(server_uri)), name_(std::move(existing_name)), owned_(false) {}

PostgresTestSchema::~PostgresTestSchema() {
    if (!owned_) return;
    try {
        PostgresConnection(server_uri_).Execute("DROP SCHEMA " + name_ + " CASCADE");
    } catch (const PostgresError&) {
        // The throwaway cluster goes away with its schemas; a failed drop only leaves tables behind.
    }
}

std::string PostgresTestSchema::Uri() const {
    if (IsUri(server_uri_)) {
        const char separator = server_uri_.find('?') == std::string::npos ? '?' : '&';
        return server_uri_ + separator + "application_name=" + name_ + "&options=-csearch_path%3D" + name_;
    }
    return server_uri_ + " application_name=" + name_ + " options=-csearch_path=" + name_;
}

}  // namespace platform
