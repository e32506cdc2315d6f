#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_store.h"

namespace platform {

// A schema of its own in the test database, so that tests running side by side (ctest runs each case as
// its own process) never see each other's documents. Dropped with everything in it on destruction.
class PostgresTestSchema {
public:
    // The test server from QARVO_TEST_DOCDB (set by scripts/with-postgres), or none when it is unset.
    static std::optional<std::string> ServerUri() {
        const char* uri = std::getenv("QARVO_TEST_DOCDB");
        if (uri == nullptr || *uri == '\0') return std::nullopt;
        return std::string(uri);
    }

    // Why a server's test case skips itself without one.
    static constexpr const char* kNoServer = "no test server: QARVO_TEST_DOCDB is unset (scripts/with-postgres sets it)";

    explicit PostgresTestSchema(std::string server_uri)
        : server_uri_(std::move(server_uri)), name_(FreshSchemaName()), owned_(true) {
        PostgresConnection(server_uri_).Execute("CREATE SCHEMA " + name_);
    }
    // Joins a schema made by another process (a child that writes to its parent's store); not dropped.
    PostgresTestSchema(std::string server_uri, std::string existing_name)
        : server_uri_(std::move(server_uri)), name_(std::move(existing_name)), owned_(false) {}
    ~PostgresTestSchema() {
        if (!owned_) return;
        try {
            PostgresConnection(server_uri_).Execute("DROP SCHEMA " + name_ + " CASCADE");
        } catch (const PostgresError&) {
            // The throwaway cluster goes away with its schemas; a failed drop only leaves tables behind.
        }
    }
    PostgresTestSchema(const PostgresTestSchema&) = delete;
    PostgresTestSchema& operator=(const PostgresTestSchema&) = delete;

    const std::string& Name() const { return name_; }
    // The server connection string with this schema as the search path and its name as the application
    // name, so a test can find the connections of its own stores in pg_stat_activity.
    std::string Uri() const {
        if (server_uri_.starts_with("postgresql://") || server_uri_.starts_with("postgres://")) {
            const char separator = server_uri_.find('?') == std::string::npos ? '?' : '&';
            return server_uri_ + separator + "application_name=" + name_ + "&options=-csearch_path%3D" + name_;
        }
        return server_uri_ + " application_name=" + name_ + " options=-csearch_path=" + name_;
    }

private:
    // Digits, lower-case letters and underscores only, so the name needs no quoting in SQL text.
    static std::string FreshSchemaName() {
        std::random_device entropy;
        std::uniform_int_distribution<uint32_t> any;
        return "qarvo_test_" + std::to_string(getpid()) + "_" + std::to_string(any(entropy));
    }

    std::string server_uri_;
    std::string name_;
    bool owned_;
};

// A store on a schema of its own on the test server, the schema dropped once the store is gone; none
// without a test server, so that a case listed either way can skip itself.
inline std::shared_ptr<DocumentStore> OpenStoreOnFreshSchema() {
    const auto server = PostgresTestSchema::ServerUri();
    if (!server) return nullptr;
    auto schema = std::make_shared<PostgresTestSchema>(*server);
    auto store = OpenPostgresStore(schema->Uri());
    return std::shared_ptr<DocumentStore>(store.release(), [schema](DocumentStore* opened) { delete opened; });
}

}  // namespace platform
