/*
 * Forwards a handle's calls to the node it shares with its copies. Setters and commands go through
 * Node(), which gives nullptr for an empty handle or a finished tween, so they fall through
 * quietly; IsComplete and Duration read the node itself and still answer after the end.
 */
#include "platform/tween/tween.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/tween/tween_node.h"

namespace platform {

TweenNode* Tween::Node() const { return node_ && node_->IsActive() ? node_.get() : nullptr; }

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsComplete() const { return node_ && node_->State() == TweenState::Completed; }

double Tween::Duration() const {
    if (!node_) return 0;
    const TweenTime total = node_->TotalDuration();
    // max() also stands for a finite total too long to count, and turned into seconds it would
    // read as a plain number of about 292 years.
    return total == TweenTime::max() ? std::numeric_limits<double>::infinity() : ToSeconds(total);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenNode* node = Node()) node->settings.ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    TweenNode* node = Node();
    if (!node) return *this;
    if (count == 0 || count < -1) {
        Log::Error("A tween loops at least once, or for ever with -1; " + std::to_string(count) + " is refused");
        return *this;
    }
    if (node->IsNested()) {
        Log::Error("The loops of a tween inside a sequence cannot change");
        return *this;
    }
    node->settings.loops = count;
    node->settings.loopType = type;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenNode* node = Node()) node->settings.id = std::move(id);
    return *this;
}

Tween& Tween::UseUnscaledTime(bool unscaled) {
    if (TweenNode* node = Node()) node->settings.unscaledTime = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (TweenNode* node = Node()) node->settings.onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::SetTarget(const LiveObject& target) {
    if (TweenNode* node = Node()) {
        // A Ref to a destroyed object reads as none, just like one never set; the flag lets
        // TargetLost tell the two apart.
        node->settings.hasTarget = true;
        node->settings.target = Ref<const LiveObject>(&target);
    }
    return *this;
}

// Inside a sequence, Kill(true) goes to Complete, which refuses it, so the tween runs on;
// Kill(false) does stop it.
void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
    } else if (TweenNode* node = Node()) {
        node->Kill();
    }
}

void Tween::Complete(bool withCallbacks) {
    TweenNode* node = Node();
    if (!node) return;
    if (node->IsNested()) {
        Log::Warning("A tween inside a sequence completes with its sequence");
        return;
    }
    node->CompleteNow(withCallbacks);
}

}  // namespace platform
