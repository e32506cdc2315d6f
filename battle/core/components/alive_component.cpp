/*
 * Keeps an actor's hit points and super armour in step with its live stats. SetContext seeds the
 * values from the stat table and registers callbacks, which then shift the current values when a
 * maximum moves; SetHp and SetSuperArmor change them directly. The callbacks capture the component
 * itself, so StopListening has to run before it is rebound or destroyed. A new maximum is reported
 * as an event for characters, a super armour gain on the HP bar.
 */
#include "battle/core/components/alive_component.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/presentation/actor_direction_controller.h"
#include "battle/core/presentation/hp_bar.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"

namespace {

// A float truncated towards zero into the 32-bit range; a value beyond it, or not a number, gives the
// nearest end (0 for not a number) instead of an undefined conversion.
int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // The limits are doubles because a float cannot hold 2147483647 exactly. Clamping in double
    // keeps the cast in range: 3e9 gives 2147483647, and -2.7 gives -2.
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(static_cast<double>(value)), kMin, kMax));
}

int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

ActorEntity* AsActor(QARVO::Play::Components::HasAliveComponent* entity) { return dynamic_cast<ActorEntity*>(entity); }

}  // namespace

AliveComponent::~AliveComponent() { StopListening(); }

void AliveComponent::SetContext(const AliveComponentContext& context) {
    // The old stats are released first; once the pointers and listener ids below are overwritten,
    // their callbacks could no longer be removed.
    StopListening();
    _context = context;
    if (context.StatusComponent == nullptr) return;
    _maxHpStatus = context.StatusComponent->GetSharedStatus(StatusType::MaxHp);
    const float maxHp = _maxHpStatus ? _maxHpStatus->Value() : 0;
    Hp = maxHp;
    MaxHp = maxHp;
    PrevHp = maxHp;
    const ActorEntity* actor = AsActor(context.Entity);
    if (actor != nullptr && actor->ActorType() == ActorType::Monster) {
        _superArmorStatus = context.StatusComponent->GetSharedStatus(StatusType::SuperArmor);
        if (_superArmorStatus) {
            _superArmorListener = _superArmorStatus->AddOnChangedValue([this](float value) { SuperArmorChanged(value); });
            SuperArmor = _superArmorStatus->IntValue();
            MaxSuperArmor = SuperArmor;
        }
    }
    if (_maxHpStatus) _maxHpListener = _maxHpStatus->AddOnChangedValue([this](float value) { MaxHpChanged(value); });
}

void AliveComponent::MaxHpChanged(float value) {
    // The current value moves by the same amount as the maximum. With 40 of 100, a new maximum of
    // 150 gives 90, while a new maximum of 50 gives -10, which is raised to 1.
    const float moved = Hp + (value - MaxHp);
    Hp = moved < 1 ? 1 : std::min(moved, value);
    MaxHp = value;
    ActorEntity* actor = AsActor(_context.Entity);
    if (actor == nullptr) return;
    if (CharacterEntity* character = actor->AsCharacterEntity()) {
        auto param = std::make_shared<QARVO::EventDisp::CharacterChangeMaxHp>();
        param->Character = character;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::CharacterChangeMaxHp, param);
    }
}

void AliveComponent::SuperArmorChanged(float value) {
    // The negated comparison also turns away a value that is not a number.
    if (!(value > static_cast<float>(MaxSuperArmor))) return;
    const int32_t newMax = TruncateToInt(value);
    // Worked in 64 bits so the difference cannot overflow. With 30 of 100 and a new value of
    // 150.8, newMax is 150, gain is 50 and the current armour becomes 80.
    const int32_t gain = ClampToInt(static_cast<int64_t>(newMax) - MaxSuperArmor);
    SuperArmor = ClampToInt(static_cast<int64_t>(SuperArmor) + gain);
    // Set before the bar is updated, because SuperArmorRatio divides by it.
    MaxSuperArmor = newMax;
    const ActorEntity* actor = AsActor(_context.Entity);
    ActorDirectionController* controller = actor != nullptr ? actor->ActorController() : nullptr;
    if (::HpBar* hpBar = controller != nullptr ? controller->HpBar() : nullptr) {
        hpBar->SetSuperArmorHeal(gain, SuperArmorRatio(), DamageFontType::SuperArmorHeal);
    }
}

void AliveComponent::SetHp(float hp) {
    PrevHp = Hp;
    Hp = std::max(0.0f, std::min(hp, MaxHp));
}

void AliveComponent::SetSuperArmor(float damage) { SuperArmor = ClampToInt(static_cast<int64_t>(SuperArmor) - TruncateToInt(damage)); }

void AliveComponent::OnDamaged() {
    if (_context.Cache != nullptr) LastDamagedTurn = _context.Cache->Group().TurnCount();
}

void AliveComponent::StopListening() {
    // A listener id belongs to the stat that issued it. Resetting the pointers afterwards makes a
    // second call do nothing.
    if (_maxHpStatus) _maxHpStatus->RemoveOnChangedValue(_maxHpListener);
    if (_superArmorStatus) _superArmorStatus->RemoveOnChangedValue(_superArmorListener);
    _maxHpStatus.reset();
    _superArmorStatus.reset();
}
