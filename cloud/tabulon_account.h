#pragma once

#include <functional>
#include <memory>

#include "cloud/commit_pipeline.h"
#include "cloud/tabulon_batch.h"
#include "platform/async/task.h"
#include "platform/docdb/document_path.h"
#include "player/db/account.h"

namespace QARVO::Server {

// The store of the player's account document: read, merge-written (fields of the stored document
// that the model does not carry survive), queued into a batch, and watched for a log-in from
// another device. Writes go through the client's CommitPipeline like every other commit.
// Main thread only.
class TabulonAccount {
public:
    explicit TabulonAccount(std::shared_ptr<CommitPipeline> pipeline);
    // Stops the listener.
    ~TabulonAccount();
    TabulonAccount(const TabulonAccount&) = delete;
    TabulonAccount& operator=(const TabulonAccount&) = delete;

    // Null when the document does not exist.
    platform::Task<std::shared_ptr<Model::DB::Account>> GetAccount(platform::DocumentPath docRef) const;
    // False for no account; else true once the merge write is committed.
    platform::Task<bool> SetAccount(const platform::DocumentPath& docRef,
                                    const std::shared_ptr<Model::DB::Account>& account) const;
    // Queues the same merge write; false, queueing nothing, for no batch or no account.
    bool AddSetBatchAccount(TabulonBatch* batch, const platform::DocumentPath& docRef,
                            const std::shared_ptr<Model::DB::Account>& account) const;

    // Watches the document for a session key that names another sign-in id than this device's
    // (MyInfo.Auth) and then runs `onDuplicatedLogIn` once and stops. The watch starts once every
    // commit handed in before this call is in the store, so its first snapshot already carries this
    // device's own session write. Replaces an earlier watch.
    void ListenAccountDoc(platform::DocumentPath docRef, std::function<void()> onDuplicatedLogIn);
    void Release();

private:
    struct SessionListener;
    static platform::Task<void> StartWhenCommitted(std::shared_ptr<CommitPipeline> pipeline,
                                                   std::shared_ptr<SessionListener> listener,
                                                   platform::DocumentPath docRef,
                                                   std::function<void()> onDuplicatedLogIn);

    std::shared_ptr<CommitPipeline> pipeline_;
    std::shared_ptr<SessionListener> _sessionListener;
};

}  // namespace QARVO::Server
