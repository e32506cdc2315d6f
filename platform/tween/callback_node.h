#pragma once

#include <functional>

#include "platform/tween/tween_node.h"

namespace platform {

// An instant on a sequence's timeline that runs a callback, once each time the sequence passes it.
class CallbackNode final : public TweenNode {
public:
    explicit CallbackNode(std::function<void()> callback) : callback_(std::move(callback)) {}

    TweenTime LoopDuration() const override { return TweenTime::zero(); }

protected:
    void RenderLoop(TweenTime position, bool backward, bool callbacks) override;
    void OnRearm() override { fired_ = false; }
    void ReleaseResources() override { callback_ = nullptr; }

private:
    std::function<void()> callback_;
    bool fired_ = false;
};

}  // namespace platform
