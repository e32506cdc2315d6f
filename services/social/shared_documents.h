#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "cloud/commit_pipeline.h"
#include "platform/async/task_handle.h"
#include "platform/docdb/document.h"
#include "platform/docdb/document_path.h"
#include "platform/docdb/query.h"

namespace QARVO::Server::Service {

// Reads of the documents all players share (profiles, ranking entries), after every commit this
// client handed in, so a player always reads their own last write. Writes go through the manager's
// batches. The pipeline is the one the manager was given.
class SharedDocuments {
public:
    explicit SharedDocuments(std::shared_ptr<CommitPipeline> pipeline) : pipeline_(std::move(pipeline)) {}

    platform::Task<std::optional<platform::Document>> Get(const platform::DocumentPath& path) const;
    platform::Task<std::vector<platform::Document>> Query(const platform::Query& query) const;

private:
    std::shared_ptr<CommitPipeline> pipeline_;
};

}  // namespace QARVO::Server::Service
