#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/db_model_types.h"
#include "platform/docdb/write.h"
#include "player/document_batch.h"

namespace QARVO::Server {

// The writes of one request, queued on the game's side and committed together by CommitBatch: all
// of them or none, in the order queued, so a later write of the same document wins. A write copies
// the model's fields when it is queued; changing the model afterwards changes nothing queued.
// Player documents are filed by kind under the account bound when they are queued; a kind that has
// no collection there is not queued. A bad write (an empty document id) is refused with
// DocDbError(InvalidArgument) when queued.
//
// Lifetime: from GetBatch to its one CommitBatch inside one request. A batch that is never
// committed writes nothing; queueing into a committed one throws DocDbError(FailedPrecondition).
class TabulonBatch final : public Model::DB::IDocumentBatch {
public:
    explicit TabulonBatch(std::shared_ptr<const ModelCollections> collections);
    TabulonBatch(TabulonBatch&&) noexcept = default;
    TabulonBatch& operator=(TabulonBatch&&) noexcept = default;

    // A whole-document overwrite; false, queueing nothing, when the kind has no collection.
    bool QueueSet(Model::DB::DocumentWrite write);
    // A delete; false, queueing nothing, when the kind has no collection.
    bool QueueDelete(std::string_view modelName, const std::string& documentId);
    // A merge of `fields` into the document at `path` (the account document, outside the kinds).
    void QueueMerge(const platform::DocumentPath& path, platform::Fields fields);

    // Whether documents of the kind are filed anywhere yet.
    bool HasCollection(std::string_view modelName) const { return CollectionOf(modelName) != nullptr; }
    size_t Size() const { return writes_.size(); }
    const std::vector<platform::Write>& Writes() const { return writes_; }
    bool IsCommitted() const { return committed_; }
    // Hands the writes over for the one commit.
    std::vector<platform::Write> TakeForCommit();

protected:
    void Queue(Model::DB::DocumentWrite write) override;

private:
    const platform::CollectionPath* CollectionOf(std::string_view modelName) const;
    void Add(platform::Write write);

    std::shared_ptr<const ModelCollections> collections_;
    std::vector<platform::Write> writes_;
    bool committed_ = false;
};

}  // namespace QARVO::Server
