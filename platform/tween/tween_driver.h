#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/tween/tween_runner.h"

namespace platform {

// Steps the tweens of a game loop from that loop's Update phase. It lives on a scene object of its own
// ("TweenDriver"), kept across scene loads and made the first time a tween is, so the tweens go with
// the loop and a test's loop starts with none.
class TweenDriver final : public Component {
public:
    explicit TweenDriver(const Clock& clock) : runner_(clock) {}

    TweenRunner& Runner() { return runner_; }

    // The runner of GameLoop::Current(); throws std::logic_error when no loop exists. Valid until the
    // end of the loop (or of the frame in which its scene object is destroyed).
    static TweenRunner& Current();
    // The same without making one: nullptr when no loop exists or it has no tweens yet.
    static TweenRunner* Existing();

protected:
    void Update() override { runner_.Step(); }

private:
    TweenRunner runner_;
};

}  // namespace platform
