/*
 * Keeps children sorted by start time and plays them by handing each its local time. Insert does
 * the placing for Append and Join, after CanChange and Accepts agree. RenderLoop compares the
 * position with the furthest point reached in this loop: new ground goes forward stop by stop and
 * announces finished children, covered ground goes backward without announcing. OnRearm clears
 * that progress so the timeline can be played again.
 */
#include "platform/tween/sequence_node.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/log.h"

namespace platform {

bool SequenceNode::Insert(TweenTime at, std::shared_ptr<TweenNode> child) {
    if (!CanChange() || !Accepts(child.get())) return false;
    at = std::max(at, TweenTime::zero());
    child->MarkNested();
    // The length is taken once, here; later changes to the child do not move its end on the
    // timeline.
    const TweenTime length = child->TotalDuration();
    // upper_bound puts a child after those with the same start: with starts 0, 2, 2 and 5, a new 2
    // goes just before the 5. RenderForwardAt relies on this order.
    auto place = std::upper_bound(entries_.begin(), entries_.end(), at,
                                  [](TweenTime start, const Entry& entry) { return start < entry.start; });
    entries_.insert(place, Entry{at, length, std::move(child)});
    duration_ = std::max(duration_, SaturatingSum(at, length));
    lastStart_ = at;
    return true;
}

bool SequenceNode::Append(std::shared_ptr<TweenNode> child) { return Insert(duration_, std::move(child)); }

bool SequenceNode::Join(std::shared_ptr<TweenNode> child) { return Insert(lastStart_, std::move(child)); }

// The interval counts as the last thing placed. On a 2 s timeline, an interval of 1 s makes a
// following Join start at 2 s and a following Append at 3 s. A negative span adds nothing.
bool SequenceNode::AppendInterval(TweenTime span) {
    if (!CanChange()) return false;
    lastStart_ = duration_;
    duration_ = SaturatingSum(duration_, std::max(span, TweenTime::zero()));
    return true;
}

bool SequenceNode::CanChange() const {
    if (!IsActive()) {
        Log::Warning("A tween sequence that has finished cannot change");
        return false;
    }
    if (IsNested()) {
        Log::Error("A tween sequence inside another sequence cannot change");
        return false;
    }
    // Rendering iterates over the entries, and an insertion would invalidate those iterators.
    if (IsRendering()) {
        Log::Error("A tween sequence cannot change while it runs its own callbacks");
        return false;
    }
    return true;
}

bool SequenceNode::Accepts(const TweenNode* child) const {
    const char* refusal = nullptr;
    if (child == nullptr) {
        refusal = "there is no tween";
    } else if (child == this) {
        refusal = "a sequence cannot hold itself";
    } else if (child->IsNested()) {
        refusal = "the tween is already inside a sequence";
    } else if (!child->IsActive()) {
        refusal = "the tween has finished";
    } else if (child->HasBegun()) {
        refusal = "the tween has already begun";
    } else if (child->LoopsForever() && child->LoopDuration() > TweenTime::zero()) {
        refusal = "the tween loops for ever";
    }
    if (refusal == nullptr) return true;
    Log::Error(std::string("A tween cannot join the sequence: ") + refusal);
    return false;
}

void SequenceNode::RenderLoop(TweenTime position, bool backward, bool callbacks) {
    // Going back over ground already covered also happens inside a parent's yoyo, where this
    // sequence's own loop runs forward.
    if (backward || position < reached_) {
        RenderBackward(position, callbacks);
    } else {
        RenderForward(position, callbacks);
    }
}

// With 1 s reached and a step to 4 s, a child ending at 2 s and another starting at 3 s make this
// render at 2, 3 and then 4 s.
void SequenceNode::RenderForward(TweenTime position, bool callbacks) {
    for (TweenTime stop : StopsBetween(reached_, position)) {
        RenderForwardAt(stop, callbacks);
        // A callback may have ended the sequence; the remaining stops must then not run.
        if (!IsActive()) return;
    }
    RenderForwardAt(position, callbacks);
    reached_ = std::max(reached_, position);
}

std::vector<TweenTime> SequenceNode::StopsBetween(TweenTime from, TweenTime to) const {
    std::vector<TweenTime> stops;
    for (const Entry& entry : entries_) {
        for (TweenTime stop : {entry.start, SaturatingSum(entry.start, entry.length)}) {
            // Both bounds are left out: RenderForward renders `to` itself after the stops.
            if (stop > from && stop < to) stops.push_back(stop);
        }
    }
    std::sort(stops.begin(), stops.end());
    // A child that starts where another ends would otherwise give the same stop twice.
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

void SequenceNode::RenderForwardAt(TweenTime position, bool callbacks) {
    for (Entry& entry : entries_) {
        if (!IsActive()) return;
        // Entries are sorted by start, so none after this one has started either.
        if (position < entry.start) return;
        // A finished child is left alone, so its end value does not overwrite what a later child
        // has since set on the same property.
        if (entry.announced) continue;
        entry.node->RenderAt(position - entry.start, callbacks);
        Announce(entry, callbacks);
    }
}

// The way back of a yoyo: later children first, so that an earlier child on the same property has the
// last word, as it had on the way out. Nothing is announced again.
void SequenceNode::RenderBackward(TweenTime position, bool callbacks) {
    for (auto entry = entries_.rbegin(); entry != entries_.rend() && IsActive(); ++entry) {
        // A child not yet begun has no start value to go back to.
        if (!entry->node->HasBegun()) continue;
        // For a child from 2 to 3 s, position 5 gives 1 s, 2.4 gives 0.4 s, and 1 gives 0, which
        // puts it back at its start.
        const TweenTime local = std::clamp(position - entry->start, TweenTime::zero(), entry->length);
        entry->node->RenderAt(local, callbacks);
    }
}

void SequenceNode::Announce(Entry& entry, bool callbacks) {
    if (!entry.node->IsActive() || !entry.node->ReachedEnd()) return;
    // Marked before the callback and even when callbacks are off, so a completion passed silently
    // is not reported later in the same loop.
    entry.announced = true;
    if (!callbacks || !entry.node->settings.onComplete) return;
    // Copied so that the callback may replace onComplete while it runs.
    std::function<void()> done = entry.node->settings.onComplete;
    done();
}

void SequenceNode::RewindValues() {
    // Latest first: after tweens 0 to 1 and 1 to 2 on one property, rewinding sets 1 and then 0,
    // the value before the sequence.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) entry->node->Rewind();
}

void SequenceNode::OnRearm() {
    reached_ = TweenTime::zero();
    for (Entry& entry : entries_) {
        // Left set, this would make RenderForwardAt skip the child in the next loop.
        entry.announced = false;
        entry.node->Rearm();
    }
}

// Children get the sequence's own final state. The duration is kept, so the length can still be
// read.
void SequenceNode::ReleaseResources() {
    for (Entry& entry : entries_) entry.node->Release(State());
    entries_.clear();
}

}  // namespace platform
