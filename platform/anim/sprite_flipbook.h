#pragma once

#include <memory>
#include <vector>

#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

class SpriteRenderer;

// A frame-by-frame animation shown through the SpriteRenderer on the same object: Play shows the
// first frame and steps through the rest at `framesPerSecond` of game time (times the speed), once or
// looping; a play that ends, and Stop, hide the renderer. Templates name it "SpriteFlipbook".
class SpriteFlipbook : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    void SetSpeed(float rate) { speed_ = rate; }
    void SetFramesPerSecond(float rate) { framesPerSecond_ = rate; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Length() const;
    const std::vector<std::shared_ptr<const SpriteFrame>>& Frames() const { return frames_; }
    void SetFrames(std::vector<std::shared_ptr<const SpriteFrame>> frames) { frames_ = std::move(frames); }

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Value("frames", &SpriteFlipbook::frames_)
            .Value("framesPerSecond", &SpriteFlipbook::framesPerSecond_)
            .Value("loop", &SpriteFlipbook::loop_);
    }

protected:
    void Update() override;

private:
    void Show(size_t frame);
    void Hide();

    std::vector<std::shared_ptr<const SpriteFrame>> frames_;
    float framesPerSecond_ = 12;
    bool loop_ = false;
    float speed_ = 1;
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace platform
