#include "platform/docdb/postgres_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>

#include "platform/core/log.h"

namespace platform {
namespace {

// SQLSTATE class 08 is "connection exception".
constexpr std::string_view kConnectionExceptionClass = "08";

std::string TrimmedMessage(const char* message) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.empty() ? "no detail from libpq" : text;
}

// SQLSTATE 28P01: the server refused the password.
constexpr const char* kInvalidPassword = "28P01";

// A server that ends a session sends its reason and then closes; each read takes one of the two.
constexpr int kIdleReadsToNoticeAClose = 3;

// Server messages below WARNING (such as "already exists, skipping") are routine; warnings are logged.
void LogServerWarning(void*, const PGresult* notice) {
    const char* severity = PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (severity != nullptr && std::string_view(severity) == "WARNING") {
        Log::Warning("PostgreSQL: " + TrimmedMessage(PQresultErrorMessage(notice)));
    }
}

std::string SqlStateOf(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state ? state : "";
}

}  // namespace

PostgresError::PostgresError(const std::string& message, std::string sql_state, bool connectionLost)
    : std::runtime_error(message), sql_state_(std::move(sql_state)), connectionLost_(connectionLost) {}

void PostgresResult::Free::operator()(pg_result* result) const { PQclear(result); }

PostgresResult::PostgresResult(pg_result* result) : result_(result) {}

int PostgresResult::Rows() const { return PQntuples(result_.get()); }

bool PostgresResult::IsNull(int row, int column) const { return PQgetisnull(result_.get(), row, column) != 0; }

std::string_view PostgresResult::Text(int row, int column) const {
    return {PQgetvalue(result_.get(), row, column), static_cast<size_t>(PQgetlength(result_.get(), row, column))};
}

int64_t PostgresResult::Integer(int row, int column) const {
    const std::string_view text = Text(row, column);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw PostgresError("PostgreSQL returned \"" + std::string(text) + "\" where a whole number was expected", "",
                            false);
    }
    return value;
}

PostgresConnection::PostgresConnection(const PostgresLogin& login) {
    // Earlier keywords are defaults the connection string may override; the login and the encoding come
    // after it because they must win (documents travel as UTF-8 JSON whatever the caller asks for).
    std::vector<const char*> keywords = {"application_name", "connect_timeout", "sslmode", "dbname"};
    std::vector<const char*> values = {"qarvo", "10", "prefer", login.uri.c_str()};
    if (login.user) {
        keywords.push_back("user");
        values.push_back(login.user->c_str());
    }
    if (login.password) {
        keywords.push_back("password");
        values.push_back(login.password->c_str());
    }
    keywords.push_back("client_encoding");
    values.push_back("UTF8");
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    connection_ = PQconnectdbParams(keywords.data(), values.data(), 1);
    if (connection_ == nullptr) throw PostgresError("Could not allocate a PostgreSQL connection", "", true);
    if (PQstatus(connection_) != CONNECTION_OK) {
        PostgresError error = ErrorFromConnection("Could not connect to the PostgreSQL document store");
        const bool refusedPassword = login.password && PQconnectionUsedPassword(connection_) != 0;
        PQfinish(connection_);
        if (refusedPassword) throw PostgresError(error.what(), kInvalidPassword, false);
        throw error;
    }
    PQsetNoticeReceiver(connection_, LogServerWarning, nullptr);
}

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

PostgresResult PostgresConnection::Execute(std::string_view sql, const PostgresParams& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params) values.push_back(param ? param->c_str() : nullptr);
    std::string statement(sql);
    PGresult* result = PQexecParams(connection_, statement.c_str(), static_cast<int>(values.size()), nullptr,
                                    values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return PostgresResult(result);

    std::string state = SqlStateOf(result);
    const std::string detail = TrimmedMessage(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_));
    PQclear(result);
    const bool lost = IsLost() || state.starts_with(kConnectionExceptionClass);
    const std::string message = lost ? "Lost the connection to the PostgreSQL document store: " + detail
                                     : "The PostgreSQL document store refused a statement: " + detail;
    throw PostgresError(message, std::move(state), lost);
}

bool PostgresConnection::IsLost() const { return PQstatus(connection_) != CONNECTION_OK; }

bool PostgresConnection::ClosedWhileIdle() {
    for (int read = 0; read < kIdleReadsToNoticeAClose && !IsLost(); ++read) {
        pollfd socket{PQsocket(connection_), POLLIN, 0};
        if (poll(&socket, 1, 0) <= 0) break;
        if (PQconsumeInput(connection_) == 0) break;
    }
    return IsLost();
}

int PostgresConnection::Socket() const { return PQsocket(connection_); }

std::vector<PostgresNotification> PostgresConnection::TakeNotifications() {
    if (PQconsumeInput(connection_) == 0) throw ErrorFromConnection("Lost the PostgreSQL listener connection");
    std::vector<PostgresNotification> received;
    while (PGnotify* notify = PQnotifies(connection_)) {
        received.push_back({notify->relname, notify->extra ? notify->extra : ""});
        PQfreemem(notify);
    }
    return received;
}

std::string PostgresConnection::PasswordVerifier(const std::string& password) {
    char* verifier = PQencryptPasswordConn(connection_, password.c_str(), "", "scram-sha-256");
    if (verifier == nullptr) throw ErrorFromConnection("Could not derive a password verifier");
    std::string text(verifier);
    PQfreemem(verifier);
    return text;
}

PostgresError PostgresConnection::ErrorFromConnection(std::string_view what) const {
    return PostgresError(std::string(what) + ": " + TrimmedMessage(PQerrorMessage(connection_)), "", true);
}

}  // namespace platform
