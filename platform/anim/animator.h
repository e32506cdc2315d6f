#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/clip_playback.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Plays the states of an animator controller on its object and the objects below it: one state at a
// time, its clip's tracks put on their objects every Update (on game time unless told otherwise), its
// events announced to the listeners once per loop, and the controller's transitions taken as their
// bool parameters and clip ends allow. States switch at once, without blending.
//
// Each time it is enabled it starts over in the default state (or in the state Play asked for while it
// was not enabled); disabling it freezes the objects where they are. Templates name it "Animator"
// (register it with ComponentTypes) and set "controller" to a controller's address.
class Animator : public Component {
public:
    using ListenerId = uint64_t;
    using EventListener = std::function<void(const std::string& eventName)>;

    // Resets the parameters to the controller's and starts its default state when active and enabled.
    // nullptr leaves the animator without a controller: it then does nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // The address the controller was set by (SharedAnimatorController); an address that does not load
    // is logged and leaves the animator without a controller.
    const std::string& ControllerName() const { return controllerName_; }
    void SetControllerByName(std::string address);

    // Starts `state` from `normalizedTime` of its clip and shows that pose at once; the events from
    // there on are announced from the next Update. A state it is in starts over. An unknown state (or
    // no controller) is refused with an error and false.
    bool Play(std::string_view state, float normalizedTime = 0);

    // An unknown parameter is refused with a warning (and reads as false).
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // Empty when nothing plays.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view state) const { return state_ != nullptr && state_->name == state; }
    // See ClipPlayback::NormalizedTime.
    float NormalizedTime() const { return playback_.NormalizedTime(); }

    // Clip name to length in seconds over every clip of the controller; none without a controller or clips.
    std::optional<std::map<std::string, float>> ClipLengths() const;

    // Plays on unscaled time, so a time scale of 0 does not stop it.
    void UseUnscaledTime(bool unscaled = true) { unscaledTime_ = unscaled; }

    // Listeners hear the events in the order they were added; a listener may add, remove or Play.
    ListenerId AddEventListener(EventListener listener);
    void RemoveEventListener(ListenerId id);

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Property("controller", &Animator::ControllerName, &Animator::SetControllerByName)
            .Value("unscaledTime", &Animator::unscaledTime_);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const AnimatorState& state, float normalizedTime);
    void ResolveTracks();
    void ApplyPose();
    void Announce(const AnimationEvent& event);
    const AnimatorTransition* DueTransition() const;
    std::string Describe() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerName_;
    // Into controller_'s states.
    const AnimatorState* state_ = nullptr;
    ClipPlayback playback_;
    // One per track of the current clip; none where the track finds nothing to drive.
    std::vector<Ref<SceneObject>> trackTargets_;
    std::map<std::string, bool, std::less<>> parameters_;
    std::optional<std::pair<std::string, float>> pendingPlay_;
    // Counts the states entered, so that a step stops once a listener has started another.
    uint64_t entered_ = 0;
    bool unscaledTime_ = false;
    std::vector<std::pair<ListenerId, EventListener>> listeners_;
    ListenerId lastListenerId_ = 0;
};

}  // namespace platform
