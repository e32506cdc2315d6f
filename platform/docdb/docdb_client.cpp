#include "platform/docdb/docdb_client.h"

#include <utility>

#include "platform/async/settled.h"
#include "platform/docdb/client_core.h"
#include "platform/docdb/docdb_error.h"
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

// Whether a completed commit failed on a changed precondition; any other failure is rethrown.
bool CommitConflicted(const Task<void>& commit) {
    try {
        commit.Result();
    } catch (const DocDbError& error) {
        if (error.Code() != DocDbErrorCode::Aborted) throw;
        return true;
    }
    return false;
}

}  // namespace

// Each attempt's transaction lives on the heap, not in the coroutine frame, and no co_await sits inside a
// try block: optimised GCC 12 builds mishandle both around a loop of awaits.
Task<void> DocDbClient::RunTransactionAttempts(std::function<Task<void>(Transaction&)> body) {
    auto core = core_;
    for (int attempt = 0;; ++attempt) {
        std::shared_ptr<Transaction> transaction(new Transaction(core));
        co_await body(*transaction);
        const Task<void> commit = core->Commit(transaction->ToCommitRequest());
        co_await Settled(commit);
        if (!CommitConflicted(commit)) co_return;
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

namespace {

AccountGate& GateOf(DocumentStore& store) {
    AccountGate* gate = store.Accounts();
    if (gate == nullptr) {
        throw DocDbError(DocDbErrorCode::FailedPrecondition,
                         std::string("the ") + std::string(store.Name()) + " store keeps no accounts of its own");
    }
    return *gate;
}

}  // namespace

bool DocDbClient::HasAccountGate() const { return core_->Store().Accounts() != nullptr; }

Task<StoreAccount> DocDbClient::CreateAccount(std::string environment, std::string auth_id, std::string secret) {
    return core_->Run([store = core_->SharedStore(), environment = std::move(environment),
                       auth_id = std::move(auth_id), secret = std::move(secret)] {
        return GateOf(*store).CreateAccount(environment, auth_id, secret);
    });
}

Task<std::optional<StoreAccount>> DocDbClient::SignIn(std::string environment, std::string auth_id,
                                                      std::string secret) {
    return core_->Run([store = core_->SharedStore(), environment = std::move(environment),
                       auth_id = std::move(auth_id), secret = std::move(secret)] {
        return GateOf(*store).SignIn(environment, auth_id, secret);
    });
}

Task<void> DocDbClient::LinkSignInId(std::string auth_id) {
    return core_->Run(
        [store = core_->SharedStore(), auth_id = std::move(auth_id)] { GateOf(*store).LinkSignInId(auth_id); });
}

}  // namespace platform
