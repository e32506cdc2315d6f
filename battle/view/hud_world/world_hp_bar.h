#pragma once

#include <cstdint>
#include <vector>

#include "battle/core/presentation/damage_font_type.h"
#include "battle/core/presentation/hp_bar.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/vector3.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace QARVO::Play::View {
class DamageFont;
}

namespace QARVO::Play::Actor {

// The small bar over a living actor: the hp ratio with a trailing back bar that catches up, or the
// super-armour gauge while super armour absorbs damage. It hides BaseRemainTime seconds of play time
// after the last change unless it is kept visible (bosses), follows its actor's model and is where the
// actor's damage numbers appear. Made whole by Build (the bar pool's factory); main thread only.
class WorldHpBar : public platform::Component, public ::HpBar {
public:
    static constexpr platform::Color kCharacterFill{50 / 255.0f, 1, 0, 1};
    static constexpr platform::Color kMonsterFill{52 / 255.0f, 163 / 255.0f, 1, 1};

    int32_t BaseRemainTime = 3;
    // Engine time of the last damage number shown on this bar; below any engine time while none was.
    static constexpr double kNoDamageFont = -1;
    double LastDamageFontTime = kNoDamageFont;

    // Makes the bar's parts under its object: the group, the hp and super-armour gauges.
    void Build();

    void SetData(platform::Transform* target, bool preventHide, bool isCharacter);
    void SetHp(float hpRatio, bool showHpBar);
    void SetHeal(int64_t amount, float hpRatio, DamageFontType damageFontType);
    void SetSuperArmor(float superArmorRatio);
    void SetSuperArmorHeal(int32_t amount, float superArmorRatio, DamageFontType damageFontType) override;
    void ShowDamageFont(View::DamageFont& damageFont, int64_t value, DamageFontType type);
    // Forgets the target and deactivates the bar.
    void Return();

    void Update() override;

    float Alpha() const { return _alpha; }
    float Front() const { return _front; }
    float Back() const { return _back; }
    float SuperArmorFill() const { return _superArmorFront; }
    float SuperArmorBack() const { return _superArmorBack; }
    bool SuperArmorShown() const { return _superArmorShown; }
    platform::Transform* Target() const { return _target; }
    platform::Transform& Group() const;
    platform::Color FrontColor() const { return _frontColor; }

private:
    void Apply();

    platform::Ref<platform::SceneObject> _barGroup;
    std::vector<platform::SpriteRenderer*> _hpParts;
    std::vector<platform::SpriteRenderer*> _superArmorParts;
    platform::SpriteRenderer* _frontImage = nullptr;
    platform::SpriteRenderer* _backImage = nullptr;
    platform::SpriteRenderer* _superArmorFrontImage = nullptr;
    platform::SpriteRenderer* _superArmorBackImage = nullptr;
    float _front = 1;
    float _back = 1;
    float _superArmorFront = 1;
    float _superArmorBack = 1;
    bool _superArmorShown = false;
    float _alpha = 0;
    float _remainTime = 0;
    platform::Transform* _target = nullptr;
    bool _preventHide = false;
    platform::Color _frontColor = kMonsterFill;
};

}  // namespace QARVO::Play::Actor
