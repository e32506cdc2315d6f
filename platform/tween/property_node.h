#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/tween/tween_node.h"
#include "platform/tween/tween_value.h"

namespace platform {

// Moves one property from a start value to an end value through its setter.
//
// Without a fixed start the tween starts from the property's value when it begins (its first frame,
// or the moment its sequence reaches it), so a tween appended after another on the same property
// carries on from where that one stopped.
template <Tweenable T>
class PropertyNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // `getter` may be empty when `start` is given.
    PropertyNode(Getter getter, Setter setter, std::optional<T> start, T end, TweenTime duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), fixedStart_(std::move(start)), end_(std::move(end)),
          duration_(duration) {}

    TweenTime LoopDuration() const override { return duration_; }

protected:
    void Begin() override { start_ = fixedStart_ ? *fixedStart_ : getter_(); }

    void RenderLoop(TweenTime position, bool /*backward*/, bool /*callbacks*/) override {
        setter_(LerpValue(*start_, end_, EaseValue(settings.ease, LoopProgress(position))));
    }

    void RewindValues() override {
        if (start_) setter_(*start_);
    }

    void ReleaseResources() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    Getter getter_;
    Setter setter_;
    std::optional<T> fixedStart_;
    std::optional<T> start_;
    T end_;
    TweenTime duration_;
};

}  // namespace platform
