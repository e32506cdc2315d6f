#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/tween_time.h"

namespace platform {

enum class TweenState { Active, Completed, Killed };

// What a tween's owner sets on it; Tween (the handle) is the way to set it.
struct TweenSettings {
    Ease ease = Ease::Linear;
    // -1 loops for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Only read on tweens that run on their own: a tween inside a sequence follows the sequence's time.
    bool unscaledTime = false;
    std::string id;
    std::function<void()> onComplete;
    // A tween with a target dies, silently, as soon as its target is destroyed.
    bool hasTarget = false;
    Ref<const LiveObject> target;
};

// One piece of an animation timeline: a property tween, a shake, a callback or a sequence of them.
// Rendering is positional: a node is brought to a time after its start, and shows what it shows at
// that time whatever the time was before; loops and callbacks are what need the history, and the node
// keeps that much.
//
// A node that runs on its own belongs to the TweenRunner; one inside a sequence belongs to the
// sequence. Tween handles share ownership, so a handle outlives the node's run and then reads as not
// active. Main thread only.
class TweenNode {
public:
    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    TweenSettings settings;

    TweenState State() const { return state_; }
    bool IsActive() const { return state_ == TweenState::Active; }
    bool IsNested() const { return nested_; }
    void MarkNested() { nested_ = true; }
    bool HasBegun() const { return begun_; }
    bool ReachedEnd() const { return reachedEnd_; }
    bool IsRendering() const { return rendering_ > 0; }
    bool LoopsForever() const { return settings.loops < 0; }
    bool TargetLost() const { return settings.hasTarget && !settings.target; }

    // The length of one loop; zero for an instant (a callback, a zero-length tween).
    virtual TweenTime LoopDuration() const = 0;
    // Every loop together; TweenTime::max() when it loops for ever.
    TweenTime TotalDuration() const;

    // Brings the node to `time` after its start (a time past the end holds it at the end), crossing
    // the loop starts on the way. With `callbacks` the callbacks met on the way run: a sequence's
    // callbacks and the completions of its children. A node's own completion is for its owner to
    // announce. A node whose target is gone is killed instead.
    void RenderAt(TweenTime time, bool callbacks);
    // Puts the node's values back as they were when it began, ready to run again.
    void Rewind();
    // Lets the node's callbacks run and its end be announced again, leaving its values alone.
    void Rearm();
    void Kill() { state_ = TweenState::Killed; }
    // Sets a final state on a node that is still active (a finished sequence's children end with it)
    // and drops everything the node holds for its run: callbacks, setters, children. So what those
    // captured is freed even when a callback holds its own tween's handle.
    void Release(TweenState finalState);

    // For a node that runs on its own: moves its clock on by `delta` and, when it gets to the end,
    // marks it completed and runs its completion callback.
    void Advance(TweenTime delta);
    // For a node that runs on its own: jumps to the end (the end of the current loop when it loops
    // for ever), marks it completed and runs its completion callback. With `callbacks` the callbacks
    // passed on the way run too. Called from one of its own callbacks, it happens once that returns.
    void CompleteNow(bool callbacks);

    // The frame count of the clock when it was made: it first moves in the next frame.
    int64_t createdFrame = 0;

protected:
    // Once, at the first render: where the values start (a tween captures its property here).
    virtual void Begin() {}
    // Shows `position` within one loop, 0 to LoopDuration(); `backward` on the return leg of a yoyo.
    virtual void RenderLoop(TweenTime position, bool backward, bool callbacks) = 0;
    virtual void RewindValues() {}
    virtual void OnRearm() {}
    virtual void ReleaseResources() {}

    // How far `position` is into one loop, 0 to 1; a loop of no length is at its end at once.
    float LoopProgress(TweenTime position) const;

private:
    struct RenderScope;

    // Runs Begin before the first render.
    void BeginOnce();

    bool IsBackwardLoop(int64_t loop) const;
    TweenTime Directed(int64_t loop, TweenTime position) const;
    void StartLoop(int64_t loop);
    void JumpToEnd(bool callbacks);
    void RenderCurrentLoopEnd(bool callbacks);
    void AfterOwnRender();

    TweenState state_ = TweenState::Active;
    bool nested_ = false;
    bool begun_ = false;
    bool reachedEnd_ = false;
    int64_t loop_ = 0;
    int rendering_ = 0;
    TweenTime elapsed_{0};
    bool completeRequested_ = false;
    bool completeRequestedWithCallbacks_ = false;
};

}  // namespace platform
