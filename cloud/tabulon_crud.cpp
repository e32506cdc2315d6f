/*
 * Holds the non-template part of the document store: it makes batches and turns a batch into one
 * pipeline commit.
 */
#include "cloud/tabulon_crud.h"

#include <exception>
#include <string>

namespace QARVO::Server {

TabulonCRUD::TabulonCRUD(std::shared_ptr<CommitPipeline> pipeline, std::shared_ptr<const ModelCollections> collections)
    : pipeline_(std::move(pipeline)), collections_(std::move(collections)) {}

TabulonBatch TabulonCRUD::GetBatch() const { return TabulonBatch(collections_); }

platform::Task<bool> TabulonCRUD::CommitBatch(TabulonBatch* batch) const {
    if (!batch) return platform::Task<bool>::FromResult(false);
    // TakeForCommit throws on a second commit of the same batch; the catch turns that into a
    // failed task, so callers meet errors in one place, when awaiting.
    try {
        return TrueOnceCommitted(pipeline_->Commit(batch->TakeForCommit()));
    } catch (...) {
        return platform::Task<bool>::FromException(std::current_exception());
    }
}

void TabulonCRUD::ThrowNoCollection(std::string_view modelName) {
    throw platform::DocDbError(platform::DocDbErrorCode::FailedPrecondition,
                               "no collection for " + std::string(modelName) + " documents: no account is bound yet");
}

}  // namespace QARVO::Server
