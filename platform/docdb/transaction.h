#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/task.h"
#include "platform/docdb/document.h"
#include "platform/docdb/write.h"

namespace platform {

namespace detail {
class ClientCore;
}

// How many times a transaction runs again when a document it read changed before its commit.
inline constexpr int kTransactionRetries = 5;

// The reads and queued writes of one attempt of DocDbClient::RunTransaction. Reads come first: a read
// after a queued write fails with DocDbError(FailedPrecondition). Reading a document again returns
// what the first read saw. The commit goes ahead only if no document read has changed since.
// Valid only during the attempt that was handed it.
class Transaction {
public:
    Task<std::optional<Document>> Get(const DocumentPath& path);

    Transaction& Set(const DocumentPath& path, Fields fields);
    Transaction& Set(const DocumentPath& path, Fields fields, Merge);
    Transaction& Update(const DocumentPath& path, Fields fields);
    Transaction& Delete(const DocumentPath& path);

    // The request this attempt commits: its writes, and one precondition per document read.
    CommitRequest ToCommitRequest() const;

private:
    friend class DocDbClient;
    explicit Transaction(std::shared_ptr<detail::ClientCore> core);
    void Queue(Write write);

    std::shared_ptr<detail::ClientCore> core_;
    // Shared with reads still in flight, which record what they saw.
    std::shared_ptr<std::map<DocumentPath, std::optional<Document>>> reads_;
    std::vector<Write> writes_;
};

}  // namespace platform
