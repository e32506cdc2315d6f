/*
 * Collects what one transaction attempt reads and wants to write, then turns both into a commit
 * request. Reads run against the store through the client core and land in a shared map; writes
 * are only validated and queued in call order. ToCommitRequest pairs the queued writes with the
 * versions the reads saw.
 */
#include "platform/docdb/transaction.h"

#include <utility>

#include "platform/docdb/client_core.h"
#include "platform/docdb/docdb_error.h"

namespace platform {

Transaction::Transaction(std::shared_ptr<detail::ClientCore> core)
    : core_(std::move(core)), reads_(std::make_shared<std::map<DocumentPath, std::optional<Document>>>()) {}

Task<std::optional<Document>> Transaction::Get(const DocumentPath& path) {
    // Get itself is not a coroutine, so this throws at the call and not when the task is awaited.
    if (!writes_.empty()) {
        throw DocDbError(DocDbErrorCode::FailedPrecondition,
                         "a transaction read " + path.ToString() + " after queueing a write");
    }
    if (const auto found = reads_->find(path); found != reads_->end()) {
        return Task<std::optional<Document>>::FromResult(found->second);
    }
    // The copied pointer keeps the map alive for a read that outlasts this object. The coroutine
    // lambda below takes parameters instead of captures, because parameters live in the coroutine
    // frame while captures would die with the lambda object.
    auto reads = reads_;
    auto read = core_->Run([store = core_->SharedStore(), path] { return store->Get(path).document; });
    // Recorded on the main thread as the read completes: the commit of this attempt is built there too.
    return [](auto reads, DocumentPath path, Task<std::optional<Document>> read) -> Task<std::optional<Document>> {
        auto document = co_await read;
        reads->try_emplace(std::move(path), document);
        co_return document;
    }(std::move(reads), path, std::move(read));
}

Transaction& Transaction::Set(const DocumentPath& path, Fields fields) {
    Queue(Write{WriteKind::Set, path, std::move(fields)});
    return *this;
}

Transaction& Transaction::Set(const DocumentPath& path, Fields fields, Merge) {
    Queue(Write{WriteKind::Merge, path, std::move(fields)});
    return *this;
}

Transaction& Transaction::Update(const DocumentPath& path, Fields fields) {
    Queue(Write{WriteKind::Update, path, std::move(fields)});
    return *this;
}

Transaction& Transaction::Delete(const DocumentPath& path) {
    Queue(Write{WriteKind::Delete, path, {}});
    return *this;
}

void Transaction::Queue(Write write) {
    // Validation comes first, so a write it throws on never enters the list.
    ValidateWrite(write);
    writes_.push_back(std::move(write));
}

CommitRequest Transaction::ToCommitRequest() const {
    CommitRequest request{writes_, {}};
    for (const auto& [path, document] : *reads_) {
        // A document the read found absent still gets a precondition, with version 0; one read at
        // version 7 gets 7.
        request.preconditions.push_back(Precondition{path, document ? document->version : 0});
    }
    return request;
}

}  // namespace platform
