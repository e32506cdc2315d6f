/*
 * Carries out the store's reads, commits and account calls over one connection guarded by mutex_.
 * Each call goes through WithConnectionLocked, which connects when needed, runs the work and turns
 * PostgreSQL errors into DocDbError. A commit plans its changes from documents loaded inside its
 * transaction, then reports them to the change feed once the lock is released. Signing in replaces
 * the connection with one that acts for the account and gives the feed the same login, so later
 * calls and reconnects keep that identity.
 */
#include "platform/docdb/postgres_store.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/docdb/commit_plan.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/postgres_access.h"
#include "platform/docdb/postgres_change_feed.h"
#include "platform/docdb/postgres_change_notification.h"
#include "platform/docdb/postgres_connection.h"
#include "platform/docdb/postgres_document_table.h"
#include "platform/docdb/postgres_errors.h"
#include "platform/docdb/postgres_schema.h"
#include "platform/docdb/postgres_transaction.h"
#include "platform/docdb/query_evaluation.h"

namespace platform {
namespace {

// The documents a commit must read: those with preconditions and those it merges into or updates.
// A whole-document set or a delete does not depend on the state it replaces, so its document is not read.
std::vector<DocumentPath> PathsToLoad(const CommitRequest& request) {
    // A document with both a precondition and a merge is listed twice, which Load tolerates. Any
    // other path looks absent to the commit's planning, so a new kind of write that depends on the
    // old state must be added here.
    std::vector<DocumentPath> paths;
    for (const auto& precondition : request.preconditions) paths.push_back(precondition.path);
    for (const auto& write : request.writes) {
        if (write.kind == WriteKind::Merge || write.kind == WriteKind::Update) paths.push_back(write.path);
    }
    return paths;
}

// The sign-in functions name their refusals by SQLSTATE; everything else maps as for any statement.
DocDbError SignInError(const PostgresError& error, std::string_view doing) {
    const std::string message = "PostgreSQL document store, " + std::string(doing) + ": " + error.what();
    if (error.SqlState() == "23505") return DocDbError(DocDbErrorCode::Aborted, message);
    if (error.SqlState() == "22023") return DocDbError(DocDbErrorCode::InvalidArgument, message);
    if (error.SqlState() == "55000") return DocDbError(DocDbErrorCode::FailedPrecondition, message);
    return ToDocDbError(error, doing);
}

// Any login may set its own default search path, and the shared sign-in login is everyone's: the store's
// schema comes from the connection setting, the database or the server, never from a login's own defaults.
void IgnoreOwnSearchPath(PostgresConnection& connection) {
    // pg_settings names where the current value came from: "user" is a default set on the login,
    // "database user" one set on the login for this database.
    PostgresResult source = connection.Execute("SELECT source FROM pg_settings WHERE name = 'search_path'");
    if (source.Rows() == 0 || (source.Text(0, 0) != "user" && source.Text(0, 0) != "database user")) return;
    Log::Warning("PostgreSQL document store: the login's own default search_path is ignored; name the store's "
                 "schema in the connection setting (options=-csearch_path=...) when it is not public");
    // The last argument, false, makes the setting last for the whole session rather than the
    // current transaction.
    connection.Execute("SELECT set_config('search_path', 'public, pg_catalog, pg_temp', false)");
}

DocDbError Unavailable(std::string_view doing, const std::string& why) {
    return DocDbError(DocDbErrorCode::Unavailable, "PostgreSQL document store, " + std::string(doing) + ": " + why);
}

// One connection for the store's own statements, used by one call at a time: the client issues its
// requests one after another, and commits apply one at a time on the server anyway. The change feed
// keeps a second connection for notifications.
class PostgresStore final : public DocumentStore, public AccountGate {
public:
    explicit PostgresStore(std::string uri) : login_{std::move(uri), {}, {}} {
        std::lock_guard lock(mutex_);
        Connect("connecting");
        // The feed is created after Connect because it needs the schema found there, both as an
        // argument and inside login_.
        feed_ = std::make_unique<PostgresChangeFeed>(login_, schema_);
    }

    std::string_view Name() const override { return "postgresql"; }

    DocumentRead Get(const DocumentPath& path) override {
        return WithConnection("reading " + path.ToString(), [&](PostgresConnection& connection) {
            // restricted_ is read inside the callback, under the lock and after any reconnect,
            // since Connect may just have changed it.
            return PostgresDocumentTable(connection, restricted_).Read(path);
        });
    }

    QueryRead RunQuery(const Query& query) override {
        QueryRead read =
            WithConnection("querying " + query.Collection().ToString(), [&](PostgresConnection& connection) {
                return PostgresDocumentTable(connection, restricted_).ReadCollection(query.Collection());
            });
        // The whole collection is fetched and the query is evaluated here, after the lock is
        // released, so a long evaluation does not hold up other calls.
        read.documents = EvaluateQuery(query, std::move(read.documents));
        return read;
    }

