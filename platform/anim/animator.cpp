/*
 * Drives scene objects from a controller's states. Enabling, Play, a new controller and a
 * transition all start a state through Enter, which restarts the playback, finds the objects the
 * tracks drive and shows the first pose. Update then advances the playback, announces the events
 * passed, applies the pose and takes at most one transition. Listeners run in the middle of that
 * step and may change the state, so Update checks entered_ again afterwards.
 */
#include "platform/anim/animator.h"

#include <algorithm>

#include "platform/anim/animator_assets.h"
#include "platform/anim/track_binding.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_node.h"

namespace platform {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // state_ points into the previous controller, which may be gone after the assignment above; a
    // pending Play named one of its states, so it is dropped too.
    state_ = nullptr;
    trackTargets_.clear();
    pendingPlay_.reset();
    parameters_ = controller_ ? controller_->Parameters() : decltype(parameters_){};
    if (controller_ && IsActiveAndEnabled()) Enter(controller_->DefaultState(), 0);
}

void Animator::SetControllerByName(std::string address) {
    controllerName_ = std::move(address);
    SetController(controllerName_.empty() ? nullptr : SharedAnimatorController(controllerName_));
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* found = controller_ ? controller_->FindState(state) : nullptr;
    if (found == nullptr) {
        Log::Error(Describe() + " has no state \"" + std::string(state) + "\" to play");
        return false;
    }
    if (IsActiveAndEnabled()) {
        Enter(*found, normalizedTime);
    } else {
        // Kept by name for OnEnable to look up; a later Play before then replaces it.
        pendingPlay_.emplace(found->name, normalizedTime);
    }
    return true;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) {
        Log::Warning(Describe() + " has no parameter \"" + std::string(parameter) + "\"");
        return;
    }
    // Only stored here: DueTransition reads it during Update, and taking a transition does not
    // reset it.
    found->second = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    auto found = parameters_.find(parameter);
    if (found == parameters_.end()) {
        Log::Warning(Describe() + " has no parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    return found->second;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

std::optional<std::map<std::string, float>> Animator::ClipLengths() const {
    if (!controller_) return std::nullopt;
    return controller_->ClipLengths();
}

Animator::ListenerId Animator::AddEventListener(EventListener listener) {
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void Animator::RemoveEventListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Animator::OnEnable() {
    if (!controller_) return;
    const AnimatorState* asked = pendingPlay_ ? controller_->FindState(pendingPlay_->first) : nullptr;
    const float normalizedTime = pendingPlay_ ? pendingPlay_->second : 0;
    pendingPlay_.reset();
    Enter(asked ? *asked : controller_->DefaultState(), normalizedTime);
}

void Animator::Update() {
    if (state_ == nullptr) return;
    const Clock& clock = GameLoop::Current().GetClock();
    const double delta = unscaledTime_ ? clock.UnscaledDeltaTime() : clock.DeltaTime();
    const uint64_t entered = entered_;
    playback_.Advance(delta, [this, entered](const AnimationEvent& event) {
        Announce(event);
        // False ends Advance early. The count is compared rather than state_, because Play on the
        // current state restarts it without changing the pointer.
        return entered_ == entered && IsActiveAndEnabled();
    });
    if (entered_ != entered || !IsActiveAndEnabled()) return;
    // The pose first, so a state left at the end of its clip has shown its last frame.
    ApplyPose();
    // Time left over after the clip's end is not carried into the next state, which starts at 0.
    // FromJson has checked that the target state exists.
    if (const AnimatorTransition* transition = DueTransition()) Enter(*controller_->FindState(transition->to), 0);
}

// The state must belong to controller_. The order matters: ResolveTracks reads state_, and
// ApplyPose needs both the playback position and the targets.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    state_ = &state;
    ++entered_;
    playback_.Start(state.clip.get(), normalizedTime);
    ResolveTracks();
    ApplyPose();
}

void Animator::ResolveTracks() {
    trackTargets_.clear();
    if (!state_->clip) return;
    for (const ClipTrack& track : state_->clip->tracks) {
        SceneObject* target = FindNode(Owner(), track.path);
        if (target == nullptr) {
            Log::Warning(Describe() + ": clip \"" + state_->clip->name + "\" finds no object at \"" + track.path + "\"");
        } else if (!CanAnimate(*target, track.property)) {
            Log::Warning(Describe() + ": clip \"" + state_->clip->name + "\" cannot drive " +
                         EnumToString(track.property) + " on \"" + target->Name() + "\"");
            target = nullptr;
        }
        // Added even when empty, so that an index means the same track in both lists: if the
        // second of three tracks finds nothing, the third still sits at 2.
        trackTargets_.emplace_back(target);
    }
}

void Animator::ApplyPose() {
    if (!state_->clip) return;
    const float seconds = playback_.Seconds();
    const auto& tracks = state_->clip->tracks;
    for (size_t i = 0; i < tracks.size() && i < trackTargets_.size(); ++i) {
        if (SceneObject* target = trackTargets_[i].Get()) ApplyTrackValue(*target, tracks[i].property, tracks[i].Sample(seconds));
    }
}

void Animator::Announce(const AnimationEvent& event) {
    // A copy, since a listener may add or remove entries during the loop. One removed meanwhile
    // still hears this event; one added first hears the next.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(event.name);
}

const AnimatorTransition* Animator::DueTransition() const {
    for (const AnimatorTransition& transition : controller_->Transitions()) {
        // Without a from, a transition to the current state is passed over; otherwise it would
        // restart that state at every Update while its conditions hold.
        const bool fromHere = transition.from ? *transition.from == state_->name : transition.to != state_->name;
        if (!fromHere || (transition.atEnd && !playback_.ReachedEnd())) continue;
        const bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(),
                                       [this](const AnimatorCondition& condition) {
                                           auto found = parameters_.find(condition.parameter);
                                           return found != parameters_.end() && found->second == condition.value;
                                       });
        // The first match in file order wins. With no conditions all_of is true, so an atEnd
        // transition holds on its own.
        if (holds) return &transition;
    }
    return nullptr;
}

std::string Animator::Describe() const {
    return "The animator on \"" + Name() + "\"" + (controller_ ? " (" + controller_->Name() + ")" : std::string());
}

}  // namespace platform
