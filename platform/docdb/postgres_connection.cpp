#include "platform/docdb/postgres_connection.h"

#include <poll.h>

#include <charconv>
#include <set>

#include "platform/core/log.h"
#include "platform/core/shared_library.h"
#include "platform/docdb/libpq_library.h"

namespace platform {
namespace {

const LibpqLibrary& Libpq() { return LibpqLibrary::Get(); }

// SQLSTATE class 08 is "connection exception".
constexpr std::string_view kConnectionExceptionClass = "08";

std::string TrimmedMessage(const char* message) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.empty() ? "no detail from libpq" : text;
}

// SQLSTATE 22023 (invalid_parameter_value), also given to a connection setting libpq cannot read.
constexpr const char* kInvalidParameterValue = "22023";

// SQLSTATE 28P01: the server refused the password.
constexpr const char* kInvalidPassword = "28P01";

// A server that ends a session sends its reason and then closes; each read takes one of the two.
constexpr int kIdleReadsToNoticeAClose = 3;

// Server messages below WARNING (such as "already exists, skipping") are routine; warnings are logged.
void LogServerWarning(void*, const PGresult* notice) {
    const char* severity = Libpq().PQresultErrorField(notice, PG_DIAG_SEVERITY_NONLOCALIZED);
    if (severity != nullptr && std::string_view(severity) == "WARNING") {
        Log::Warning("PostgreSQL: " + TrimmedMessage(Libpq().PQresultErrorMessage(notice)));
    }
}

// libpq quotes pieces of a connection string it cannot use, and those pieces may hold a password: every
// quoted text but an option name is left out.
std::string WithoutQuotedSettings(const std::string& message) {
    static const std::set<std::string> options = [] {
        std::set<std::string> names;
        PQconninfoOption* defaults = Libpq().PQconndefaults();
        for (PQconninfoOption* option = defaults; option && option->keyword; ++option) names.insert(option->keyword);
        Libpq().PQconninfoFree(defaults);
        return names;
    }();
    std::string text;
    size_t at = 0;
    while (at < message.size()) {
        const size_t open = message.find('"', at);
        const size_t close = open == std::string::npos ? std::string::npos : message.find('"', open + 1);
        if (close == std::string::npos) {
            text += message.substr(at);
            break;
        }
        const std::string quoted = message.substr(open + 1, close - open - 1);
        text += message.substr(at, open - at) + "\"" + (options.count(quoted) ? quoted : "...") + "\"";
        at = close + 1;
    }
    return text;
}

// The settings every connection of this program relies on, whatever the login's own defaults say: they
// travel with the connection request, so they hold from its first moment. A commit never needs long; a
// wait past these bounds fails the call, so the player hears of it and retries. The connection setting's
// own options follow and may change them.
constexpr const char* kStartupOptions =
    "-c default_transaction_read_only=off -c default_transaction_isolation=read\\ committed"
    " -c statement_timeout=20s -c lock_timeout=15s -c idle_in_transaction_session_timeout=60s"
    " -c idle_session_timeout=0 -c row_security=on -c standard_conforming_strings=on"
    " -c transform_null_equals=off";

// The search path naming the store's schema first; the schema name is handed over as a parameter.
constexpr const char* kSetSearchPath =
    "SELECT set_config('search_path', quote_ident($1) || ', pg_catalog, pg_temp', false)";

// The options of the connection string, if it has any.
std::string OptionsOf(const PQconninfoOption* parsed) {
    for (const PQconninfoOption* option = parsed; option && option->keyword; ++option) {
        if (std::string_view(option->keyword) == "options" && option->val) return option->val;
    }
    return "";
}

std::string SqlStateOf(const PGresult* result) {
    const char* state = result ? Libpq().PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return state ? state : "";
}

}  // namespace

PostgresError::PostgresError(const std::string& message, std::string sql_state, bool connectionLost)
    : std::runtime_error(message), sql_state_(std::move(sql_state)), connectionLost_(connectionLost) {}

void PostgresResult::Free::operator()(pg_result* result) const { Libpq().PQclear(result); }

PostgresResult::PostgresResult(pg_result* result) : result_(result) {}

int PostgresResult::Rows() const { return Libpq().PQntuples(result_.get()); }

bool PostgresResult::IsNull(int row, int column) const { return Libpq().PQgetisnull(result_.get(), row, column) != 0; }

