#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/ref.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace platform {

class TweenNode;

// A handle to a tween or a sequence (which is a tween too). Copies share one tween. An empty handle,
// and a handle whose tween has completed or been killed, reads as not active, and then every call on it
// does nothing. The setters return the handle, to chain them:
//
//     Tween fade = FadeTo(group, 1, 0.2).SetEase(Ease::OutQuad).SetId("Fade").OnComplete(done);
//
// A tween is made running: it first moves in the frame after the one it was made in, and by default on
// game time (scaled by the clock's time scale). Set it up before that frame, and before adding it to a
// sequence, which then runs it: the loops and time of a tween inside a sequence can no longer change.
// Main thread only.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    bool IsActive() const;
    // It got to its end (or was completed); false while it runs and when it was killed.
    bool IsComplete() const;
    // Seconds of every loop together; infinity when it loops for ever, 0 for an empty handle.
    double Duration() const;

    Tween& SetEase(Ease ease);
    // `count` loops (at least 1), or -1 for ever. Anything else is refused with an error.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    // Runs on unscaled time, so a time scale of 0 does not stop it.
    Tween& UseUnscaledTime(bool unscaled = true);
    // Runs when it gets to its end or is completed, not when it is killed.
    Tween& OnComplete(std::function<void()> onComplete);
    // Dies, without callbacks, when `target` is destroyed. The tweens made for scene objects and
    // components set their target themselves.
    Tween& SetTarget(const LiveObject& target);

    // Stops it where it is, without callbacks; with `complete` it completes instead (see Complete).
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop, when it loops for ever) and runs its completion callback.
    // With `withCallbacks` the callbacks it passes on the way run too: a sequence's callbacks and the
    // completions of its tweens. Refused, with a warning, for a tween inside a sequence.
    void Complete(bool withCallbacks = false);

private:
    friend class Sequence;

    // The tween while it is active; nullptr otherwise.
    TweenNode* Node() const;
    const std::shared_ptr<TweenNode>& SharedNode() const { return node_; }

    std::shared_ptr<TweenNode> node_;
};

}  // namespace platform