    int64_t Commit(const CommitRequest& request) override {
        StoreChange change = WithConnection("committing", [&](PostgresConnection& connection) {
            // A request with nothing to write or check takes no commit number and reports nothing
            // to the feed; it just returns the latest sequence. With preconditions alone it still
            // goes through CommitOnce and uses up a number.
            if (request.writes.empty() && request.preconditions.empty()) {
                return StoreChange{PostgresDocumentTable(connection, restricted_).LatestSequence(), {}, false};
            }
            return CommitOnce(connection, request);
        });
        // Copied out first because change is moved into the feed below.
        const int64_t sequence = change.sequence;
        if (!request.writes.empty() || !request.preconditions.empty()) feed_->ReportOwnCommit(std::move(change));
        return sequence;
    }

    void SetChangeHandler(StoreChangeHandler handler) override { feed_->SetHandler(std::move(handler)); }

    // Reads an atomic, so asking for the gate does not wait for a statement in progress.
    AccountGate* Accounts() override { return provisioned_.load() ? this : nullptr; }

    StoreAccount CreateAccount(const std::string& environment, const std::string& authId,
                               const std::string& secret) override {
        std::lock_guard lock(mutex_);
        // The account functions take mutex_ themselves and use the Locked variant, so that looking
        // up or creating the role and switching to it form one step. WithConnection would lock the
        // same mutex a second time.
        auto created = WithConnectionLocked("creating an account", [&](PostgresConnection& connection) {
            return connection.Execute(
                "SELECT login_role, account_number, account_token FROM qarvo_create_account($1, $2, $3)",
                {environment, authId, connection.PasswordVerifier(secret)});
        });
        SignInLocked(std::string(created.Text(0, 0)), secret);
        // The result is read after SignInLocked has replaced the connection that produced it, so a
        // PostgresResult must stay readable without its connection.
        return StoreAccount{created.Integer(0, 1), std::string(created.Text(0, 2))};
    }

    std::optional<StoreAccount> SignIn(const std::string& environment, const std::string& authId,
                                       const std::string& secret) override {
        std::lock_guard lock(mutex_);
        auto role = WithConnectionLocked("finding a sign-in id", [&](PostgresConnection& connection) {
            return connection.Execute("SELECT qarvo_sign_in_role($1, $2)", {environment, authId});
        });
        // NULL means there is no role for this id, which is an ordinary answer and not an error;
        // the current connection stays in use.
        if (role.IsNull(0, 0)) return std::nullopt;
        SignInLocked(std::string(role.Text(0, 0)), secret);
        if (session_.environment != environment) {
            throw DocDbError(DocDbErrorCode::Internal, "PostgreSQL document store: the sign-in id led to an account of "
                                                       "another environment");
        }
        return StoreAccount{session_.account, session_.token};
    }

    void LinkSignInId(const std::string& authId) override {
        std::lock_guard lock(mutex_);
        WithConnectionLocked("linking a sign-in id", [&](PostgresConnection& connection) {
            return connection.Execute("SELECT qarvo_link_sign_in($1)", {authId});
        });
    }

private:
    StoreChange CommitOnce(PostgresConnection& connection, const CommitRequest& request) {
        PostgresTransaction transaction(connection);
        PostgresDocumentTable table(connection, restricted_);
        // Taken before loading: with the slot held no other commit can apply, so the states that
        // the preconditions and merges are judged on still hold when Apply writes.
        const auto slot = table.TakeCommitSlot();
        std::map<DocumentPath, Document> loaded;
        if (auto paths = PathsToLoad(request); !paths.empty()) loaded = table.Load(paths);
        auto load = [&](const DocumentPath& path) -> std::optional<Document> {
            auto found = loaded.find(path);
            return found == loaded.end() ? std::nullopt : std::optional<Document>(found->second);
        };
        StoreChange change{slot.sequence, PlanCommit(request, load, slot.sequence, slot.time), false};
        // The channel name is the same for every schema of a database, so the payload names the
        // schema as well as the sequence.
        table.Apply(slot.sequence, change.documents,
                    {EncodeChangeNotification(schema_, slot.sequence)});
        try {
            transaction.Commit();
        } catch (const PostgresError& error) {
            // A refusal by the server is passed on as it is. With a broken link the outcome is
            // unknown, so the message says so, and the final true marks the connection as lost so
            // that it gets dropped.
            if (!error.ConnectionLost()) throw;
            throw PostgresError(std::string(error.what()) +
                                    " (the link broke while the commit was being confirmed: it may or may not "
                                    "have been applied)",
                                error.SqlState(), true);
        }
        return change;
    }

