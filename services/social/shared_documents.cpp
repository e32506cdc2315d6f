/*
 * Passes single-document reads to the commit pipeline and starts a query only once the commits
 * handed in before it have ended.
 */
#include "services/social/shared_documents.h"

#include <utility>

namespace QARVO::Server::Service {
namespace {

// Takes its arguments by value, because the coroutine may resume after the caller's query and
// SharedDocuments object are gone.
platform::Task<std::vector<platform::Document>> QueryAfter(platform::Task<void> committed, std::shared_ptr<CommitPipeline> pipeline,
                                                           platform::Query query) {
    co_await committed;
    platform::Task<std::vector<platform::Document>> read = pipeline->Client().Get(query);
    co_return co_await read;
}

}  // namespace

platform::Task<std::optional<platform::Document>> SharedDocuments::Get(const platform::DocumentPath& path) const {
    return pipeline_->Get(path);
}

platform::Task<std::vector<platform::Document>> SharedDocuments::Query(const platform::Query& query) const {
    return QueryAfter(pipeline_->WhenCommitted(), pipeline_, query);
}

}  // namespace QARVO::Server::Service
