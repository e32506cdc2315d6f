#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace platform {

// A named state of an animator: it plays its clip, or holds still when it has none.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

// A bool parameter the transition needs to have a value.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A move from one state (or, with no `from`, from any other state) to another, taken at once when
// its conditions all hold and, with atEnd, only once the state's clip has played to its end (a
// looping clip: to the end of a loop).
struct AnimatorTransition {
    std::optional<std::string> from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool atEnd = false;
};

// The states, bool parameters and transitions an animator plays, read from a controller file, JSON:
//
//     { "defaultState": "Idle",
//       "parameters": { "Play": false },
//       "states": [ { "name": "Idle" }, { "name": "Pulse", "clip": "Arrow_Pulse" },
//                   { "name": "Open", "clip": "Box_Open" }, { "name": "Opened", "clip": "Box_Opened" } ],
//       "transitions": [ { "from": "Idle", "to": "Pulse", "when": { "Play": true } },
//                        { "from": "Pulse", "to": "Idle", "when": { "Play": false } },
//                        { "from": "Open", "to": "Opened", "atEnd": true } ] }
//
// Clips are named and found by `findClip`. "defaultState" may be left out (the first state), and so
// may "parameters" and "transitions". Shared, immutable once read: animators hold it by shared_ptr.
class AnimatorController {
public:
    using ClipFinder = std::function<std::shared_ptr<const AnimationClip>(const std::string& clipName)>;

    // Throws AnimationDataError naming `source` when the text is not a usable controller or a clip it
    // names cannot be found (findClip returns nullptr, or throws AnimationDataError itself).
    static std::shared_ptr<const AnimatorController> FromJson(std::string name, std::string_view text,
                                                              std::string_view source, const ClipFinder& findClip);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const AnimatorState& DefaultState() const { return states_[defaultState_]; }
    // nullptr when there is no such state.
    const AnimatorState* FindState(std::string_view name) const;
    const std::map<std::string, bool, std::less<>>& Parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

    // Clip name to length in seconds, over every state's clip; none when no state has a clip.
    std::optional<std::map<std::string, float>> ClipLengths() const;

private:
    struct Parts;
    explicit AnimatorController(Parts parts);

    std::string name_;
    std::vector<AnimatorState> states_;
    size_t defaultState_ = 0;
    std::map<std::string, bool, std::less<>> parameters_;
    std::vector<AnimatorTransition> transitions_;
};

}  // namespace platform