    // Runs `work` on the connection, connecting first when there is none or the server closed it while
    // it sat idle. A connection lost during a call fails the call, and every call that was waiting for
    // the connection meanwhile; the next call connects again.
    template <class Work>
    auto WithConnection(const std::string& doing, Work work) -> decltype(work(std::declval<PostgresConnection&>())) {
        // Read before waiting for the lock. If the count is 3 here and the running call loses the
        // connection, it is 4 once the lock is obtained and this call fails too; a call that
        // starts afterwards reads 4 and reconnects.
        const uint64_t lossesBefore = losses_.load();
        std::lock_guard lock(mutex_);
        if (losses_.load() != lossesBefore)
            throw Unavailable(doing, "the connection was lost while this call waited for it");
        return WithConnectionLocked(doing, std::move(work));
    }

    // Under mutex_.
    template <class Work>
    auto WithConnectionLocked(const std::string& doing, Work work)
        -> decltype(work(std::declval<PostgresConnection&>())) {
        // Uses reset() and not Drop(): no call has failed, so losses_ stays as it is and the calls
        // waiting for the lock carry on with the new connection.
        if (connection_ && connection_->ClosedWhileIdle()) connection_.reset();
        // Stands outside the try block, as Connect translates its own errors.
        if (!connection_) Connect(doing);
        try {
            return work(*connection_);
        } catch (const PostgresError& error) {
            // The connection is asked as well, in case the error itself does not say that the link
            // is gone.
            if (error.ConnectionLost() || connection_->IsLost()) Drop();
            throw SignInError(error, doing);
        } catch (const nlohmann::json::exception& error) {
            throw DocDbError(DocDbErrorCode::InvalidArgument, "PostgreSQL document store, " + doing +
                                                                  ": a text is not valid UTF-8 (" + error.what() + ")");
        }
    }

    // Under mutex_: the store's connections act as `role` from now on; on failure nothing changes.
    void SignInLocked(const std::string& role, const std::string& secret) {
        // The new login, connection and session are held in locals until every check has passed,
        // so a wrong secret or schema leaves the current ones working.
        PostgresLogin login{login_.uri, role, secret, schema_};
        std::unique_ptr<PostgresConnection> connection;
        PostgresSession session;
        try {
            connection = std::make_unique<PostgresConnection>(login);
            if (EnsurePostgresSchema(*connection) != schema_) {
                throw DocDbError(DocDbErrorCode::FailedPrecondition,
                                 "PostgreSQL document store: the account keeps its documents in another schema");
            }
            session = ReadPostgresSession(*connection);
        } catch (const PostgresError& error) {
            throw ToDocDbError(error, "signing in");
        }
        if (session.kind != PostgresSessionKind::Account) {
            throw DocDbError(DocDbErrorCode::Internal, "PostgreSQL document store: the sign-in login acts for no account");
        }
        login_ = std::move(login);
        connection_ = std::move(connection);
        session_ = std::move(session);
        restricted_ = true;
        // Moves the feed to the new login as well, so that it does not go on with the previous
        // one.
        feed_->SetLogin(login_);
    }

    // Under mutex_.
    void Connect(std::string_view doing) {
        try {
            auto connection = std::make_unique<PostgresConnection>(login_);
            // Applies only until the first successful Connect, which stores the schema in login_;
            // from then on each login names it.
            if (!login_.schema) IgnoreOwnSearchPath(*connection);
            std::string schema = EnsurePostgresSchema(*connection);
            PostgresSession session = ReadPostgresSession(*connection);
            // schema_ is empty only before the first success. Later a different schema would be a
            // different store with its own sequence, so the reconnect is refused.
            if (!schema_.empty() && schema != schema_) {
                throw DocDbError(DocDbErrorCode::FailedPrecondition,
                                 "PostgreSQL document store: the connection now keeps documents in schema " + schema +
                                     " instead of " + schema_);
            }
            // Members change only from here on, after every step that can refuse, so a failed
            // attempt leaves connection_ empty and the next call tries again.
            schema_ = std::move(schema);
            login_.schema = schema_;
            connection_ = std::move(connection);
            provisioned_ = session.provisioned;
            // Every kind other than Full counts as restricted, so a kind added later gets the
            // checked statements by default.
            restricted_ = session.kind != PostgresSessionKind::Full;
            session_ = std::move(session);
        } catch (const PostgresError& error) {
            throw ToDocDbError(error, doing);
        }
    }

    void Drop() {
        connection_.reset();
        // Increased under mutex_ but read before locking in WithConnection, hence the atomic.
        ++losses_;
    }

    std::mutex mutex_;  // guards what follows
    PostgresLogin login_;
    std::unique_ptr<PostgresConnection> connection_;
    std::atomic<uint64_t> losses_ = 0;
    std::string schema_;
    PostgresSession session_;
    std::atomic<bool> provisioned_ = false;
    bool restricted_ = false;  // the connection acts as the sign-in login or one account
    std::unique_ptr<PostgresChangeFeed> feed_;
};

}  // namespace

// The constructor connects and checks the schema, so an unreachable server or an unusable schema
// throws here and not at the first read.
std::unique_ptr<DocumentStore> OpenPostgresStore(const std::string& uri) {
    return std::make_unique<PostgresStore>(uri);
}

}  // namespace platform
