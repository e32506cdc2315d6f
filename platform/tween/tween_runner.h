#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_time.h"

namespace platform {

class TweenNode;

// Runs the tweens that run on their own (sequences included; their children run through them), once
// a frame, each on scaled or unscaled time as it says. A tween first moves in the frame after the
// one it was added in, so its first step is always one whole frame. A tween whose callback throws is
// logged and killed; the others go on.
//
// Destroying the runner kills every tween it holds. The clock must outlive the runner. Main thread only.
class TweenRunner {
public:
    explicit TweenRunner(const Clock& clock);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<TweenNode> tween);
    // Once a frame: moves every tween on by the time since the last step.
    void Step();

    // Kill the running tweens with this id, or with this target, and return how many; with `complete`
    // they complete instead (their completion callbacks run).
    int KillById(std::string_view id, bool complete);
    int KillByTarget(const LiveObject& target, bool complete);

private:
    template <class Match>
    int KillMatching(Match matches, bool complete);
    void AdvanceGuarded(TweenNode& tween, TweenTime delta);
    void Sweep();

    const Clock& clock_;
    TweenTime lastScaled_;
    TweenTime lastUnscaled_;
    std::vector<std::shared_ptr<TweenNode>> tweens_;
};

}  // namespace platform
