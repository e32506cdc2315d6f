#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace scene_test {

using Journal = std::vector<std::string>;

// Writes each lifecycle hook it receives to a journal as "object:Hook", then runs `react` if set,
// so a test can act from inside any hook.
class Recorder : public platform::Component {
public:
    enum class Starts { Enabled, Disabled };

    explicit Recorder(Journal& journal, Starts starts = Starts::Enabled) : journal_(journal) {
        if (starts == Starts::Disabled) SetEnabled(false);
    }

    std::function<void(Recorder&, std::string_view hook)> react;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(std::string_view hook) {
        journal_.push_back(Name() + ":" + std::string(hook));
        if (react) react(*this, hook);
    }

    Journal& journal_;
};

// A component with no behaviour of its own, to host routines or be found.
class Plain : public platform::Component {};

}  // namespace scene_test
