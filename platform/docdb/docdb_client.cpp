#include "platform/docdb/docdb_client.h"

#include <exception>
#include <memory>
#include <utility>

#include "platform/async/settled.h"
#include "platform/docdb/client_core.h"
#include "platform/docdb/document_listener_target.h"
#include "platform/docdb/query_listener_target.h"

namespace platform {

namespace {

// Whether the commit failed because a document the transaction read had changed.
bool IsConflict(const Task<void>& commit) {
    if (!commit.IsFaulted()) return false;
    try {
        std::rethrow_exception(commit.Exception());
    } catch (const DocDbError& error) {
        return error.Code() == DocDbErrorCode::Aborted;
    } catch (...) {
        return false;
    }
}

}  // namespace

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

Task<void> DocDbClient::RunTransactionAttempts(std::function<Task<void>(Transaction&)> body) {
    auto core = core_;
    for (int attempt = 0;; ++attempt) {
        // On the heap, and awaited outside any try block: GCC 12 in optimised builds destroys a
        // coroutine's loop-scoped locals wrongly when the loop runs again, and the temporaries of an
        // expression awaited inside a try block twice.
        std::unique_ptr<Transaction> transaction(new Transaction(core));
        auto reading = body(*transaction);
        co_await reading;
        auto commit = core->Commit(transaction->ToCommitRequest());
        co_await Settled(commit);
        if (commit.IsCompletedSuccessfully()) co_return;
        if (!IsConflict(commit)) commit.Result();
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
