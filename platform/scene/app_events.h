#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Application pause, focus and quit notifications for code that is not a component (components
// override Component::OnApplicationPause and friends). The GameLoop raises them: from window
// events, from GameLoop::SetPaused/SetFocused, and once on quitting.
//
// A listener may add or remove listeners while it runs; the change applies from the next raise.
// A listener that throws is logged as an error and the others still run. Main thread only.
class AppEvents {
public:
    using ListenerId = uint64_t;

    ListenerId AddPauseListener(std::function<void(bool paused)> listener);
    ListenerId AddFocusListener(std::function<void(bool focused)> listener);
    ListenerId AddQuitListener(std::function<void()> listener);
    // Unknown ids are ignored.
    void RemoveListener(ListenerId id);

    void RaisePause(bool paused);
    void RaiseFocus(bool focused);
    void RaiseQuit();

private:
    template <class Signature>
    struct Listener {
        ListenerId id;
        std::function<Signature> call;
    };

    ListenerId NextId() { return ++lastId_; }

    ListenerId lastId_ = 0;
    std::vector<Listener<void(bool)>> pause_;
    std::vector<Listener<void(bool)>> focus_;
    std::vector<Listener<void()>> quit_;
};

}  // namespace platform
