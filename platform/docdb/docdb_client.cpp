/*
 * Offers the document store's blocking calls as tasks. Reads, commits and account calls are packed
 * into jobs that own copies of their arguments and run on the queue of the shared core, so they do
 * not need the client or the caller's variables to stay alive. Store changes travel the other way,
 * through a handler to the listener hub. Transactions are built on top of the same commit path and
 * repeat their body when a commit loses to a concurrent change.
 */
#include "platform/docdb/docdb_client.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/async/settled.h"
#include "platform/docdb/client_core.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/document_listener_target.h"
#include "platform/docdb/query_listener_target.h"

namespace platform {

DocDbClient::DocDbClient(std::shared_ptr<DocumentStore> store)
    : core_(std::make_shared<detail::ClientCore>(std::move(store))) {
    // The store keeps this handler, so it holds the hub weakly: a strong pointer would let the
    // store keep the hub alive, and changes that arrive after the hub is gone are ignored.
    core_->Store().SetChangeHandler([listeners = std::weak_ptr(core_->SharedListeners())](const StoreChange& change) {
        if (auto alive = listeners.lock()) alive->OnStoreChange(change);
    });
}

DocDbClient::~DocDbClient() {
    // The handler is removed before the listeners are stopped, so the store is cut off from the
    // hub first. The core itself may live on in batches and running tasks.
    core_->Store().SetChangeHandler({});
    core_->Listeners().StopAll();
}

Task<std::optional<Document>> DocDbClient::Get(const DocumentPath& path) {
    // The job may run after this call has returned, so it captures the store pointer and a copy of
    // the path instead of the reference or this.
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
    // Validation runs in the caller, before anything is queued. The request carries no
    // preconditions, so the write does not depend on the document's version.
    ValidateWrite(write);
    return core_->Commit(CommitRequest{{std::move(write)}, {}});
}

// The unnamed Merge argument only selects this overload; fields that are not given keep their
// current values.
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

Task<CommitRun> DocDbClient::CommitInOrder(std::vector<WriteBatch> batches) {
    std::vector<CommitRequest> requests;
    requests.reserve(batches.size());
    for (auto& batch : batches) {
        auto request = batch.TakeRequest();
        // Stops at the first batch that has no request left to give. The batches before it are
        // still committed and those after it are not: with three batches of which the second is
        // spent, only the first is sent.
        if (!request) break;
        requests.push_back(std::move(*request));
    }
    // Has to be computed before the requests are moved into the job below.
    const bool allTaken = requests.size() == batches.size();
    return core_->Run([store = core_->SharedStore(), requests = std::move(requests), allTaken] {
        CommitRun run = store->CommitInOrder(requests);
        // A failure from the store takes precedence, since it happened at an earlier batch than
        // the spent one.
        if (!run.failure && !allTaken) {
            run.failure = std::make_exception_ptr(
                DocDbError(DocDbErrorCode::FailedPrecondition, "the batch was already committed"));
        }
        return run;
    });
}

namespace {

// Whether a finished commit failed only because a document the transaction read changed meanwhile.
bool LostToAConflict(const Task<void>& commit) {
    // Without a stored exception there is nothing to inspect, so this is not a conflict.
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

// One attempt in a coroutine of its own, so that the transaction is a local of a frame that runs
// once: see "Coroutines" in the README's contributor notes for the shapes the compiler mishandles.
Task<bool> DocDbClient::RunTransactionAttempt(const std::shared_ptr<detail::ClientCore>& core,
                                              const std::function<Task<void>(Transaction&)>& body) {
    // Each attempt gets a new transaction, so reads and writes of a lost attempt do not carry
    // over.
    Transaction transaction(core);
    // An exception from the body leaves the attempt here, before any commit, and ends the retries
    // even when its code is Aborted, because only the commit's own failure is tested for a
    // conflict.
    co_await body(transaction);
    Task<void> commit = core->Commit(transaction.ToCommitRequest());
    co_await Settled(commit);
    if (LostToAConflict(commit)) co_return false;
    commit.Result();  // rethrows any other failure
    co_return true;
}

// The body runs once per attempt, so whatever it does outside the transaction can happen several
// times.
Task<void> DocDbClient::RunTransactionAttempts(std::function<Task<void>(Transaction&)> body) {
    // This copy lives in the coroutine's frame and keeps the core alive while attempts are
    // suspended, even if the client is destroyed. The attempts take it and the body by reference,
    // which holds because this frame waits for each of them.
    auto core = core_;
    // The first attempt is not a retry, so a limit of 5 retries would give 6 attempts, matching
    // the + 1 in the message.
    for (int attempt = 0; attempt <= kTransactionRetries; ++attempt) {
        if (co_await RunTransactionAttempt(core, body)) co_return;
    }
    throw DocDbError(DocDbErrorCode::Aborted, "the transaction gave up after " +
                                                  std::to_string(kTransactionRetries + 1) +
                                                  " attempts: documents it read kept changing");
}

ListenerRegistration DocDbClient::Listen(const DocumentPath& path, DocumentSnapshotCallback onSnapshot,
                                         ListenErrorCallback onError) {
    // The target owns the path and the snapshot callback, while the error callback goes to the hub
    // separately. The hub therefore takes document and query listeners through the same Add.
    auto target = std::make_shared<detail::DocumentListenerTarget>(path, std::move(onSnapshot));
    return ListenerRegistration(core_->Listeners().Add(std::move(target), std::move(onError)));
}

ListenerRegistration DocDbClient::Listen(const Query& query, QuerySnapshotCallback onSnapshot,
                                         ListenErrorCallback onError) {
    auto target = std::make_shared<detail::QueryListenerTarget>(query, std::move(onSnapshot));
    return ListenerRegistration(core_->Listeners().Add(std::move(target), std::move(onError)));
}

// Calls made through this reference run directly on the caller's thread, outside the ordered
// queue.
DocumentStore& DocDbClient::Store() const { return core_->Store(); }

namespace {

// Turns a store without accounts into an exception. The account methods call it inside their
// queued job, so the caller sees it as a failed task and not as a throw from the call itself.
AccountGate& GateOf(DocumentStore& store) {
    AccountGate* gate = store.Accounts();
    if (gate == nullptr) {
        throw DocDbError(DocDbErrorCode::FailedPrecondition,
                         std::string("the ") + std::string(store.Name()) + " store keeps no accounts of its own");
    }
    return *gate;
}

}  // namespace

// Answers at once without using the queue, so a caller can check before trying an account call.
bool DocDbClient::HasAccountGate() const { return core_->Store().Accounts() != nullptr; }

Task<StoreAccount> DocDbClient::CreateAccount(std::string environment, std::string authId, std::string secret) {
    return core_->Run([store = core_->SharedStore(), environment = std::move(environment),
                       authId = std::move(authId), secret = std::move(secret)] {
        return GateOf(*store).CreateAccount(environment, authId, secret);
    });
}

Task<std::optional<StoreAccount>> DocDbClient::SignIn(std::string environment, std::string authId,
                                                      std::string secret) {
    // A sign-in takes its place in the queue like any other call, so it does not overtake reads or
    // commits posted before it. An id without an account completes the task with an empty result,
    // while a refused secret makes it fail.
    return core_->Run([store = core_->SharedStore(), environment = std::move(environment),
                       authId = std::move(authId), secret = std::move(secret)] {
        return GateOf(*store).SignIn(environment, authId, secret);
    });
}

Task<void> DocDbClient::LinkSignInId(std::string authId) {
    return core_->Run(
        [store = core_->SharedStore(), authId = std::move(authId)] { GateOf(*store).LinkSignInId(authId); });
}

}  // namespace platform
