/*
 * Sends writes to the store through a queue that one coroutine at a time drains. Commits and
 * waiting reads become entries; Enqueue adds them and Advance starts Drive unless a drain is
 * running or the pipeline is held. Drive leaves an entry at the front until it has succeeded, then
 * removes it and completes its task. A failure goes to Hold, which ends the drain, and Retry or
 * Restart opens the queue again.
 */
#include "cloud/commit_pipeline.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/async/settled.h"
#include "platform/core/exception_message.h"
#include "platform/core/log.h"

namespace QARVO::Server {
namespace {

// The writes are taken by const reference and stay in the queue entry, since a retry has to queue
// them again.
void QueueInto(platform::WriteBatch& batch, const platform::Write& write) {
    switch (write.kind) {
        case platform::WriteKind::Set: batch.Set(write.path, write.fields); break;
        case platform::WriteKind::Merge: batch.Set(write.path, write.fields, platform::Merge{}); break;
        case platform::WriteKind::Update: batch.Update(write.path, write.fields); break;
        case platform::WriteKind::Delete: batch.Delete(write.path); break;
    }
}

// The frame keeps the awaited task as a parameter; that is safe because every wait of the pipeline
// completes: committed, or cancelled by a restart or by the pipeline's end.
platform::Task<std::optional<platform::Document>> GetAfter(platform::Task<void> committed,
                                                           std::shared_ptr<platform::DocDbClient> client,
                                                           platform::DocumentPath path) {
    // If the wait was cancelled this throws, and the read is not sent.
    co_await committed;
    co_return co_await client->Get(path);
}

platform::Task<std::vector<platform::Document>> GetAllAfter(platform::Task<void> committed,
                                                            std::shared_ptr<platform::DocDbClient> client,
                                                            platform::CollectionPath collection) {
    co_await committed;
    co_return co_await client->GetAll(collection);
}

// Each attempt is a new client batch, so a retry sends the very writes that failed. The writes are
// read only before the first suspension; whatever fails, fails the task.
platform::Task<void> CommitOnce(platform::DocDbClient& client, const std::vector<platform::Write>& writes) {
    auto batch = client.Batch();
    for (const auto& write : writes) QueueInto(batch, write);
    co_await batch.Commit();
}

// Several commits in one run, which the embedded store writes to disk at once. A write refused while
// it is queued into its batch stops the run there, as a failed commit would.
platform::Task<platform::CommitRun> CommitTogether(platform::DocDbClient& client,
                                                   const std::vector<const std::vector<platform::Write>*>& commits) {
    std::vector<platform::WriteBatch> batches;
    std::exception_ptr refused;
    for (const auto* writes : commits) {
        auto batch = client.Batch();
        try {
            for (const auto& write : *writes) QueueInto(batch, write);
        } catch (...) {
            refused = std::current_exception();
            // The batches built so far are still sent. With commits A, B and C and a refusal in B,
            // only A goes out, and B and C stay queued.
            break;
        }
        batches.push_back(std::move(batch));
    }
    platform::CommitRun run = co_await client.CommitInOrder(std::move(batches));
    // A failure from the store belongs to an earlier commit than the refused one, so it takes
    // precedence.
    if (!run.failure) run.failure = refused;
    co_return run;
}

}  // namespace

CommitPipeline::CommitPipeline(std::shared_ptr<platform::DocumentStore> store)
    : client_(std::make_shared<platform::DocDbClient>(std::move(store))) {}

CommitPipeline::~CommitPipeline() {
    // Drive's frame owns a shared pointer to the pipeline, so this cannot run in the middle of a
    // drain.
    for (auto& entry : entries_) entry.done.TrySetCanceled();
}

void CommitPipeline::SetConnectionLostHandling(std::shared_ptr<IConnectionLostPrompt> prompt,
                                               std::function<void()> restart) {
    prompt_ = std::move(prompt);
    restart_ = std::move(restart);
}

platform::Task<void> CommitPipeline::Commit(std::vector<platform::Write> writes) { return Enqueue(std::move(writes)); }

platform::Task<void> CommitPipeline::WhenCommitted() {
    // An entry in flight is still in the queue, so an empty queue means nothing is outstanding.
    if (entries_.empty()) return platform::Task<void>::CompletedTask();
    return Enqueue(std::nullopt);
}

platform::Task<std::optional<platform::Document>> CommitPipeline::Get(platform::DocumentPath path) {
    // WhenCommitted runs during this call, which fixes the read's place in the queue: commits
    // handed in later line up behind it.
    return GetAfter(WhenCommitted(), client_, std::move(path));
}

platform::Task<std::vector<platform::Document>> CommitPipeline::GetAll(platform::CollectionPath collection) {
    return GetAllAfter(WhenCommitted(), client_, std::move(collection));
}

size_t CommitPipeline::CommitsAtFront() const {
    // Entries A, B, read point, C give 2, and a read point at the front gives 0.
    size_t count = 0;
    while (count < entries_.size() && entries_[count].writes) ++count;
    return count;
}

size_t CommitPipeline::PendingCommits() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.writes.has_value(); }));
}

