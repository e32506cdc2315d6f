#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/task.h"
#include "platform/docdb/document_path.h"
#include "platform/docdb/value.h"
#include "platform/docdb/write.h"

namespace platform {

namespace detail {
class ClientCore;
}

// Writes queued on the game's side and committed together: all of them or none, in queued order, so
// a later write of the same document wins. Each write keeps a copy of the fields it was given, so
// changing a record after queueing it does not change the queued write. Nothing is visible in the
// store before Commit.
// A bad write (see ValidateWrite) is refused with DocDbError(InvalidArgument) when it is queued.
// Made by DocDbClient::Batch; it may outlive the client, whose store it keeps alive.
class WriteBatch {
public:
    WriteBatch(WriteBatch&&) noexcept = default;
    WriteBatch& operator=(WriteBatch&&) noexcept = default;
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    WriteBatch& Set(const DocumentPath& path, Fields fields);
    WriteBatch& Set(const DocumentPath& path, Fields fields, Merge);
    WriteBatch& Update(const DocumentPath& path, Fields fields);
    WriteBatch& Delete(const DocumentPath& path);

    size_t Size() const { return writes_.size(); }
    const std::vector<Write>& Writes() const { return writes_; }

    // Commits once. The task fails with the store's error (NotFound when an update meets an absent
    // document, leaving everything as it was); a second commit, or queueing after the first, fails
    // with DocDbError(FailedPrecondition).
    Task<void> Commit();

private:
    friend class DocDbClient;
    // Marks the batch committed and hands over its writes; none when it was committed before.
    std::optional<CommitRequest> TakeRequest();
    explicit WriteBatch(std::shared_ptr<detail::ClientCore> core);
    void Queue(Write write);

    std::shared_ptr<detail::ClientCore> core_;
    std::vector<Write> writes_;
    bool committed_ = false;
};

}  // namespace platform
