#pragma once

#include <optional>
#include <string>

namespace platform {

// A schema of its own in the test database, so that tests running side by side (ctest runs each case as
// its own process) never see each other's documents. Dropped with everything in it on destruction.
class PostgresTestSchema {
public:
    // The test server from QARVO_TEST_DOCDB (set by scripts/with-postgres), or none when it is unset.
    static std::optional<std::string> ServerUri();

    explicit PostgresTestSchema(std::string server_uri);
    // Joins a schema made by another process (a child that writes to its parent's store); not dropped.
    PostgresTestSchema(std::string server_uri, std::string existing_name);
    ~PostgresTestSchema();
    PostgresTestSchema(const PostgresTestSchema&) = delete;
    PostgresTestSchema& operator=(const PostgresTestSchema&) = delete;

    const std::string& Name() const { return name_; }
    // The server connection string with this schema as the search path and its name as the application
    // name, so a test can find the connections of its own stores in pg_stat_activity.
    std::string Uri() const;

private:
    std::string server_uri_;
    std::string name_;
    bool owned_;
};

}  // namespace platform
