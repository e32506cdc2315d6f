#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/async/task.h"
#include "platform/docdb/docdb_error.h"
#include "platform/docdb/document.h"
#include "platform/docdb/document_store.h"
#include "platform/docdb/listener_registration.h"
#include "platform/docdb/query.h"
#include "platform/docdb/transaction.h"
#include "platform/docdb/write_batch.h"

namespace platform {

namespace detail {
class ClientCore;
}

using DocumentSnapshotCallback = std::function<void(const std::optional<Document>&)>;
using QuerySnapshotCallback = std::function<void(const std::vector<Document>&)>;
using ListenErrorCallback = std::function<void(const DocDbError&)>;

// The game's document database client over one store. Call it on the main thread. Every operation is
// a Task whose blocking store work runs on the worker pool, one operation at a time in the order they
// were issued (a read issued after a write sees it), and whose awaiters resume on the main thread.
// A bad argument (an empty field name, a malformed dotted path) throws DocDbError(InvalidArgument)
// from the call itself, before anything reaches the store; store failures fail the task.
// A store serves one client at a time: the client installs the store's change handler.
// Destroying the client stops its listeners; tasks and batches still in flight keep the store alive
// and complete normally.
class DocDbClient {
public:
    explicit DocDbClient(std::shared_ptr<DocumentStore> store);
    ~DocDbClient();
    DocDbClient(const DocDbClient&) = delete;
    DocDbClient& operator=(const DocDbClient&) = delete;

    // None when the document does not exist.
    Task<std::optional<Document>> Get(const DocumentPath& path);
    // Every document directly in the collection, by id.
    Task<std::vector<Document>> GetAll(const CollectionPath& collection);
    Task<std::vector<Document>> Get(const Query& query);

    // The document becomes exactly `fields`.
    Task<void> Set(const DocumentPath& path, Fields fields);
    // The given top-level fields replace the stored ones; other stored fields stay.
    Task<void> Set(const DocumentPath& path, Fields fields, Merge);
    // Dotted field paths replace what they name; fails with DocDbError(NotFound) when absent.
    Task<void> Update(const DocumentPath& path, Fields fields);
    // Succeeds also when the document does not exist.
    Task<void> Delete(const DocumentPath& path);

    WriteBatch Batch();

    // Commits the batches' writes in order, each batch all or nothing, as their Commit calls one after
    // another would, and stops at the first batch that fails (see DocumentStore::CommitInOrder): the
    // result tells how many were applied and why the next was not. The embedded store writes the whole
    // run to disk at once. A batch already committed fails with DocDbError(FailedPrecondition).
    Task<CommitRun> CommitInOrder(std::vector<WriteBatch> batches);

    // Runs `body`, which reads through the transaction and then queues writes, and commits the writes
    // if no document it read has changed meanwhile; otherwise runs it again, up to kTransactionRetries
    // more times, then fails with DocDbError(Aborted). A failure of the body itself ends the
    // transaction with that failure and commits nothing. The body runs on the main thread and may run
    // more than once, so it must not change game state before the task succeeds. `body` is kept alive
    // until the returned task completes.
    template <class T = void>
    Task<T> RunTransaction(std::type_identity_t<std::function<Task<T>(Transaction&)>> body);

    // Delivers the document's current state, then its state after every commit that changes it, in
    // commit order, on the main thread, until the registration is removed or the client destroyed.
    // A failure (the store lost) goes to onError, also on the main thread, and ends the deliveries;
    // without onError it is logged.
    ListenerRegistration Listen(const DocumentPath& path, DocumentSnapshotCallback onSnapshot,
                                ListenErrorCallback onError = {});
    // The same for a query's result: delivered first, then after every commit that changes it.
    ListenerRegistration Listen(const Query& query, QuerySnapshotCallback onSnapshot,
                                ListenErrorCallback onError = {});

    DocumentStore& Store() const;

    // Whether the store signs players in itself (a store shared by many players, see AccountGate).
    bool HasAccountGate() const;
    // The AccountGate operations, run in order with every other operation of the client. Without a gate
    // they fail with DocDbError(FailedPrecondition).
    Task<StoreAccount> CreateAccount(std::string environment, std::string authId, std::string secret);
    Task<std::optional<StoreAccount>> SignIn(std::string environment, std::string authId, std::string secret);
    Task<void> LinkSignInId(std::string authId);

private:
    Task<void> RunTransactionAttempts(std::function<Task<void>(Transaction&)> body);
    // Completes with false when the commit lost to a change of a document the body read.
    static Task<bool> RunTransactionAttempt(const std::shared_ptr<detail::ClientCore>& core,
                                            const std::function<Task<void>(Transaction&)>& body);

    std::shared_ptr<detail::ClientCore> core_;
};

template <class T>
Task<T> DocDbClient::RunTransaction(std::type_identity_t<std::function<Task<T>(Transaction&)>> body) {
    if constexpr (std::is_void_v<T>) {
        return RunTransactionAttempts(std::move(body));
    } else {
        auto result = std::make_shared<std::optional<T>>();
        auto attempts = RunTransactionAttempts([body = std::move(body), result](Transaction& transaction) -> Task<void> {
            *result = co_await body(transaction);
        });
        return [](Task<void> attempts, std::shared_ptr<std::optional<T>> result) -> Task<T> {
            co_await attempts;
            co_return std::move(**result);
        }(std::move(attempts), std::move(result));
    }
}

}  // namespace platform
