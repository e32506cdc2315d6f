/*
 * Stores documents as rows of one SQLite file, with a commit counter beside them. Reads and
 * commits hold one mutex, which covers the connection, the shared prepared statements, the cached
 * sequence and the handler. Reads load rows and leave filtering and ordering to EvaluateQuery. A
 * write opens a transaction, plans the request against the current rows, persists the planned
 * changes and commits; only then does sequence_ move on and the change handler hear of it.
 */
#include "platform/docdb/sqlite_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/core/log.h"
#include "platform/docdb/commit_plan.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/query_evaluation.h"
#include "platform/docdb/sqlite_connection.h"
#include "platform/docdb/sqlite_schema.h"
#include "platform/docdb/value_json.h"

namespace platform {
namespace {

// The player's profile is private: a new store folder and file are readable by their owner only, and
// a file that others may read (made by hand or restored from a copy) is made private again.
// SQLite gives its journal files the mode of the main file; journals left from before are tightened too.
void CreateOwnerOnly(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    std::error_code error;
    // An empty parent means a bare file name in the current directory. A folder that already
    // exists keeps its permissions.
    if (!folder.empty() && !std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (!error) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        if (error) {
            throw DocDbError(DocDbErrorCode::Unavailable,
                             "cannot create the store folder " + folder.string() + ": " + error.message());
        }
    }
    // Creates the file with its final mode before SQLite opens it; without O_TRUNC, an existing
    // store keeps its contents.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw DocDbError(DocDbErrorCode::Unavailable,
                         "cannot create the store file " + file.string() + ": " + std::strerror(errno));
    }
    struct stat status {};
    // 077 selects the group and other bits: 0644 & 077 is 044, so that file is set to 0600, while
    // 0600 gives 0 and is left alone.
    if (::fstat(descriptor, &status) == 0 && (status.st_mode & 077) != 0) ::fchmod(descriptor, 0600);
    ::close(descriptor);
    // SQLite names its side files by adding these suffixes to the main file's name. One that does
    // not exist fails the stat and is skipped.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const std::string journalFile = file.string() + journal;
        if (::stat(journalFile.c_str(), &status) == 0 && (status.st_mode & 077) != 0) ::chmod(journalFile.c_str(), 0600);
    }
}

// The statements the store reuses for its whole life. Preparing them needs the tables to exist, so
// this is built after PrepareSqliteStore.
struct Statements {
    explicit Statements(sqlite3* db)
        : selectDocument(db, "SELECT fields, version FROM documents WHERE collection = ?1 AND id = ?2"),
          selectCollection(db, "SELECT id, fields, version FROM documents WHERE collection = ?1"),
          upsert(db, "INSERT OR REPLACE INTO documents (collection, id, fields, version) VALUES (?1, ?2, ?3, ?4)"),
          remove(db, "DELETE FROM documents WHERE collection = ?1 AND id = ?2"),
          nextSequence(db, "UPDATE store_meta SET value = value + 1 WHERE key = 'sequence' RETURNING value"),
          begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          savepoint(db, "SAVEPOINT request"),
          release(db, "RELEASE request"),
          rollbackRequest(db, "ROLLBACK TO request") {}

    SqliteStatement selectDocument;
    SqliteStatement selectCollection;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement nextSequence;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement savepoint;
    SqliteStatement release;
    SqliteStatement rollbackRequest;
};

// Runs a statement that returns no rows and leaves it ready for the next use.
void Run(SqliteStatement& statement) {
    try {
        // Steps to the end, because a write statement left part-way would make a later COMMIT
        // fail.
        while (statement.Step()) {
        }
    } catch (...) {
        statement.Reset();
        throw;
    }
    statement.Reset();
}

// One connection guarded by one mutex: SQLite serialises writers anyway, and the game issues its
// requests one at a time.
class SqliteStore final : public DocumentStore {
public:
    explicit SqliteStore(const std::filesystem::path& file) : connection_(file) {
        PrepareSqliteStore(connection_);
        statements_ = std::make_unique<Statements>(connection_.Handle());
        // Resumes from the stored counter, so sequences keep rising after a restart.
        sequence_ = connection_.QueryInteger("SELECT value FROM store_meta WHERE key = 'sequence'");
    }

    std::string_view Name() const override { return "sqlite"; }

    DocumentRead Get(const DocumentPath& path) override {
        std::lock_guard lock(mutex_);
        // Both are taken under one lock, so no commit through this store falls between the
        // document and the sequence returned with it.
        return DocumentRead{Load(path), sequence_};
    }

    QueryRead RunQuery(const Query& query) override {
        std::lock_guard lock(mutex_);
        // The whole collection is read and filtered in memory, so the cost follows the
        // collection's size, not the query's limit.
        return QueryRead{EvaluateQuery(query, LoadCollection(query.Collection())), sequence_};
    }

    int64_t Commit(const CommitRequest& request) override {
        std::lock_guard lock(mutex_);
        // With nothing to write or check, no number is used up. A request with only preconditions
        // goes on and takes a sequence of its own.
        if (request.writes.empty() && request.preconditions.empty()) return sequence_;
        Run(statements_->begin);
        StoreChange change;
        try {
            change = Apply(request);
            Run(statements_->commit);
        } catch (...) {
            // Also undoes the counter's step in store_meta, so a failed request uses up no
            // sequence.
            connection_.RollbackIfOpen();
            throw;
        }
        sequence_ = change.sequence;
        Report(change);
        return change.sequence;
    }

