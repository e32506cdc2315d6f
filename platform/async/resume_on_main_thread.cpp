#include "platform/async/resume_on_main_thread.h"

#include <memory>
#include <utility>

#include "platform/async/main_thread.h"

namespace platform::detail {
namespace {

// One pending resumption. Dropped unused, it destroys a frame that it owns, always through the
// main-thread queue: it may be dropped on any thread, or inside the suspension of that very frame.
class ResumeToken {
public:
    ResumeToken(std::coroutine_handle<> frame, bool ownsFrame) : frame_(frame), ownsFrame_(ownsFrame) {}
    ResumeToken(const ResumeToken&) = delete;
    ResumeToken& operator=(const ResumeToken&) = delete;

    ~ResumeToken() {
        if (!frame_ || !ownsFrame_) return;
        MainThread::Post([frame = frame_] { frame.destroy(); });
    }

    void Resume() { std::exchange(frame_, nullptr).resume(); }
    void Release() { frame_ = nullptr; }

private:
    std::coroutine_handle<> frame_;
    bool ownsFrame_;
};

}  // namespace

bool SuspendUntilCompleted(TaskStateBase& state, std::coroutine_handle<> frame, bool ownsFrame) {
    auto token = std::make_shared<ResumeToken>(frame, ownsFrame);
    // The posted resumption keeps the completed state alive until the frame has read it.
    const bool waiting = state.TryAddCallback([token](TaskStateBase& completed) {
        MainThread::Post([token, completed = completed.shared_from_this()] { token->Resume(); });
    });
    if (!waiting) token->Release();
    return waiting;
}

}  // namespace platform::detail
