/*
 * Collects writes for a single commit. Model writes find their collection by kind through
 * CollectionOf, merges bring their own path, and both end in Add, which checks and appends them.
 * TakeForCommit hands the list over once and closes the batch.
 */
#include "cloud/tabulon_batch.h"

#include <utility>

#include "platform/docdb/docdb_error.h"

namespace QARVO::Server {

TabulonBatch::TabulonBatch(std::shared_ptr<const ModelCollections> collections)
    : collections_(std::move(collections)) {}

bool TabulonBatch::QueueSet(Model::DB::DocumentWrite write) {
    const auto* collection = CollectionOf(write.ModelName);
    // Answered before Add is reached, so an unfiled kind gives false even on a committed batch,
    // where other writes throw.
    if (!collection) return false;
    Add(platform::Write{platform::WriteKind::Set, collection->Document(std::move(write.DocumentId)),
                        std::move(write.Fields)});
    return true;
}

bool TabulonBatch::QueueDelete(std::string_view modelName, const std::string& documentId) {
    const auto* collection = CollectionOf(modelName);
    if (!collection) return false;
    Add(platform::Write{platform::WriteKind::Delete, collection->Document(documentId), {}});
    return true;
}

void TabulonBatch::QueueMerge(const platform::DocumentPath& path, platform::Fields fields) {
    Add(platform::Write{platform::WriteKind::Merge, path, std::move(fields)});
}

std::vector<platform::Write> TabulonBatch::TakeForCommit() {
    if (committed_)
        throw platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition, "the batch was already committed");
    committed_ = true;
    // Moving out leaves `writes_` empty, so Size() is 0 after the commit.
    return std::move(writes_);
}

// The interface returns nothing, so a kind without a collection is dropped silently here.
void TabulonBatch::Queue(Model::DB::DocumentWrite write) { QueueSet(std::move(write)); }

const platform::CollectionPath* TabulonBatch::CollectionOf(std::string_view modelName) const {
    if (!collections_) return nullptr;
    const auto found = collections_->find(modelName);
    return found == collections_->end() ? nullptr : &found->second;
}

void TabulonBatch::Add(platform::Write write) {
    if (committed_)
        throw platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                                   "a write queued into a committed batch");
    // Checked before it is appended: a refused write leaves the earlier ones queued.
    platform::ValidateWrite(write);
    writes_.push_back(std::move(write));
}

}  // namespace QARVO::Server
