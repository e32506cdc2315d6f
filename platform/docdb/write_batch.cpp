/*
 * Queues validated writes in a vector and hands them over once, either to the core through Commit
 * or to the caller of TakeRequest. Both ways out share the committed_ flag, which closes the batch
 * before the writes are moved away.
 */
#include "platform/docdb/write_batch.h"

#include <utility>

#include "platform/docdb/client_core.h"
#include "platform/docdb/docdb_error.h"

namespace platform {

WriteBatch::WriteBatch(std::shared_ptr<detail::ClientCore> core) : core_(std::move(core)) {}

WriteBatch& WriteBatch::Set(const DocumentPath& path, Fields fields) {
    Queue(Write{WriteKind::Set, path, std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::Set(const DocumentPath& path, Fields fields, Merge) {
    Queue(Write{WriteKind::Merge, path, std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::Update(const DocumentPath& path, Fields fields) {
    Queue(Write{WriteKind::Update, path, std::move(fields)});
    return *this;
}

WriteBatch& WriteBatch::Delete(const DocumentPath& path) {
    Queue(Write{WriteKind::Delete, path, {}});
    return *this;
}

void WriteBatch::Queue(Write write) {
    if (committed_) throw DocDbError(DocDbErrorCode::FailedPrecondition, "a write queued into a committed batch");
    // Validation comes before the push, so a refused write leaves the batch as it was and the
    // earlier writes can still be committed.
    ValidateWrite(write);
    writes_.push_back(std::move(write));
}

std::optional<CommitRequest> WriteBatch::TakeRequest() {
    if (committed_) return std::nullopt;
    committed_ = true;
    return CommitRequest{std::move(writes_), {}};
}

Task<void> WriteBatch::Commit() {
    if (committed_) {
        return Task<void>::FromException(
            std::make_exception_ptr(DocDbError(DocDbErrorCode::FailedPrecondition, "the batch was already committed")));
    }
    // Set before the core is called, so the batch stays closed even if the commit fails.
    committed_ = true;
    return core_->Commit(CommitRequest{std::move(writes_), {}});
}

}  // namespace platform
