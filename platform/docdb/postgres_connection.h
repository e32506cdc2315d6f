#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

namespace platform {

// A failure of the PostgreSQL server or of the link to it. The SQLSTATE tells what the server refused;
// ConnectionLost tells a broken link, after which the connection is unusable and must be replaced.
class PostgresError : public std::runtime_error {
public:
    PostgresError(const std::string& message, std::string sql_state, bool connectionLost);

    const std::string& SqlState() const { return sql_state_; }
    bool ConnectionLost() const { return connectionLost_; }

private:
    std::string sql_state_;
    bool connectionLost_;
};

// Statement parameters in text form; an empty optional is SQL NULL.
using PostgresParams = std::vector<std::optional<std::string>>;

// The rows of one statement, in text form. Views returned by Text stay valid as long as the result.
class PostgresResult {
public:
    explicit PostgresResult(pg_result* result);

    int Rows() const;
    bool IsNull(int row, int column) const;
    std::string_view Text(int row, int column) const;
    int64_t Integer(int row, int column) const;

private:
    struct Free {
        void operator()(pg_result* result) const;
    };
    std::unique_ptr<pg_result, Free> result_;
};

// One notification received on a channel the connection listens to.
struct PostgresNotification {
    std::string channel;
    std::string payload;
};

// Where and as whom to connect. `uri` is a libpq connection string or postgresql:// URI; whatever it
// leaves out comes from the standard PostgreSQL environment (PGHOST, PGUSER, PGPASSWORD, ...) and the
// password file, as libpq reads them. A `user` and `password` given here replace the URI's. TLS is used
// whenever the server offers it, unless the URI asks otherwise (sslmode). A `schema` given here becomes the
// connection's search path whatever the login's own defaults say.
struct PostgresLogin {
    std::string uri;
    std::optional<std::string> user;
    std::optional<std::string> password;
    std::optional<std::string> schema = std::nullopt;
};

// One libpq connection. Every value reaches the server as a parameter of a single statement, never as
// SQL text. Not thread-safe: one thread uses it at a time.
class PostgresConnection {
public:
    // Connects; throws PostgresError. Error texts never
    // repeat the connection string, which may hold a password. A password the server refuses is an
    // error with SQLSTATE 28P01 that is no lost link.
    // Any login may change its own defaults (ALTER ROLE CURRENT_USER SET ...), and the shared sign-in login
    // is shared by every player, so the session settings this program relies on are set on every new
    // connection: writable transactions at read committed, bounded statement and lock waits, row rules on.
    explicit PostgresConnection(const PostgresLogin& login);
    explicit PostgresConnection(const std::string& uri) : PostgresConnection(PostgresLogin{uri, {}, {}}) {}
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Runs one statement and throws PostgresError when the server refuses it or the link breaks.
    PostgresResult Execute(std::string_view sql, const PostgresParams& params = {});

    bool IsLost() const;
    // Reads what the server sent while the connection sat idle and tells whether the server has ended
    // the session meanwhile (a restart, an administrator's termination), before anything is sent on it.
    bool ClosedWhileIdle();
    int Socket() const;

    // The SCRAM-SHA-256 verifier of a password, computed here so that the password itself never reaches
    // the server in a statement.
    std::string PasswordVerifier(const std::string& password);

    // Reads whatever the server has sent, without blocking, and returns the notifications among it.
    std::vector<PostgresNotification> TakeNotifications();

private:
    PostgresError ErrorFromConnection(std::string_view what) const;

    pg_conn* connection_;
};

}  // namespace platform
