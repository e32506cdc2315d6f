/*
 * Draws an actor's hp or super-armour gauge from a few stored values and moves it along with the
 * actor. The setters store the new ratio, restart or clear the remaining time and call Apply,
 * which writes the values to the sprites. Update then lets the trailing back value approach the
 * front one and hides the bar once the time has run out. Both gauges share one alpha and one
 * timer, and only one of them is active at a time. Build must run first to make the sprites, and
 * SetData before each use for a new actor.
 */
#include "battle/view/hud_world/world_hp_bar.h"

#include <algorithm>

#include "battle/core/play_time/play_time_info.h"
#include "battle/view/hud_world/bar_sprites.h"
#include "battle/view/hud_world/damage_font.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Actor {
namespace {

constexpr int32_t kSortingOrder = 900;
const platform::Color kBackColor{1, 0.25f, 0.2f, 1};
const platform::Color kSuperArmorColor{1, 0.78f, 0.15f, 1};
const platform::Color kSuperArmorBackColor{1, 1, 1, 0.8f};

platform::SpriteRenderer& Part(platform::SceneObject& parent, const char* name, std::shared_ptr<const platform::SpriteFrame> sprite,
                               platform::Color color, int32_t order) {
    auto& renderer = parent.CreateChild(name).AddComponent<platform::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(kSortingOrder + order);
    return renderer;
}

// A fill of one unit's width showing `ratio` from its left end.
void SetFill(platform::SpriteRenderer* fill, float ratio) {
    if (fill == nullptr) return;
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    platform::Transform& transform = fill->GetTransform();
    // Scaling alone would shrink the fill towards its middle, so it is also shifted by half of the
    // lost width. At 0.25 the centre moves to -0.375 and the fill spans -0.5 to -0.25, which keeps
    // the left end in place.
    transform.SetLocalScale({ratio, 1, 1});
    transform.SetLocalPosition({-0.5f * (1 - ratio), 0, 0});
    fill->SetShown(ratio > 0);
}

}  // namespace

void WorldHpBar::Build() {
    platform::SceneObject& group = Owner().CreateChild("BarGroup");
    _barGroup = platform::Ref<platform::SceneObject>(&group);
    platform::SceneObject& hp = group.CreateChild("GrHp");
    _hpParts.push_back(&Part(hp, "Frame", View::BarFrameSprite(), platform::Color::White(), 0));
    _backImage = &Part(hp, "Back", View::BarFillSprite(), kBackColor, 1);
    _frontImage = &Part(hp, "Front", View::BarFillSprite(), kMonsterFill, 2);
    _hpParts.push_back(_backImage);
    _hpParts.push_back(_frontImage);
    platform::SceneObject& superArmor = group.CreateChild("GrSuperArmor");
    _superArmorParts.push_back(&Part(superArmor, "Frame", View::BarFrameSprite(), platform::Color::White(), 0));
    _superArmorBackImage = &Part(superArmor, "Back", View::BarFillSprite(), kSuperArmorBackColor, 1);
    _superArmorFrontImage = &Part(superArmor, "Front", View::BarFillSprite(), kSuperArmorColor, 2);
    _superArmorParts.push_back(_superArmorBackImage);
    _superArmorParts.push_back(_superArmorFrontImage);
    for (platform::SpriteRenderer* part : _hpParts) part->Owner().GetTransform().SetLocalScale({1, 1, 1});
    Apply();
}

// Falls back to the bar's own transform as long as no group has been built.
platform::Transform& WorldHpBar::Group() const { return _barGroup ? _barGroup->GetTransform() : GetTransform(); }

void WorldHpBar::SetData(platform::Transform* target, bool preventHide, bool isCharacter) {
    Owner().SetActive(true);
    _preventHide = preventHide;
    _target = target;
    if (preventHide || isCharacter) {
        Group().SetLocalScale({1.5f, 1.5f, 1.5f});
        Group().SetLocalPosition({0, 2.5f, 0});
    } else {
        Group().SetLocalScale({1, 1, 1});
        Group().SetLocalPosition({0, 1.5f, 0});
    }
    _frontColor = isCharacter ? kCharacterFill : kMonsterFill;
    // The back values restart full so that a reused bar does not trail from its last actor's
    // ratio. SetHp then leaves the bar invisible unless it is kept visible.
    _back = 1;
    _superArmorBack = 1;
    SetHp(1, preventHide);
}