platform::Task<void> CommitPipeline::Enqueue(std::optional<std::vector<platform::Write>> writes) {
    Entry entry{std::move(writes), {}};
    // Advance may run Drive at once, which could complete and remove the entry, so the task is
    // taken first.
    auto task = entry.done.GetTask();
    entries_.push_back(std::move(entry));
    Advance();
    return task;
}

void CommitPipeline::Advance() {
    // Entries added during a drain are picked up by the running loop; those added during a hold
    // wait for the player's answer.
    if (driving_ || held_ || entries_.empty()) return;
    driving_ = true;
    platform::FireAndForget(Drive(shared_from_this()), "the commit pipeline");
}

platform::Task<void> CommitPipeline::Drive(std::shared_ptr<CommitPipeline> self) {
    while (!self->entries_.empty()) {
        // Commits handed in while the one before was in flight go to the store together, in order.
        if (const size_t run = self->CommitsAtFront(); run > 1) {
            std::vector<const std::vector<platform::Write>*> commits;
            // These pointers stay valid while the commits are in flight: push_back on a deque does
            // not move its elements, and nothing else removes entries during a drain.
            for (size_t index = 0; index < run; ++index) commits.push_back(&*self->entries_[index].writes);
            const auto committing = CommitTogether(*self->client_, commits);
            co_await platform::Settled(committing);
            // If the task itself failed, the result is a run with no sequences, so no entry is
            // removed and the whole run is held.
            const platform::CommitRun result = committing.IsCompletedSuccessfully()
                                                   ? committing.Result()
                                                   : platform::CommitRun{{}, committing.IsFaulted()
                                                                                 ? committing.Exception()
                                                                                 : std::make_exception_ptr(
                                                                                       platform::TaskCanceledError())};
            // There is one sequence per committed write batch. If the third of three commits
            // fails, two entries are removed and the failed one is at the front when Hold is
            // called.
            for (size_t index = 0; index < result.sequences.size(); ++index) {
                // The entry leaves the queue before its task completes, because code resumed by
                // SetResult may call back into the pipeline and must not find it still pending.
                auto done = std::move(self->entries_.front().done);
                self->entries_.pop_front();
                done.SetResult();
            }
            if (result.failure) {
                self->Hold(result.failure);
                co_return;
            }
            continue;
        }
        // An entry without writes has nothing to send and goes straight to completion.
        if (self->entries_.front().writes) {
            const auto commit = CommitOnce(*self->client_, *self->entries_.front().writes);
            co_await platform::Settled(commit);
            if (!commit.IsCompletedSuccessfully()) {
                // Hold may hand control to the prompt, which may retry at once: nothing here
                // touches the pipeline after it.
                self->Hold(commit.IsFaulted() ? commit.Exception()
                                              : std::make_exception_ptr(platform::TaskCanceledError()));
                co_return;
            }
        }
        auto done = std::move(self->entries_.front().done);
        self->entries_.pop_front();
        done.SetResult();
    }
    // Nothing suspends between finding the queue empty and this line, so on the single main thread
    // no entry can slip in and be left without a drain.
    self->driving_ = false;
}

void CommitPipeline::Hold(std::exception_ptr failure) {
    held_ = true;
    // Both flags must be set before Show: an answer given inside it reaches Retry, which needs
    // held_ true, and then Advance, which needs driving_ false.
    driving_ = false;
    const uint64_t episode = ++holdEpisode_;
    // The failed commit is still counted as pending, so three pending commits are logged as two
    // after it.
    platform::Log::Warning("A commit to the document store failed; it and the " + std::to_string(PendingCommits() - 1) +
                           " after it wait: " + platform::ExceptionMessage(failure));
    if (!prompt_) {
        platform::Log::Warning("No connection-lost prompt is installed: the held commits wait.");
        return;
    }
    // The pipeline owns the prompt, so callbacks holding a shared pointer back to it could form a
    // cycle and keep both alive.
    std::weak_ptr<CommitPipeline> weak = weak_from_this();
    prompt_->Show(
        [weak, episode] {
            if (auto self = weak.lock()) self->Retry(episode);
        },
        [weak, episode] {
            if (auto self = weak.lock()) self->Restart(episode);
        });
}

void CommitPipeline::Retry(uint64_t episode) {
    // If a retry fails, episode 1 is followed by episode 2, and a late answer carrying 1 is
    // ignored. A second answer to the same prompt finds held_ already false.
    if (!held_ || episode != holdEpisode_) return;
    held_ = false;
    Advance();
}

void CommitPipeline::Restart(uint64_t episode) {
    if (!held_ || episode != holdEpisode_) return;
    held_ = false;
    // The entries are moved out before they are cancelled, so a commit handed in by code that
    // reacts to the cancellation joins a fresh queue and is not dropped with them.
    auto dropped = std::move(entries_);
    // A moved-from deque has no specified content, so it is emptied explicitly.
    entries_.clear();
    for (auto& entry : dropped) entry.done.SetCanceled();
    if (restart_) restart_();
}

platform::Task<bool> TrueOnceCommitted(platform::Task<void> commit) {
    // A failure or cancellation is rethrown here, so callers get an exception and never false.
    co_await commit;
    co_return true;
}

}  // namespace QARVO::Server
