/*
 * Steps a list of tweens by the clock time passed since the previous step, then sweeps out the
 * finished ones. Killing or completing a tween only changes its state; it stays in the list until
 * Sweep, which releases what it holds. That lets callbacks kill tweens during the walk in Step
 * without shifting its indices. A tween later put into a sequence is skipped and dropped here,
 * since the sequence runs it.
 */
#include "platform/tween/tween_runner.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/tween/tween_node.h"

namespace platform {

TweenRunner::TweenRunner(const Clock& clock)
    : clock_(clock), lastScaled_(clock.ScaledElapsed()), lastUnscaled_(clock.UnscaledElapsed()) {}

TweenRunner::~TweenRunner() {
    for (const auto& tween : tweens_) {
        if (!tween->IsNested()) tween->Release(TweenState::Killed);
    }
}

void TweenRunner::Add(std::shared_ptr<TweenNode> tween) {
    tween->createdFrame = clock_.FrameCount();
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Step() {
    const TweenTime scaled = clock_.ScaledElapsed() - lastScaled_;
    const TweenTime unscaled = clock_.UnscaledElapsed() - lastUnscaled_;
    lastScaled_ = clock_.ScaledElapsed();
    lastUnscaled_ = clock_.UnscaledElapsed();
    const int64_t frame = clock_.FrameCount();
    // Callbacks may add tweens while this walks: they wait for the next frame, so the walk stops at
    // the count it started with, and holds each tween so that nothing it runs can free it.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenNode> tween = tweens_[i];
        // A tween made in frame 10 is passed over in frame 10 and gets the full delta of frame 11.
        if (!tween->IsActive() || tween->IsNested() || tween->createdFrame >= frame) continue;
        AdvanceGuarded(*tween, tween->settings.unscaledTime ? unscaled : scaled);
    }
    Sweep();
}

void TweenRunner::AdvanceGuarded(TweenNode& tween, TweenTime delta) {
    try {
        tween.Advance(delta);
    } catch (const std::exception& error) {
        Log::Error("A tween was killed: its callback or property failed: " + std::string(error.what()));
        tween.Kill();
    } catch (...) {
        Log::Error("A tween was killed: its callback or property failed");
        tween.Kill();
    }
}

void TweenRunner::Sweep() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenNode>& tween) {
        if (tween->IsNested()) return true;
        if (tween->IsActive()) return false;
        // The state stays as it is; this frees the callback and its captures although a handle may
        // still hold the node.
        tween->Release(tween->State());
        return true;
    });
}

template <class Match>
int TweenRunner::KillMatching(Match matches, bool complete) {
    std::vector<std::shared_ptr<TweenNode>> matched;
    for (const auto& tween : tweens_) {
        if (tween->IsActive() && !tween->IsNested() && matches(*tween)) matched.push_back(tween);
    }
    // Completion callbacks may add tweens and so move the list's storage, hence the separate copy,
    // which also keeps each matched tween alive.
    for (const auto& tween : matched) {
        if (complete) {
            tween->CompleteNow(false);
        } else {
            tween->Kill();
        }
    }
    return static_cast<int>(matched.size());
}

int TweenRunner::KillById(std::string_view id, bool complete) {
    return KillMatching([id](const TweenNode& tween) { return tween.settings.id == id; }, complete);
}

int TweenRunner::KillByTarget(const LiveObject& target, bool complete) {
    return KillMatching([&target](const TweenNode& tween) { return tween.settings.target.Get() == &target; }, complete);
}

}  // namespace platform