std::string_view PostgresResult::Text(int row, int column) const {
    const LibpqLibrary& libpq = Libpq();
    return {libpq.PQgetvalue(result_.get(), row, column),
            static_cast<size_t>(libpq.PQgetlength(result_.get(), row, column))};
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
    // The first connection loads libpq; without it no connection can be made.
    try {
        Libpq();
    } catch (const SharedLibraryError& error) {
        throw PostgresError(std::string(error.what()) + " (installed by the Debian package libpq5)", "", true);
    }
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
    char* parseError = nullptr;
    PQconninfoOption* parsed = Libpq().PQconninfoParse(login.uri.c_str(), &parseError);
    if (parsed == nullptr) {
        const std::string detail = WithoutQuotedSettings(TrimmedMessage(parseError));
        Libpq().PQfreemem(parseError);
        throw PostgresError("The PostgreSQL connection setting is no valid connection string or URI: " + detail,
                            kInvalidParameterValue, false);
    }
    const std::string ownOptions = OptionsOf(parsed);
    Libpq().PQconninfoFree(parsed);
    const std::string options = std::string(kStartupOptions) + (ownOptions.empty() ? "" : " " + ownOptions);
    keywords.insert(keywords.end() - 2, "options");
    values.insert(values.end() - 2, options.c_str());
    connection_ = Libpq().PQconnectdbParams(keywords.data(), values.data(), 1);
    if (connection_ == nullptr) throw PostgresError("Could not allocate a PostgreSQL connection", "", true);
    if (Libpq().PQstatus(connection_) != CONNECTION_OK) {
        PostgresError error = ErrorFromConnection("Could not connect to the PostgreSQL document store");
        const bool refusedPassword = login.password && Libpq().PQconnectionUsedPassword(connection_) != 0;
        Libpq().PQfinish(connection_);
        const std::string message = WithoutQuotedSettings(error.what());
        if (refusedPassword) throw PostgresError(message, kInvalidPassword, false);
        throw PostgresError(message, error.SqlState(), true);
    }
    Libpq().PQsetNoticeReceiver(connection_, LogServerWarning, nullptr);
    if (!login.schema) return;
    try {
        Execute(kSetSearchPath, {*login.schema});
    } catch (...) {
        Libpq().PQfinish(connection_);
        throw;
    }
}

PostgresConnection::~PostgresConnection() { Libpq().PQfinish(connection_); }

PostgresResult PostgresConnection::Execute(std::string_view sql, const PostgresParams& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params) values.push_back(param ? param->c_str() : nullptr);
    std::string statement(sql);
    PGresult* result = Libpq().PQexecParams(connection_, statement.c_str(), static_cast<int>(values.size()), nullptr,
                                    values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = Libpq().PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return PostgresResult(result);

    std::string state = SqlStateOf(result);
    const std::string detail =
        TrimmedMessage(result ? Libpq().PQresultErrorMessage(result) : Libpq().PQerrorMessage(connection_));
    Libpq().PQclear(result);
    const bool lost = IsLost() || state.starts_with(kConnectionExceptionClass);
    const std::string message = lost ? "Lost the connection to the PostgreSQL document store: " + detail
                                     : "The PostgreSQL document store refused a statement: " + detail;
    throw PostgresError(message, std::move(state), lost);
}

bool PostgresConnection::IsLost() const { return Libpq().PQstatus(connection_) != CONNECTION_OK; }

bool PostgresConnection::ClosedWhileIdle() {
    for (int read = 0; read < kIdleReadsToNoticeAClose && !IsLost(); ++read) {
        pollfd socket{Libpq().PQsocket(connection_), POLLIN, 0};
        if (poll(&socket, 1, 0) <= 0) break;
        if (Libpq().PQconsumeInput(connection_) == 0) break;
    }
    return IsLost();
}

int PostgresConnection::Socket() const { return Libpq().PQsocket(connection_); }

std::vector<PostgresNotification> PostgresConnection::TakeNotifications() {
    if (Libpq().PQconsumeInput(connection_) == 0) throw ErrorFromConnection("Lost the PostgreSQL listener connection");
    std::vector<PostgresNotification> received;
    while (PGnotify* notify = Libpq().PQnotifies(connection_)) {
        received.push_back({notify->relname, notify->extra ? notify->extra : ""});
        Libpq().PQfreemem(notify);
    }
    return received;
}

std::string PostgresConnection::PasswordVerifier(const std::string& password) {
    char* verifier = Libpq().PQencryptPasswordConn(connection_, password.c_str(), "", "scram-sha-256");
    if (verifier == nullptr) throw ErrorFromConnection("Could not derive a password verifier");
    std::string text(verifier);
    Libpq().PQfreemem(verifier);
    return text;
}

PostgresError PostgresConnection::ErrorFromConnection(std::string_view what) const {
    return PostgresError(std::string(what) + ": " + TrimmedMessage(Libpq().PQerrorMessage(connection_)), "", true);
}

}  // namespace platform
