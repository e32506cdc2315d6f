#include "platform/docdb/docdb_client.h"

#include <exception>
#include <utility>

#include "platform/async/settled.h"

#include "platform/docdb/client_core.h"
#include "platform/docdb/document_listener_target.h"
#include "platform/docdb/query_listener_target.h"

namespace platform {

DocDbClient::DocDbClient(std::shared_ptr<DocumentStore> store)
    : core_(std::make_shared<detail::ClientCore>(std::move(store))) {
    core_->Store().SetChangeHandler([listeners = std::weak_ptr(core_->SharedListeners())](const StoreChange& change) {
        if (auto alive = listeners.lock()) alive->OnStoreChange(change);
    });
}

DocDbClient::~DocDbClient() {
    core_->Store().SetChangeHandler({});
    core_->Listeners().StopAll();
}

Task<std::optional<Document>> DocDbClient::Get(const DocumentPath& path) {
    return core_->Run([store = core_->SharedStore(), path] { return store->Get(path).document; });
}

Task<std::vector<Document>> DocDbClient::GetAll(const CollectionPath& collection) {
    return Get(Query(collection));
}

Task<std::vector<Document>> DocDbClient::Get(const Query& query) {
    return core_->Run([store = core_->SharedStore(), query] { return store->RunQuery(query).documents; });
}

Task<void> DocDbClient::Set(const DocumentPath& path, Fields fields) {
    Write write{WriteKind::Set, path, std::move(fields)};
    ValidateWrite(write);
    return core_->Commit(CommitRequest{{std::move(write)}, {}});
}

Task<void> DocDbClient::Set(const DocumentPath& path, Fields fields, Merge) {
    Write write{WriteKind::Merge, path, std::move(fields)};
    ValidateWrite(write);
    return core_->Commit(CommitRequest{{std::move(write)}, {}});
}

Task<void> DocDbClient::Update(const DocumentPath& path, Fields fields) {
    Write write{WriteKind::Update, path, std::move(fields)};
    ValidateWrite(write);
    return core_->Commit(CommitRequest{{std::move(write)}, {}});
}

Task<void> DocDbClient::Delete(const DocumentPath& path) {
    return core_->Commit(CommitRequest{{Write{WriteKind::Delete, path, {}}}, {}});
}

WriteBatch DocDbClient::Batch() { return WriteBatch(core_); }

namespace {

// Whether a commit failed because a document the transaction read changed meanwhile.
bool IsConflict(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const DocDbError& error) {
        return error.Code() == DocDbErrorCode::Aborted;
    } catch (...) {
        return false;
    }
}

}  // namespace

Task<void> DocDbClient::RunAttempt(std::shared_ptr<detail::ClientCore> core, std::function<Task<void>(Transaction&)> body,
                                   std::shared_ptr<bool> committing) {
    Transaction transaction(core);
    co_await body(transaction);
    *committing = true;
    co_await core->Commit(transaction.ToCommitRequest());
}

// Each attempt runs as a coroutine of its own and is awaited through Settled: awaiting inside a try
// block, or keeping the transaction in this loop's frame, is mishandled by the compiler in optimised
// builds (objects destroyed twice).
Task<void> DocDbClient::RunTransactionAttempts(std::function<Task<void>(Transaction&)> body) {
    auto core = core_;
    for (int attempt = 0;; ++attempt) {
        auto committing = std::make_shared<bool>(false);
        const Task<void> run = RunAttempt(core, body, committing);
        co_await Settled(run);
        if (run.IsCompletedSuccessfully()) co_return;
        const std::exception_ptr failure = run.IsFaulted() ? run.Exception() : std::make_exception_ptr(TaskCanceledError());
        if (!*committing || !IsConflict(failure)) std::rethrow_exception(failure);
        if (attempt == kTransactionRetries) {
            throw DocDbError(DocDbErrorCode::Aborted, "the transaction gave up after " +
                                                          std::to_string(kTransactionRetries + 1) +
                                                          " attempts: documents it read kept changing");
        }
    }
}

ListenerRegistration DocDbClient::Listen(const DocumentPath& path, DocumentSnapshotCallback on_snapshot,
                                         ListenErrorCallback on_error) {
    auto target = std::make_shared<detail::DocumentListenerTarget>(path, std::move(on_snapshot));
    return ListenerRegistration(core_->Listeners().Add(std::move(target), std::move(on_error)));
}

ListenerRegistration DocDbClient::Listen(const Query& query, QuerySnapshotCallback on_snapshot,
                                         ListenErrorCallback on_error) {
    auto target = std::make_shared<detail::QueryListenerTarget>(query, std::move(on_snapshot));
    return ListenerRegistration(core_->Listeners().Add(std::move(target), std::move(on_error)));
}

DocumentStore& DocDbClient::Store() const { return core_->Store(); }

}  // namespace platform
