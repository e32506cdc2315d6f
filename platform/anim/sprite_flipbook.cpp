/*
 * Turns elapsed game time into a frame index and hands that frame to the SpriteRenderer beside it.
 * Play resets the time and shows frame 0; Update moves on until a run that does not loop passes
 * its last frame and ends through Stop.
 */
#include "platform/anim/sprite_flipbook.h"

#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_loop.h"

namespace platform {

float SpriteFlipbook::Length() const {
    return framesPerSecond_ > 0 ? static_cast<float>(frames_.size()) / framesPerSecond_ : 0;
}

void SpriteFlipbook::Play() {
    elapsed_ = 0;
    playing_ = !frames_.empty();
    if (playing_) Show(0);
}

void SpriteFlipbook::Stop() {
    playing_ = false;
    elapsed_ = 0;
    Hide();
}

void SpriteFlipbook::Update() {
    if (!playing_ || framesPerSecond_ <= 0) return;
    elapsed_ += GameLoop::Current().GetClock().DeltaTime() * speed_;
    // At 12 frames a second, 0.5 s gives frame 6. Time below zero, from a negative speed, holds
    // frame 0.
    auto frame = static_cast<size_t>(std::floor(std::max(elapsed_, 0.0f) * framesPerSecond_));
    if (frame >= frames_.size()) {
        if (!loop_) {
            Stop();
            return;
        }
        frame %= frames_.size();
    }
    Show(frame);
}

void SpriteFlipbook::Show(size_t frame) {
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(frames_[frame]);
        renderer->SetShown(true);
    }
}

void SpriteFlipbook::Hide() {
    if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->SetShown(false);
}

}  // namespace platform
