#pragma once

#include <functional>
#include <memory>

#include "platform/tween/tween.h"

namespace platform {

class SequenceNode;

// A handle to a sequence: a timeline of tweens, callbacks and intervals that plays as one tween.
//
//     Sequence pop = NewSequence();
//     pop.Append(FadeTo(group, 1, 0.2)).Join(ScaleFrom(cell, 0, 0.2)).AppendCallback(done);
//
// A tween added to a sequence stops running on its own and runs on the sequence's time; the handle
// to it still reads whether it is active. What a sequence refuses (see SequenceNode) is logged and the
// refused tween keeps running on its own, so nothing is lost.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceNode> node);

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // Alongside what was placed last: at the same start.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double atSeconds, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atSeconds, std::function<void()> callback);

private:
    SequenceNode* Timeline() const;
};

}  // namespace platform
