#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/tween/shake_path.h"
#include "platform/tween/tween_node.h"
#include "platform/tween/tween_value.h"

namespace platform {

template <class T>
concept PlanarValue = Vector2Value<T> || Vector3Value<T>;

// Shakes a position-like property (its x and y) along a ShakePath around the value it had when the
// shake began, and puts that value back at the end.
template <PlanarValue T>
class ShakeNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ShakeNode(Getter getter, Setter setter, TweenTime duration, ShakePath path)
        : getter_(std::move(getter)), setter_(std::move(setter)), duration_(duration), path_(std::move(path)) {}

    TweenTime LoopDuration() const override { return duration_; }

protected:
    void Begin() override { rest_ = getter_(); }

    void RenderLoop(TweenTime position, bool /*backward*/, bool /*callbacks*/) override {
        const ShakeOffset offset = path_.At(EaseValue(settings.ease, LoopProgress(position)));
        T value = *rest_;
        value.x += offset.x;
        value.y += offset.y;
        setter_(value);
    }

    void RewindValues() override {
        if (rest_) setter_(*rest_);
    }

    void ReleaseResources() override {
        getter_ = nullptr;
        setter_ = nullptr;
    }

private:
    Getter getter_;
    Setter setter_;
    TweenTime duration_;
    ShakePath path_;
    std::optional<T> rest_;
};

}  // namespace platform
