/*
 * Builds an immutable controller from JSON and answers lookups on it. FromJson reads the states
 * first, because the default state and the transitions are checked against them, and the
 * parameters before the transitions, whose conditions must name one. The pieces are gathered in a
 * Parts value and moved into the controller at the end, so a failure part way leaves no half-built
 * controller. Transitions refer to states by name, and parsing makes sure that such a name belongs
 * to exactly one state.
 */
#include "platform/anim/animator_controller.h"

#include <set>
#include <utility>

#include "platform/anim/animation_data_error.h"
#include "platform/anim/json_fields.h"

namespace platform {

struct AnimatorController::Parts {
    std::string name;
    std::vector<AnimatorState> states;
    size_t defaultState = 0;
    std::map<std::string, bool, std::less<>> parameters;
    std::vector<AnimatorTransition> transitions;
};

namespace {

using nlohmann::json;
namespace aj = anim_json;

std::vector<AnimatorState> ParseStates(const json& root, const std::string& where,
                                       const AnimatorController::ClipFinder& findClip) {
    const json& list = aj::Array(aj::Member(root, "states", where), where + " states");
    if (list.empty()) aj::Fail(where, "a controller needs at least one state");
    std::vector<AnimatorState> states;
    std::set<std::string, std::less<>> names;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string place = aj::Place(where, "state", i);
        AnimatorState state;
        state.name = aj::Text(aj::Member(list[i], "name", place), place + " name");
        // Names must be unique because FindState returns the first match: a second state of the
        // same name could never be reached.
        if (!names.insert(state.name).second) aj::Fail(place, "a second state named \"" + state.name + "\"");
        if (const json* clip = aj::OptionalMember(list[i], "clip", place)) {
            const std::string clipName = aj::Text(*clip, place + " clip");
            // Called for each state that names a clip, so a clip used by two states is asked for
            // twice.
            state.clip = findClip(clipName);
            if (!state.clip) aj::Fail(place, "no clip named \"" + clipName + "\"");
        }
        states.push_back(std::move(state));
    }
    return states;
}

std::map<std::string, bool, std::less<>> ParseParameters(const json& root, const std::string& where) {
    std::map<std::string, bool, std::less<>> parameters;
    const json* list = aj::OptionalMember(root, "parameters", where);
    // A controller without parameters is valid; its transitions can then only use atEnd.
    if (list == nullptr) return parameters;
    for (const auto& [name, value] : aj::Object(*list, where + " parameters").items()) {
        parameters[name] = aj::Flag(value, where + " parameter " + name);
    }
    return parameters;
}

void RequireState(const std::vector<AnimatorState>& states, const std::string& name, const std::string& where) {
    for (const AnimatorState& state : states) {
        if (state.name == name) return;
    }
    aj::Fail(where, "no state named \"" + name + "\"");
}

// Checks names as it reads them, so the states and parameters must be complete beforehand.
// Animator relies on this: it dereferences FindState for the target without a test.
AnimatorTransition ParseTransition(const json& transition, const std::vector<AnimatorState>& states,
                                   const std::map<std::string, bool, std::less<>>& parameters, const std::string& where) {
    AnimatorTransition parsed;
    if (const json* from = aj::OptionalMember(transition, "from", where)) {
        parsed.from = aj::Text(*from, where + " from");
        RequireState(states, *parsed.from, where);
    }
    parsed.to = aj::Text(aj::Member(transition, "to", where), where + " to");
    RequireState(states, parsed.to, where);
    if (const json* atEnd = aj::OptionalMember(transition, "atEnd", where)) parsed.atEnd = aj::Flag(*atEnd, where + " atEnd");
    if (const json* when = aj::OptionalMember(transition, "when", where)) {
        // Each member becomes one condition, and all of them must hold: { "Play": true, "Open":
        // false } gives two.
        for (const auto& [parameter, value] : aj::Object(*when, where + " when").items()) {
            if (!parameters.contains(parameter)) aj::Fail(where, "no parameter named \"" + parameter + "\"");
            parsed.conditions.push_back({parameter, aj::Flag(value, where + " when " + parameter)});
        }
    }
    // With neither, the transition would be due at every Update spent in its source state. An
    // empty "when" object counts as no condition.
    if (parsed.conditions.empty() && !parsed.atEnd) aj::Fail(where, "a transition needs a condition or atEnd");
    return parsed;
}

size_t DefaultStateIndex(const json& root, const std::vector<AnimatorState>& states, const std::string& where) {
    const json* name = aj::OptionalMember(root, "defaultState", where);
    // Index 0 exists because ParseStates refuses an empty list.
    if (name == nullptr) return 0;
    const std::string wanted = aj::Text(*name, where + " defaultState");
    // With the states Idle, Pulse, Open and Opened, "Open" gives 2.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == wanted) return i;
    }
    aj::Fail(where, "the default state \"" + wanted + "\" is not one of the states");
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string name, std::string_view text,
                                                                       std::string_view source,
                                                                       const ClipFinder& findClip) {
    const std::string where(source);
    const json root = aj::Parse(text, where);
    Parts parts;
    parts.name = std::move(name);
    parts.states = ParseStates(root, where, findClip);
    parts.defaultState = DefaultStateIndex(root, parts.states, where);
    parts.parameters = ParseParameters(root, where);
    if (const json* transitions = aj::OptionalMember(root, "transitions", where)) {
        const json& list = aj::Array(*transitions, where + " transitions");
        for (size_t i = 0; i < list.size(); ++i) {
            parts.transitions.push_back(
                ParseTransition(list[i], parts.states, parts.parameters, aj::Place(where, "transition", i)));
        }
    }
    // Uses new because the constructor is private and out of reach of make_shared.
    return std::shared_ptr<const AnimatorController>(new AnimatorController(std::move(parts)));
}

AnimatorController::AnimatorController(Parts parts)
    : name_(std::move(parts.name)),
      states_(std::move(parts.states)),
      defaultState_(parts.defaultState),
      parameters_(std::move(parts.parameters)),
      transitions_(std::move(parts.transitions)) {}

// The pointer leads into states_, so it is good only while the controller lives; Animator keeps
// its state_ this way, next to the shared_ptr that holds the controller.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

std::optional<std::map<std::string, float>> AnimatorController::ClipLengths() const {
    std::map<std::string, float> lengths;
    for (const AnimatorState& state : states_) {
        // Keyed by clip name, not by state: two states playing the same clip give one entry, and a
        // state without a clip gives none.
        if (state.clip) lengths[state.clip->name] = state.clip->length;
    }
    if (lengths.empty()) return std::nullopt;
    return lengths;
}

}  // namespace platform
