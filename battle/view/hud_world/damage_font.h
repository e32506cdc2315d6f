#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "battle/core/presentation/damage_font_type.h"
#include "platform/anim/animation_curve.h"
#include "platform/render/color.h"
#include "platform/render/vector2.h"
#include "platform/scene/component.h"

namespace platform {
class SpriteRenderer;
}

namespace QARVO::Play::Actor {
class WorldHpBar;
}

namespace QARVO::Play::View {

// One floating number over an hp bar: its text, size and colour tell the kind; it rises along the
// shared shake curves towards a random end offset and ends after the panel's FontEndTime of play
// time. Pooled by the damage-number panel.
class DamageFont : public platform::Component {
public:
    static constexpr platform::Vector2 DamageFontRangeX{-0.5f, 0.5f};
    static constexpr platform::Vector2 DamageFontRangeY{0.1f, 0.6f};

    // The rise over time in seconds; the text sits `AddPos` above the bar.
    platform::AnimationCurve CurveX;
    platform::AnimationCurve CurveY;
    platform::Vector2 AddPos{0, 0.5f};

    void Init(float endTime);
    void Show(Actor::WorldHpBar& hpBar, int64_t value, DamageFontType type);
    void ShowTextFont(int64_t value, DamageFontType type);
    void SetPosition();
    void UpdateFont(float deltaTime);
    void ForceEnd();
    // Keeps the number where its bar last was.
    void OnDetachParent();

    Actor::WorldHpBar* HpBar = nullptr;
    bool IsActive = false;

    const std::string& Text() const { return _text; }
    platform::Color TextColor() const { return _color; }
    float TextScale() const { return _scale; }
    platform::Vector2 EndOffset() const { return _targetEndAddPos; }
    // The gradient of a character's hit: epic violet at the top, white at the bottom.
    bool VertexGradient() const { return _vertexGradient; }

private:
    platform::SpriteRenderer* Renderer();

    float _elapsedTime = 0;
    float _endTime = std::numeric_limits<float>::max();
    bool _detachParent = false;
    platform::Vector2 _targetWorldPos{};
    platform::Vector2 _targetEndAddPos{};
    std::string _text;
    platform::Color _color = platform::Color::White();
    float _scale = 1;
    bool _vertexGradient = false;
};

}  // namespace QARVO::Play::View
