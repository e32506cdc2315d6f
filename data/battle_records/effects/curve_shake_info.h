#pragma once

#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "data/json/json_type_name.h"
#include "platform/anim/animation_curve.h"

// The engine's curves in JSON: keys of time, value and the two slopes.
template <>
struct JsonMembersOf<platform::Keyframe> {
    static constexpr std::string_view kTypeName = "Qarvo.Engine.Keyframe";
    static constexpr std::string_view kModule = JsonModules::Engine;
    static constexpr auto Members() {
        return std::tuple{Member("time", &platform::Keyframe::time), Member("value", &platform::Keyframe::value),
                          Member("inTangent", &platform::Keyframe::inTangent),
                          Member("outTangent", &platform::Keyframe::outTangent)};
    }
};

template <>
struct JsonMembersOf<platform::AnimationCurve> {
    static constexpr std::string_view kTypeName = "Qarvo.Engine.AnimationCurve";
    static constexpr std::string_view kModule = JsonModules::Engine;
    static constexpr auto Members() { return std::tuple{Member("keys", &platform::AnimationCurve::keys)}; }
};

// One camera shake: the camera's offset along x and y and its turn about z over the shake's time.
class CurveShakeInfo {
public:
    platform::AnimationCurve PosXCurve;
    platform::AnimationCurve PosYCurve;
    platform::AnimationCurve RotZCurve;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("PosXCurve", &CurveShakeInfo::PosXCurve), Member("PosYCurve", &CurveShakeInfo::PosYCurve),
                          Member("RotZCurve", &CurveShakeInfo::RotZCurve)};
    }
};
