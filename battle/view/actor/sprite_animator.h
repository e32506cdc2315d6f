#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}

namespace QARVO::Play::Actor {

// One clip of an actor's sprite sheet: its frames at a frame rate, looping or held on its last frame.
struct SpriteClip {
    std::string Name;
    std::vector<std::shared_ptr<const platform::SpriteFrame>> Frames;
    float FrameRate = 10;
    bool Loop = true;

    float Length() const { return FrameRate > 0 ? static_cast<float>(Frames.size()) / FrameRate : 0; }
};

// The clips of one actor and how they are chosen: a running skill flag plays that skill's clip at the
// "WholeActive" speed, "Stun" plays the stun clip, the "Hit" trigger plays the hit clip once, a played
// state ("Lobby", "Victory") holds until another order, and the idle clip plays otherwise. Draws on the
// sprite renderer it is given; steps on engine time.
class SpriteAnimator : public platform::Component {
public:
    void SetRenderer(platform::SpriteRenderer* renderer) { _renderer = renderer; }
    void AddClip(SpriteClip clip);
    // False without any clip (the model has no animator controller).
    bool HasController() const { return !_clips.empty(); }
    const std::map<std::string, SpriteClip>& Clips() const { return _clips; }

    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void Play(const std::string& state);

    // The clip shown now and its frame.
    const std::string& CurrentClip() const { return _current; }
    int CurrentFrame() const { return _frame; }

    void Update() override;

private:
    std::string Choose() const;

    platform::SpriteRenderer* _renderer = nullptr;
    std::map<std::string, SpriteClip> _clips;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _floats;
    std::string _playedState;
    bool _hitPending = false;
    bool _hitPlaying = false;
    std::string _current;
    float _time = 0;
    int _frame = 0;
};

}  // namespace QARVO::Play::Actor
