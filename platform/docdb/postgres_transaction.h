#pragma once

namespace platform {

class PostgresConnection;

// One server transaction, rolled back unless committed. The connection must outlive the guard.
class PostgresTransaction {
public:
    // Starts the transaction at read committed whatever the server's default: the store orders its commits
    // on a row lock (see postgres_schema.cpp), which a stricter level would turn into serialization failures.
    explicit PostgresTransaction(PostgresConnection& connection);
    ~PostgresTransaction();
    PostgresTransaction(const PostgresTransaction&) = delete;
    PostgresTransaction& operator=(const PostgresTransaction&) = delete;

    void Commit();

private:
    PostgresConnection& connection_;
    bool open_ = true;
};

}  // namespace platform
