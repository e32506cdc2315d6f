#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/async/task.h"
#include "platform/docdb/document_store.h"
#include "platform/docdb/listener_hub.h"
#include "platform/docdb/serial_work_queue.h"

namespace platform::detail {

// What a client, its batches, transactions and in-flight tasks share: the store, the ordered queue
// its blocking calls run on, and the listener bookkeeping. It lives as long as any of them.
class ClientCore {
public:
    explicit ClientCore(std::shared_ptr<DocumentStore> store);

    DocumentStore& Store() const { return *store_; }
    const std::shared_ptr<DocumentStore>& SharedStore() const { return store_; }
    ListenerHub& Listeners() const { return *listeners_; }
    const std::shared_ptr<ListenerHub>& SharedListeners() const { return listeners_; }

    // Runs `work` on the ordered store queue; the task completes with its result or failure, or is
    // cancelled when the worker pool shuts down first.
    template <class F>
    auto Run(F work) -> Task<std::invoke_result_t<F&>>;

    Task<void> Commit(CommitRequest request);

private:
    template <class R, class F>
    struct Job {
        explicit Job(F jobWork) : work(std::move(jobWork)) {}
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        // A job the pool drops without running cancels its task, so no awaiter waits forever.
        ~Job() { source.TrySetCanceled(); }

        F work;
        TaskCompletionSource<R> source;

        void Execute() {
            try {
                if constexpr (std::is_void_v<R>) {
                    work();
                    source.TrySetResult();
                } else {
                    source.TrySetResult(work());
                }
            } catch (...) {
                source.TrySetException(std::current_exception());
            }
        }
    };

    std::shared_ptr<DocumentStore> store_;
    std::shared_ptr<SerialWorkQueue> queue_;
    std::shared_ptr<ListenerHub> listeners_;
};

template <class F>
auto ClientCore::Run(F work) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    auto job = std::make_shared<Job<R, F>>(std::move(work));
    auto task = job->source.GetTask();
    queue_->Post([job] { job->Execute(); });
    return task;
}

}  // namespace platform::detail
