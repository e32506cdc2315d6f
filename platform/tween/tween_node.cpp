/*
 * Turns a time on a node's timeline into a loop number and a position within that loop, and has
 * the subclass show it. Advance and CompleteNow drive a node that runs on its own: both render
 * first and then call AfterOwnRender, which carries out a completion asked for meanwhile and
 * announces the end. RenderAt only notes that the end was reached, so an owner can render a node
 * without setting off its completion callback. A state other than Active stops further rendering.
 */
#include "platform/tween/tween_node.h"

#include <algorithm>
#include <utility>

namespace platform {

// Marks the node as rendering for the length of a render, so that a callback asking to complete it
// waits until the render it came from is over.
struct TweenNode::RenderScope {
    explicit RenderScope(TweenNode& node) : node(node) { ++node.rendering_; }
    ~RenderScope() { --node.rendering_; }
    RenderScope(const RenderScope&) = delete;
    RenderScope& operator=(const RenderScope&) = delete;

    TweenNode& node;
};

TweenTime TweenNode::TotalDuration() const {
    const TweenTime loop = LoopDuration();
    if (loop <= TweenTime::zero()) return TweenTime::zero();
    if (LoopsForever()) return TweenTime::max();
    const int64_t loops = std::max(settings.loops, 1);
    // Dividing the limit avoids the overflow that multiplying first could cause.
    if (loop.count() > TweenTime::max().count() / loops) return TweenTime::max();
    return loop * loops;
}

void TweenNode::BeginOnce() {
    if (begun_) return;
    begun_ = true;
    Begin();
}

float TweenNode::LoopProgress(TweenTime position) const {
    const TweenTime loop = LoopDuration();
    return loop > TweenTime::zero() ? static_cast<float>(static_cast<double>(position.count()) / loop.count()) : 1.0f;
}

void TweenNode::RenderAt(TweenTime time, bool callbacks) {
    if (state_ != TweenState::Active) return;
    if (TargetLost()) {
        Kill();
        return;
    }
    RenderScope scope(*this);
    BeginOnce();
    const TweenTime loop = LoopDuration();
    if (loop <= TweenTime::zero()) {
        RenderLoop(TweenTime::zero(), false, callbacks);
        reachedEnd_ = true;
        return;
    }
    const TweenTime total = TotalDuration();
    time = std::clamp(time, TweenTime::zero(), total);
    int64_t index = time / loop;
    TweenTime position = time % loop;
    // With three loops of 2 s, 5 s is loop 2 at 1 s. The end, 6 s, divides into loop 3 at 0, which
    // would show a start, so it becomes loop 2 at 2 s.
    if (!LoopsForever() && index >= settings.loops) {
        index = std::max(settings.loops, 1) - 1;
        position = loop;
    }
    // A long frame can cross several loops; each is shown at its end first, so its callbacks are
    // not skipped.
    while (loop_ < index) {
        RenderLoop(Directed(loop_, loop), IsBackwardLoop(loop_), callbacks);
        if (state_ != TweenState::Active) return;
        StartLoop(++loop_);
    }
    RenderLoop(Directed(index, position), IsBackwardLoop(index), callbacks);
    reachedEnd_ = !LoopsForever() && time >= total;
}

void TweenNode::Rewind() {
    if (!begun_ || state_ != TweenState::Active || TargetLost()) return;
    RenderScope scope(*this);
    RewindValues();
    Rearm();
}

void TweenNode::Rearm() {
    loop_ = 0;
    reachedEnd_ = false;
    OnRearm();
}

void TweenNode::Release(TweenState finalState) {
    if (state_ == TweenState::Active) state_ = finalState;
    settings.onComplete = nullptr;
    settings.target.Reset();
    ReleaseResources();
}

void TweenNode::Advance(TweenTime delta) {
    if (state_ != TweenState::Active) return;
    elapsed_ = SaturatingSum(elapsed_, delta);
    RenderAt(elapsed_, true);
    AfterOwnRender();
}

void TweenNode::CompleteNow(bool callbacks) {
    if (state_ != TweenState::Active) return;
    // Jumping now would re-enter the render the call came from; AfterOwnRender picks the request
    // up.
    if (IsRendering()) {
        completeRequested_ = true;
        completeRequestedWithCallbacks_ = callbacks;
        return;
    }
    JumpToEnd(callbacks);
    AfterOwnRender();
}

bool TweenNode::IsBackwardLoop(int64_t loop) const { return settings.loopType == LoopType::Yoyo && loop % 2 == 1; }

TweenTime TweenNode::Directed(int64_t loop, TweenTime position) const {
    // In a yoyo with 2 s loops, 0.5 s into loop 1 is shown as 1.5 s.
    return IsBackwardLoop(loop) ? LoopDuration() - position : position;
}

void TweenNode::StartLoop(int64_t loop) {
    if (settings.loopType == LoopType::Restart) {
        RewindValues();
        OnRearm();
    } else if (!IsBackwardLoop(loop)) {
        OnRearm();
    }
}

void TweenNode::JumpToEnd(bool callbacks) {
    // An endless tween has a total of max(), and RenderAt would walk there loop by loop, about
    // nine billion of them at 1 s each.
    if (LoopsForever() && LoopDuration() > TweenTime::zero()) {
        RenderCurrentLoopEnd(callbacks);
        return;
    }
    elapsed_ = TotalDuration();
    RenderAt(elapsed_, callbacks);
}

void TweenNode::RenderCurrentLoopEnd(bool callbacks) {
    if (TargetLost()) {
        Kill();
        return;
    }
    RenderScope scope(*this);
    BeginOnce();
    RenderLoop(Directed(loop_, LoopDuration()), IsBackwardLoop(loop_), callbacks);
    reachedEnd_ = true;
}

void TweenNode::AfterOwnRender() {
    if (state_ != TweenState::Active) return;
    if (completeRequested_) {
        completeRequested_ = false;
        JumpToEnd(completeRequestedWithCallbacks_);
        if (state_ != TweenState::Active) return;
    }
    if (!reachedEnd_) return;
    // The state changes and the callback is moved out before it runs, so it sees the tween as not
    // active and cannot run twice.
    state_ = TweenState::Completed;
    std::function<void()> done = std::exchange(settings.onComplete, nullptr);
    if (done) done();
}

}  // namespace platform
