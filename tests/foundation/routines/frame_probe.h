#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"

namespace routines_test {

inline int64_t CurrentFrame() { return platform::GameLoop::Current().GetClock().FrameCount(); }

// Runs a test's action from inside the Update or LateUpdate of one chosen frame.
class FrameProbe : public platform::Component {
public:
    int64_t frame = 0;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        if (CurrentFrame() == frame && onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (CurrentFrame() == frame && onLateUpdate) onLateUpdate();
    }
};

}  // namespace routines_test
