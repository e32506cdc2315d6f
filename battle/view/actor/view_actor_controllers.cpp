/*
 * Shows hits, broken armour and movement stops on the sprites and hp bars of characters and
 * monsters. For a monster, Init must run before GotDamage, which uses the colours and the armour
 * state stored there. Characters write their fades straight to the sprite, while monsters change
 * _block and call ApplyBlock, which mixes the result from _baseColor. Timed changes are routines
 * held in a member, so that a new one can stop the one before it.
 */
#include "battle/view/actor/view_actor_controllers.h"

#include <algorithm>
#include <cmath>

#include "battle/core/components/alive_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/view/hud_world/damage_font_panel.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "data/battle_records/actors/monster_data.h"
#include "foundation/event_disp/params/attack_attribute.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_loop.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Actor {
namespace {

constexpr platform::Color kRed{1, 0, 0, 1};

float EngineDelta() { return platform::GameLoop::Current().GetClock().DeltaTime(); }

platform::Color Lerp(platform::Color from, platform::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// Fades the sprite's colour from `from` to `to` over `seconds` of engine time, then sets `last`.
platform::FrameRoutine FadeColor(platform::SpriteRenderer* sprite, platform::Color from, platform::Color to, float seconds,
                                 platform::Color last) {
    float elapsed = 0;
    // With seconds of 0 or less the loop is skipped and `last` is set at once, so there is no
    // division by zero.
    while (elapsed < seconds) {
        sprite->SetColor(Lerp(from, to, std::clamp(elapsed / seconds, 0.0f, 1.0f)));
        co_yield platform::WaitNextFrame{};
        elapsed += EngineDelta();
    }
    sprite->SetColor(last);
}

int64_t Truncated(float value) { return static_cast<int64_t>(std::trunc(value)); }

}  // namespace

template <class Base>
::HpBar* ViewActorControllerOf<Base>::HpBar() const {
    return _direction.HpBar;
}

// These make the member defined above available to other source files; a further Base needs its
// own line.
template class ViewActorControllerOf<CharacterController>;
template class ViewActorControllerOf<MonsterController>;

void ViewCharacterController::Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar) {
    _direction.Init(actor, cache, hpBar);
    if (hpBar != nullptr) hpBar->SetData(model, false, true);
    if (model != nullptr) {
        const platform::Vector3 local = model->LocalPosition();
        model->SetLocalPosition({local.x, local.y, -5});
    }
    if (sprite != nullptr && cache != nullptr && cache->ActorSystem() != nullptr) {
        // The order is the number of characters at this moment, so those set up while the count is
        // higher get a higher order.
        sprite->SetSortingOrder(static_cast<int32_t>(cache->ActorSystem()->AllCharacters().Size()));
    }
}

void ViewCharacterController::GotDamage(const EventDisp::GotDamageParam& param) {
    if (sprite != nullptr) {
        StopRoutine(_colorRoutine);
        // A hit during an earlier fade reads a partly red colour here. That is why the fade ends
        // by setting white and not `current`, which would keep the tint.
        const platform::Color current = sprite->GetColor();
        _colorRoutine = StartRoutine(FadeColor(sprite, kRed, current, 0.2f, platform::Color::White()));
    }
    WorldHpBar* bar = Bar();
    if (bar != nullptr) {
        View::DamageFontPanel::ShowOn(*bar, Truncated(param.Damage), DamageFontType::CharacterHitDamage);
        if (param.DefenderComponent != nullptr) bar->SetHp(param.DefenderComponent->HpRatio(), true);
    }
}

void ViewCharacterController::StopMove(bool value) {
    if (sprite == nullptr) return;
    StopRoutine(_alphaRoutine);
    platform::Color from = sprite->GetColor();
    platform::Color to = from;
    // Only alpha gets a new target; red, green and blue stay as they are when the fade begins.
    to.a = value ? 0.4f : 1.0f;
    _alphaRoutine = StartRoutine(FadeColor(sprite, from, to, 0.5f, to));
}

