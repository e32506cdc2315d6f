#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/tween/property_node.h"
#include "platform/tween/sequence.h"
#include "platform/tween/shake_node.h"
#include "platform/tween/shake_path.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_time.h"

namespace platform {

// The ways to make tweens over any property. Each tween is added, running, to the tween runner of
// GameLoop::Current() (they throw std::logic_error when no loop exists). The tweens of scene objects
// and UI widgets are in transform_tweens.h and ui_tweens.h.

// Hands a new tween to the current runner.
Tween StartTween(std::shared_ptr<TweenNode> node);

// An empty sequence, running: add to it before the next frame, or it completes at once.
Sequence NewSequence();

// From the property's value when the tween begins to `end`.
template <Tweenable T>
Tween TweenTo(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
              T end, double seconds) {
    return StartTween(std::make_shared<PropertyNode<T>>(std::move(getter), std::move(setter), std::nullopt, std::move(end),
                                                        TweenSeconds(seconds)));
}

// From `from` to the property's value now; the property shows `from` at once.
template <Tweenable T>
Tween TweenFrom(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T from, double seconds) {
    T end = getter();
    setter(from);
    return StartTween(std::make_shared<PropertyNode<T>>(nullptr, std::move(setter), std::move(from), std::move(end),
                                                        TweenSeconds(seconds)));
}

// A value that runs from `from` to `to`, handed to `setter` on every step (a rolling number).
Tween TweenFloat(float from, float to, double seconds, std::function<void(float)> setter);

// Shakes x and y around the value the property has when the shake begins, `vibrato` moves a second,
// each up to `strength` away; see ShakePath for `randomness`. It ends where it began.
template <PlanarValue T>
Tween TweenShake(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 double seconds, float strength, int vibrato = 10, float randomness = 90, bool fadeOut = true) {
    Random random;
    ShakePath path(ShakePath::PointCount(seconds, vibrato), strength, randomness, fadeOut, random);
    return StartTween(
        std::make_shared<ShakeNode<T>>(std::move(getter), std::move(setter), TweenSeconds(seconds), std::move(path)));
}

// Kill the tweens running on their own with this id (or this target), and return how many; with
// `complete` they complete instead. Tweens inside sequences go with their sequence. Safe to call
// with no loop (a destructor after the loop has gone): there is nothing to kill then.
int KillTweens(std::string_view id, bool complete = false);
int KillTweensOf(const LiveObject& target, bool complete = false);

}  // namespace platform
