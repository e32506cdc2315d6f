#pragma once

#include "cloud/tabulon_batch.h"
#include "cloud/tabulon_manager.h"
#include "platform/async/settled.h"
#include "platform/async/task_handle.h"

namespace QARVO::Server::Service {

// Awaits the batch's commit without throwing; true when it went into the store.
inline platform::Task<bool> CommitSettled(TabulonBatch& batch) {
    platform::Task<bool> commit = TabulonManager::Instance().CommitBatch(&batch);
    co_await platform::Settled(commit);
    co_return commit.IsCompletedSuccessfully() && commit.Result();
}

}  // namespace QARVO::Server::Service
