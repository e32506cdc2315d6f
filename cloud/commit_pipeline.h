#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cloud/connection_lost_prompt.h"
#include "platform/async/task.h"
#include "platform/docdb/docdb_client.h"
#include "platform/docdb/write.h"

namespace QARVO::Server {

// The one road of a client's writes to the store. Every commit (a write batch, or a single direct
// write) is sent only once the one before it has succeeded, so the store applies them in the order
// they were handed in and a failed one holds back everything after it:
//
// - A failed commit keeps its writes and the pipeline holds. The player is asked through the
//   installed IConnectionLostPrompt: retry commits the held writes again and then the rest in
//   order; restart drops every waiting commit (their tasks are cancelled, nothing of them is
//   written) and runs the installed restart action, which reloads the player from the store as the
//   next log-in would.
// - The task of a commit completes only when its writes are committed. While they are held it
//   waits, so what a caller does after awaiting it (callbacks, events, analytics) never runs for
//   writes that did not reach the store.
// - Commits handed in while the one before them is in flight go to the store together as one run
//   (platform::DocDbClient::CommitInOrder), keeping their order: those before a failed one complete,
//   the failed one and those after it are held as above.
// - Reads wait for the commits handed in before them, so a read sees every earlier write.
//   Transactions and listeners go to Client() directly; await WhenCommitted() first for the same
//   guarantee.
//
// One pipeline per client and per process: the app makes it once and keeps it across restarts, so
// commits still waiting when the game restarts stay in order with the reads of the next log-in.
// Main thread only.
class CommitPipeline : public std::enable_shared_from_this<CommitPipeline> {
public:
    explicit CommitPipeline(std::shared_ptr<platform::DocumentStore> store);
    // Cancels the commits and reads still waiting.
    ~CommitPipeline();
    CommitPipeline(const CommitPipeline&) = delete;
    CommitPipeline& operator=(const CommitPipeline&) = delete;

    platform::DocDbClient& Client() { return *client_; }

    // Without a prompt a failed commit is logged and held until the process ends.
    void SetConnectionLostHandling(std::shared_ptr<IConnectionLostPrompt> prompt, std::function<void()> restart);

    // Queues `writes` (already validated) as one atomic commit after every earlier one.
    platform::Task<void> Commit(std::vector<platform::Write> writes);
    // Completes once every commit handed in so far is committed; at once when none is waiting.
    platform::Task<void> WhenCommitted();

    platform::Task<std::optional<platform::Document>> Get(platform::DocumentPath path);
    platform::Task<std::vector<platform::Document>> GetAll(platform::CollectionPath collection);

    // Commits handed in and not yet committed (the held one included).
    size_t PendingCommits() const;
    bool IsHeld() const { return held_; }

private:
    // A commit, or with no writes a point that later reads wait for.
    struct Entry {
        std::optional<std::vector<platform::Write>> writes;
        platform::TaskCompletionSource<void> done;
    };

    // The number of commits at the front of the queue, up to the first point that reads wait for.
    size_t CommitsAtFront() const;

    platform::Task<void> Enqueue(std::optional<std::vector<platform::Write>> writes);
    void Advance();
    static platform::Task<void> Drive(std::shared_ptr<CommitPipeline> self);
    void Hold(std::exception_ptr failure);
    void Retry(uint64_t episode);
    void Restart(uint64_t episode);
    // Shared with the reads waiting for commits, which must not keep the pipeline itself alive.
    std::shared_ptr<platform::DocDbClient> client_;
    std::deque<Entry> entries_;
    bool driving_ = false;
    bool held_ = false;
    // Counts the holds, so that an answer to an older prompt does nothing.
    uint64_t holdEpisode_ = 0;
    std::shared_ptr<IConnectionLostPrompt> prompt_;
    std::function<void()> restart_;
};

// True once `commit` has succeeded: the answer the store classes give for their writes.
platform::Task<bool> TrueOnceCommitted(platform::Task<void> commit);

}  // namespace QARVO::Server