void ViewMonsterController::Init(ActorEntity& actor, GSystem::ManagerCacheSystem* cache, WorldHpBar* hpBar) {
    _block = SpritePropertyBlock{};
    _direction.Init(actor, cache, hpBar);
    auto* monster = dynamic_cast<MonsterEntity*>(&actor);
    if (monster == nullptr) return;
    _isSuperArmor = false;
    if (cache != nullptr && cache->StatusSystem() != nullptr) {
        if (StatusComponent* stats = cache->StatusSystem()->GetComponent(actor.Serial())) {
            const Status* superArmor = stats->GetStatus(StatusType::SuperArmor);
            _isSuperArmor = superArmor != nullptr && superArmor->BaseValue() > 0;
        }
    }
    const bool boss = monster->MonsterInfo != nullptr && monster->MonsterInfo->Type == MonsterType::Boss;
    if (hpBar != nullptr) hpBar->SetData(model, boss, false);
    // ApplyBlock blends from this colour and not from the sprite's current one, so repeated tints
    // do not add up.
    if (sprite != nullptr) _baseColor = sprite->GetColor();
    _block.HitEffectColor = platform::Color::White();
    _block.HitEffectBlend = 0;
    _block.OutlineColor = _isSuperArmor ? kRed : platform::Color::Black();
    ApplyBlock();
}

void ViewMonsterController::GotDamage(const EventDisp::GotDamageParam& param) {
    const bool critical = (static_cast<int32_t>(param.AttackAttribute) & static_cast<int32_t>(::AttackAttribute::Critical)) != 0;
    // Runs at most once per Init, as the flag is cleared here. It stands before the early return
    // below, so the hit that breaks the armour also changes the outline colour.
    if (_isSuperArmor && param.DefenderComponent != nullptr && param.DefenderComponent->SuperArmor <= 0) {
        _isSuperArmor = false;
        _block.OutlineColor = platform::Color::Black();
        ApplyBlock();
    }
    const DamageFontType kind = critical ? DamageFontType::CriticalDamage : DamageFontType::NormalDamage;
    WorldHpBar* bar = Bar();
    // A hit on the armour ends here: its number and the armour bar are updated, but hp and tint
    // are left alone.
    if (param.SuperArmorDamage > 0) {
        if (bar != nullptr) {
            View::DamageFontPanel::ShowOn(*bar, Truncated(param.SuperArmorDamage), kind);
            if (param.DefenderComponent != nullptr) bar->SetSuperArmor(param.DefenderComponent->SuperArmorRatio());
        }
        return;
    }
    // Damage of 0 or less shows as Defend even when the critical bit is set.
    if (bar != nullptr) View::DamageFontPanel::ShowOn(*bar, Truncated(param.Damage), param.Damage <= 0 ? DamageFontType::Defend : kind);
    if (param.Damage <= 0) return;
    if (bar != nullptr && param.DefenderComponent != nullptr) bar->SetHp(param.DefenderComponent->HpRatio(), true);
    StopRoutine(_rimRoutine);
    _rimRoutine = StartRoutine(HitTint(kHitDuration, StartHitEffectIntensity, 0));
}

void ViewMonsterController::ChangeSuicideColor() {
    // A running HitTint would set the blend back to 0 at its end, so it is stopped first.
    StopRoutine(_rimRoutine);
    _block.HitEffectColor = kRed;
    // On a white sprite this blend gives the colour (1, 0.35, 0.35).
    _block.HitEffectBlend = 0.65f;
    ApplyBlock();
}

platform::FrameRoutine ViewMonsterController::HitTint(float duration, float from, float to) {
    if (duration == 0) co_return;
    _block.HitEffectBlend = 0;
    ApplyBlock();
    float elapsed = 0;
    while (elapsed < duration) {
        _rimIntensity = from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        _block.HitEffectBlend = _rimIntensity;
        ApplyBlock();
        elapsed += EngineDelta();
        co_yield platform::WaitNextFrame{};
    }
    // The loop can end before the blend has reached `to` exactly, so it is cleared outright.
    _block.HitEffectBlend = 0;
    ApplyBlock();
    co_yield platform::WaitNextFrame{};
}

// The sprite shows the hit colour by the blend over its own colour.
void ViewMonsterController::ApplyBlock() {
    if (sprite == nullptr) return;
    // A hit colour with alpha 0 counts as none: the base colour is blended with itself.
    sprite->SetColor(Lerp(_baseColor, _block.HitEffectColor.a > 0 ? _block.HitEffectColor : _baseColor, _block.HitEffectBlend));
}

}  // namespace QARVO::Play::Actor
