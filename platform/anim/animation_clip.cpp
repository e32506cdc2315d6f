/*
 * Turns the JSON text of an animation clip into an AnimationClip and checks it on the way.
 * FromJson reads the length first because key times are checked against it, then hands each track
 * to ParseTrack and each event to ParseEvent. A track's property is read before its keys, since it
 * decides which form KeyValue expects. Each helper receives a text that names its place in the
 * source, and aj::Fail reports errors with it; the code after a Fail relies on that call not
 * returning.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/anim/json_fields.h"
#include "platform/render/color.h"

namespace platform {
namespace {

using nlohmann::json;
namespace aj = anim_json;

// The third component may be left out: Scale then gets 1, so depth is not flattened, and Position
// gets 0. A Scale of [2, 3] becomes {2, 3, 1, 0}, a Position of [2, 3] becomes {2, 3, 0, 0}.
TrackValue VectorValue(const json& value, AnimatedProperty property, const std::string& where) {
    const json& components = aj::Array(value, where);
    if (components.size() != 2 && components.size() != 3) aj::Fail(where, "expected [x, y] or [x, y, z]");
    TrackValue vector{0, 0, property == AnimatedProperty::Scale ? 1.0f : 0.0f, 0};
    for (size_t i = 0; i < components.size(); ++i) vector[i] = aj::Number(components[i], where);
    return vector;
}

// Packs every kind of value into the same four floats. Alpha and Active use only the first, so an
// Alpha of 0.5 gives {0.5, 0, 0, 0} and a true Active gives {1, 0, 0, 0}; Color fills all four.
TrackValue KeyValue(const json& value, AnimatedProperty property, const std::string& where) {
    switch (property) {
        case AnimatedProperty::Alpha:
            return {aj::Number(value, where), 0, 0, 0};
        case AnimatedProperty::Active:
            return {aj::Flag(value, where) ? 1.0f : 0.0f, 0, 0, 0};
        case AnimatedProperty::Color: {
            const auto color = Color::FromHex(aj::Text(value, where));
            if (!color) aj::Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return {color->r, color->g, color->b, color->a};
        }
        case AnimatedProperty::Scale:
        case AnimatedProperty::Position:
            return VectorValue(value, property, where);
    }
    aj::Fail(where, "unknown property");
}

ClipKey ParseKey(const json& key, AnimatedProperty property, float length, const std::string& where) {
    ClipKey parsed;
    parsed.time = aj::Number(aj::Member(key, "time", where), where + " time");
    // Both ends are allowed: in a clip of 2 seconds, keys at 0 and 2 pass and one at 2.5 fails.
    if (parsed.time < 0 || parsed.time > length) aj::Fail(where, "the time lies outside the clip's length");
    parsed.value = KeyValue(aj::Member(key, "value", where), property, where + " value");
    return parsed;
}

ClipTrack ParseTrack(const json& track, float length, const std::string& where) {
    ClipTrack parsed;
    if (const json* path = aj::OptionalMember(track, "path", where)) parsed.path = aj::Text(*path, where + " path");
    const std::string property = aj::Text(aj::Member(track, "property", where), where + " property");
    const auto known = EnumParse<AnimatedProperty>(property);
    if (!known) aj::Fail(where, "unknown property \"" + property + "\" (Alpha, Scale, Position, Active or Color)");
    parsed.property = *known;
    const json& keys = aj::Array(aj::Member(track, "keys", where), where + " keys");
    if (keys.empty()) aj::Fail(where, "a track needs at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string place = aj::Place(where, "key", i);
        ClipKey key = ParseKey(keys[i], parsed.property, length, place);
        // Keys are checked, not sorted. Times 0, 0.5, 0.5 pass because equal times are allowed,
        // while 0.5 followed by 0.4 fails.
        if (!parsed.keys.empty() && key.time < parsed.keys.back().time) aj::Fail(place, "keys must be in time order");
        parsed.keys.push_back(key);
    }
    return parsed;
}

AnimationEvent ParseEvent(const json& event, const std::string& where) {
    AnimationEvent parsed;
    parsed.normalizedTime = aj::Number(aj::Member(event, "normalizedTime", where), where + " normalizedTime");
    // Event times are fractions from 0 to 1, unlike key times, which are held against the clip's
    // length.
    if (parsed.normalizedTime < 0 || parsed.normalizedTime > 1) aj::Fail(where, "normalizedTime must lie within 0..1");
    parsed.name = aj::Text(aj::Member(event, "name", where), where + " name");
    if (parsed.name.empty()) aj::Fail(where, "an event needs a name");
    return parsed;
}

}  // namespace

AnimationClip AnimationClip::FromJson(std::string name, std::string_view text, std::string_view source) {
    const std::string where(source);
    const json root = aj::Parse(text, where);
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = aj::Number(aj::Member(root, "length", where), where + " length");
    // Written as a negation so that NaN would be refused too, along with zero and negative
    // lengths.
    if (!(clip.length > 0)) aj::Fail(where, "a clip's length must be above 0 seconds");
    if (const json* loop = aj::OptionalMember(root, "loop", where)) clip.loop = aj::Flag(*loop, where + " loop");
    // Tracks and events are both optional; a clip with neither is accepted and keeps empty lists.
    if (const json* tracks = aj::OptionalMember(root, "tracks", where)) {
        const json& list = aj::Array(*tracks, where + " tracks");
        for (size_t i = 0; i < list.size(); ++i) clip.tracks.push_back(ParseTrack(list[i], clip.length, aj::Place(where, "track", i)));
    }
    if (const json* events = aj::OptionalMember(root, "events", where)) {
        const json& list = aj::Array(*events, where + " events");
        for (size_t i = 0; i < list.size(); ++i) clip.events.push_back(ParseEvent(list[i], aj::Place(where, "event", i)));
    }
    // Events may stand in any order in the file. The stable sort keeps file order for equal times,
    // so events at 0.5, 0.2 and 0.5 end up as the second, the first, then the third.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    return clip;
}

}  // namespace platform