    // One transaction, so one sync to disk, for the whole run; each request in a savepoint of its own,
    // so a failing one takes back only its own writes before the run stops.
    CommitRun CommitInOrder(const std::vector<CommitRequest>& requests) override {
        std::lock_guard lock(mutex_);
        CommitRun run;
        std::vector<StoreChange> changes;
        // Kept apart from sequence_ until the COMMIT succeeds. Starting from 7, a write, an empty
        // request and another write give the sequences 8, 8 and 9.
        int64_t sequence = sequence_;
        try {
            Run(statements_->begin);
            for (const auto& request : requests) {
                if (request.writes.empty() && request.preconditions.empty()) {
                    run.sequences.push_back(sequence);
                    continue;
                }
                Run(statements_->savepoint);
                try {
                    changes.push_back(Apply(request));
                } catch (...) {
                    // Kept rather than rethrown: the requests before this one are still committed
                    // below, and run.sequences holds one entry for each of them.
                    run.failure = std::current_exception();
                    // ROLLBACK TO undoes the request's writes and its counter step but leaves the
                    // savepoint open, so the RELEASE must follow.
                    Run(statements_->rollbackRequest);
                    Run(statements_->release);
                    break;
                }
                Run(statements_->release);
                sequence = changes.back().sequence;
                run.sequences.push_back(sequence);
            }
            Run(statements_->commit);
        } catch (...) {
            connection_.RollbackIfOpen();
            // The whole run is rolled back, so the sequences gathered so far are dropped,
            // including those of requests that had succeeded.
            return CommitRun{{}, std::current_exception()};
        }
        sequence_ = sequence;
        // Reported only after the COMMIT, so the handler does not hear of changes that might still
        // be rolled back.
        for (const auto& change : changes) Report(change);
        return run;
    }

    void SetChangeHandler(StoreChangeHandler handler) override {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }

private:
    // Inside a transaction: takes the next sequence and writes the request's changes.
    StoreChange Apply(const CommitRequest& request) {
        StoreChange change;
        change.sequence = NextSequence();
        // Load runs inside the write transaction, so the rows the plan is based on cannot be
        // changed by another connection before the commit.
        change.documents = PlanCommit(
            request, [this](const DocumentPath& path) { return Load(path); }, change.sequence, Timestamp::Now());
        for (const auto& document : change.documents) Persist(document);
        return change;
    }

    std::optional<Document> Load(const DocumentPath& path) {
        auto& statement = statements_->selectDocument;
        statement.Bind(1, path.Parent().ToString()).Bind(2, path.Id());
        std::optional<Document> document;
        try {
            // The text view lasts only until Reset, so the row is turned into a Document first.
            // With no row the result stays empty.
            if (statement.Step()) document = Document{path, FromStoredText(statement.Text(0)), statement.Integer(1)};
        } catch (...) {
            statement.Reset();
            throw;
        }
        statement.Reset();
        return document;
    }

    std::vector<Document> LoadCollection(const CollectionPath& collection) {
        auto& statement = statements_->selectCollection;
        statement.Bind(1, collection.ToString());
        std::vector<Document> documents;
        try {
            while (statement.Step()) {
                documents.push_back(Document{collection.Document(std::string(statement.Text(0))),
                                             FromStoredText(statement.Text(1)), statement.Integer(2)});
            }
        } catch (...) {
            statement.Reset();
            throw;
        }
        statement.Reset();
        return documents;
    }

    int64_t NextSequence() {
        auto& statement = statements_->nextSequence;
        // The UPDATE returns a row only if the 'sequence' key exists.
        if (!statement.Step()) {
            statement.Reset();
            throw DocDbError(DocDbErrorCode::DataLoss, "the store's commit counter is missing");
        }
        // Must be read before Run, which steps past the row and resets the statement.
        const int64_t sequence = statement.Integer(0);
        Run(statement);
        return sequence;
    }

    void Persist(const DocumentChange& change) {
        const std::string collection = change.path.Parent().ToString();
        // A change without a document is a deletion.
        if (change.document) {
            auto& statement = statements_->upsert;
            statement.Bind(1, collection).Bind(2, change.path.Id());
            statement.Bind(3, ToStoredText(change.document->fields)).Bind(4, change.document->version);
            Run(statement);
        } else {
            Run(statements_->remove.Bind(1, collection).Bind(2, change.path.Id()));
        }
    }

    // Called under the lock, so reports go out in commit order.
    void Report(const StoreChange& change) {
        if (!handler_) return;
        try {
            // Runs with mutex_ held, and that mutex is not recursive, so a handler must not call
            // back into the store on this thread.
            handler_(change);
        } catch (const std::exception& error) {
            // Logged and not passed on, because the commit has already succeeded and must not look
            // failed to its caller.
            Log::Error(std::string("document store change handler failed: ") + error.what());
        }
    }

    std::mutex mutex_;
    // Declared before statements_, so it is destroyed after them: members are destroyed in reverse
    // order.
    SqliteConnection connection_;
    std::unique_ptr<Statements> statements_;
    int64_t sequence_ = 0;
    StoreChangeHandler handler_;
};

}  // namespace

std::unique_ptr<DocumentStore> OpenSqliteStore(const std::filesystem::path& file) {
    // Has to come before the store is built, since SQLite would otherwise create a missing file
    // with its own default mode.
    CreateOwnerOnly(file);
    return std::make_unique<SqliteStore>(file);
}

}  // namespace platform
