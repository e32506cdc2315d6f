#pragma once

#include <memory>
#include <vector>

#include "platform/tween/tween_node.h"

namespace platform {

// A timeline of tweens, callbacks and intervals, played as one tween. Children start at fixed times on
// the timeline and run on the sequence's time. A child's completion callback runs when the sequence
// passes its end. However far one step goes (a long frame, a completion), what it passes happens in
// timeline order: the step stops at every start and end on the way; at one instant children go in
// order of their start, and children starting together in the order they were added.
//
// The timeline's length is the latest end of its children and intervals. A sequence cannot change
// while it runs its own callbacks, nor once it is inside another sequence or has finished.
class SequenceNode final : public TweenNode {
public:
    // Places `child` at `at` on the timeline. Refused, with an error and false, for a child that is
    // already inside a sequence, has begun or finished, loops for ever, or is this sequence; the child
    // then stays as it was (running on its own).
    bool Insert(TweenTime at, std::shared_ptr<TweenNode> child);
    // At the end of the timeline.
    bool Append(std::shared_ptr<TweenNode> child);
    // At the start of what was placed last (the start of the timeline when nothing was).
    bool Join(std::shared_ptr<TweenNode> child);
    // Lengthens the timeline by `span`.
    bool AppendInterval(TweenTime span);

    TweenTime LoopDuration() const override { return duration_; }

protected:
    void RenderLoop(TweenTime position, bool backward, bool callbacks) override;
    void RewindValues() override;
    void OnRearm() override;
    void ReleaseResources() override;

private:
    struct Entry {
        TweenTime start;
        TweenTime length;
        std::shared_ptr<TweenNode> node;
        bool announced = false;
    };

    bool CanChange() const;
    bool Accepts(const TweenNode* child) const;
    void RenderForward(TweenTime position, bool callbacks);
    void RenderForwardAt(TweenTime position, bool callbacks);
    // The starts and ends of children strictly between `from` and `to`, earliest first.
    std::vector<TweenTime> StopsBetween(TweenTime from, TweenTime to) const;
    void RenderBackward(TweenTime position, bool callbacks);
    void Announce(Entry& entry, bool callbacks);

    // In order of start time; equal starts in the order they were added.
    std::vector<Entry> entries_;
    TweenTime duration_{0};
    TweenTime lastStart_{0};
    // How far the current loop has got going forward.
    TweenTime reached_{0};
};

}  // namespace platform
