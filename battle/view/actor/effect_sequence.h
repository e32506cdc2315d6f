#pragma once

#include <cstdint>
#include <functional>

#include "data/battle_records/effects/effect_element.h"
#include "platform/async/task.h"
#include "platform/scene/frame_routine.h"

namespace QARVO::Play::Actor {

// Run when an effect sequence has finished.
using FinishDelegate = std::function<void()>;
// Plays one element of a sequence with a scale; answers the play's serial.
using ElementPlayer = std::function<platform::Task<int32_t>(const EffectElement& element, float scale)>;
// Hears the serial of each element a sequence plays at once.
using SerialSink = std::function<void(int32_t serial)>;

// Plays `effects` over frames. A sequence of no time plays every element in order, each after the
// previous one's attach completed, and tells `onPlay` each serial. Otherwise at most one element
// starts per frame, when the played part of the sequence (play time) has reached its T; elements not
// started when the sequence's time is up are dropped. `finish` runs at the end, one frame before the
// routine ends.
platform::FrameRoutine RunEffectSequence(IndependentEffectInfo effects, float scale, ElementPlayer play, FinishDelegate finish,
                                         SerialSink onPlay);

}  // namespace QARVO::Play::Actor
