/*
 * Picks one clip per Update from the flags, the trigger and the played state, then draws a frame
 * of it and advances the time. The setters just record orders; the sprite does not change until
 * Update runs. Clearing _current is the way to restart a clip, as Update resets the time when the
 * chosen name differs from it.
 */
#include "battle/view/actor/sprite_animator.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_loop.h"

namespace QARVO::Play::Actor {
namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kHit = "Hit";
constexpr const char* kStun = "Stun";
constexpr const char* kSkillSpeed = "WholeActive";
constexpr const char* kSkills[] = {"Skill_01", "Skill_02", "Skill_03", "Skill_04", "Skill_05"};

}  // namespace

void SpriteAnimator::AddClip(SpriteClip clip) {
    const std::string name = clip.Name;
    _clips[name] = std::move(clip);
}

bool SpriteAnimator::GetBool(const std::string& name) const {
    auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

float SpriteAnimator::GetFloat(const std::string& name) const {
    auto found = _floats.find(name);
    return found != _floats.end() ? found->second : 0;
}

void SpriteAnimator::SetTrigger(const std::string& name) {
    if (name == kHit) _hitPending = true;
}

void SpriteAnimator::Play(const std::string& state) {
    _playedState = state;
    _current.clear();
}

// The order is the priority: skills, stun, hit, played state, idle. A flag whose clip is absent is
// passed over.
std::string SpriteAnimator::Choose() const {
    for (const char* skill : kSkills) {
        if (GetBool(skill) && _clips.contains(skill)) return skill;
    }
    if (GetBool(kStun) && _clips.contains(kStun)) return kStun;
    if ((_hitPending || _hitPlaying) && _clips.contains(kHit)) return kHit;
    if (!_playedState.empty() && _clips.contains(_playedState)) return _playedState;
    return kIdle;
}

void SpriteAnimator::Update() {
    const std::string next = Choose();
    // The trigger lasts for one Update: a hit that comes while a skill or stun clip is chosen is
    // dropped, not shown later.
    if (_hitPending) {
        _hitPending = false;
        if (next == kHit) {
            _hitPlaying = true;
            _current.clear();
        }
    }
    if (next != _current) {
        _current = next;
        _time = 0;
    }
    auto found = _clips.find(_current);
    if (found == _clips.end() || found->second.Frames.empty()) return;
    const SpriteClip& clip = found->second;
    const bool skill = _current.rfind("Skill_", 0) == 0;
    const float speed = skill && _floats.contains(kSkillSpeed) ? GetFloat(kSkillSpeed) : 1.0f;
    const int count = static_cast<int>(clip.Frames.size());
    // At 10 frames a second, 0.25 seconds gives frame 2.
    int frame = static_cast<int>(std::floor(_time * clip.FrameRate));
    if (clip.Loop) {
        frame %= count;
    } else if (frame >= count) {
        frame = count - 1;
        // Reached just when the clip does not loop; the next Choose can then move on from the hit.
        if (_current == kHit) _hitPlaying = false;
    }
    _frame = std::max(frame, 0);
    if (_renderer != nullptr) _renderer->SetSprite(clip.Frames[static_cast<size_t>(_frame)]);
    _time += platform::GameLoop::Current().GetClock().DeltaTime() * speed;
}

}  // namespace QARVO::Play::Actor
