#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip_track.h"

namespace platform {

// A named moment of a clip that the animator announces to its listeners, once per loop.
struct AnimationEvent {
    // 0 is the clip's start, 1 its end.
    float normalizedTime = 0;
    std::string name;
};

// A named animation of a given length: property tracks and events. Read from a clip file, JSON:
//
//     { "length": 0.6, "loop": false,
//       "tracks": [ { "path": "Box", "property": "Scale",
//                     "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.4, "value": [1, 1] } ] },
//                   { "property": "Color", "keys": [ { "time": 0, "value": "#FFFFFF00" } ] } ],
//       "events": [ { "normalizedTime": 0.5, "name": "Reveal" } ] }
//
// Values: Alpha a number, Active true or false, Color "#RRGGBB" or "#RRGGBBAA", Scale and Position
// [x, y] or [x, y, z] (a missing z is 1 for a scale, 0 for a position). "loop" and "events" may be left
// out; key times lie within the length, in order.
struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    // In time order.
    std::vector<AnimationEvent> events;

    // Throws AnimationDataError naming `source` when the text is not a usable clip.
    static AnimationClip FromJson(std::string name, std::string_view text, std::string_view source);
};

}  // namespace platform