void WorldHpBar::SetHp(float hpRatio, bool showHpBar) {
    _superArmorShown = false;
    _alpha = showHpBar ? 1.0f : 0.0f;
    _remainTime = showHpBar ? static_cast<float>(BaseRemainTime) : 0.0f;
    // Only the front jumps to the new ratio; the back value stays and is drawn towards it by
    // Update.
    _front = hpRatio;
    Apply();
}

void WorldHpBar::SetHeal(int64_t amount, float hpRatio, DamageFontType damageFontType) {
    // The number may be dropped, when no panel exists or the bar already had one this frame, but
    // the new ratio is applied in either case.
    View::DamageFontPanel::ShowOn(*this, amount, damageFontType);
    SetHp(hpRatio, true);
}

void WorldHpBar::SetSuperArmor(float superArmorRatio) {
    _superArmorShown = true;
    _alpha = 1;
    _remainTime = static_cast<float>(BaseRemainTime);
    _superArmorFront = superArmorRatio;
    Apply();
}

void WorldHpBar::SetSuperArmorHeal(int32_t amount, float superArmorRatio, DamageFontType damageFontType) {
    View::DamageFontPanel::ShowOn(*this, amount, damageFontType);
    SetSuperArmor(superArmorRatio);
}

void WorldHpBar::ShowDamageFont(View::DamageFont& damageFont, int64_t value, DamageFontType type) {
    LastDamageFontTime = platform::GameLoop::Current().GetClock().Time();
    damageFont.Show(*this, value, type);
}

void WorldHpBar::Return() {
    // Update reads the target through a raw pointer, so the bar has to be returned or given
    // another target before that transform goes.
    _target = nullptr;
    // Without this reset, a bar reused within the same frame would refuse its new actor's first
    // number.
    LastDamageFontTime = kNoDamageFont;
    Owner().SetActive(false);
}

void WorldHpBar::Update() {
    if (_target != nullptr) {
        const platform::Vector3 position = _target->Position();
        GetTransform().SetPosition({position.x, position.y, -3});
    }
    // Tested before the time is reduced, so the frame in which the time runs out still draws the
    // bar and the next Update hides it.
    if (!_preventHide && _remainTime <= 0) {
        _alpha = 0;
        Apply();
        return;
    }
    _remainTime -= PlayTimeInfo::DeltaTime();
    // The share of the gap closed in this frame grows with the time since the last change. With 3
    // s in all, it is half the gap after 1 s and the whole gap from 2 s on. A bar kept visible
    // counts on below zero, where the clamp holds the share at 1.
    const float f = std::clamp((static_cast<float>(BaseRemainTime) - _remainTime) * 0.5f, 0.0f, 1.0f);
    if (_superArmorShown) {
        _superArmorBack += (_superArmorFront - _superArmorBack) * f;
    } else {
        _back += (_front - _back) * f;
    }
    _alpha = 1;
    Apply();
}

// Shows the gauges as the values say: the active group, its fills and the bar's alpha.
void WorldHpBar::Apply() {
    SetFill(_frontImage, _front);
    SetFill(_backImage, _back);
    SetFill(_superArmorFrontImage, _superArmorFront);
    SetFill(_superArmorBackImage, _superArmorBack);
    // This colour brings its own alpha of 1, so it must be set before the loop below, which puts
    // in the bar's alpha.
    if (_frontImage != nullptr) _frontImage->SetColor(_frontColor);
    for (platform::SpriteRenderer* part : _hpParts) {
        part->Owner().Parent()->SetActive(!_superArmorShown);
        platform::Color color = part->GetColor();
        color.a = _alpha;
        part->SetColor(color);
    }
    for (platform::SpriteRenderer* part : _superArmorParts) {
        part->Owner().Parent()->SetActive(_superArmorShown);
        platform::Color color = part->GetColor();
        // The back sprite keeps its own 0.8 opacity as a factor; writing the plain alpha would
        // make it opaque.
        color.a = part == _superArmorBackImage ? 0.8f * _alpha : _alpha;
        part->SetColor(color);
    }
}

}  // namespace QARVO::Play::Actor
