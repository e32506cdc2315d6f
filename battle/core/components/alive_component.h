#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/components/component_markers.h"
#include "battle/core/components/icomponent.h"

class Status;
class StatusComponent;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

// What an alive component is bound to: its entity, the same entity's stats and the world's cache.
struct AliveComponentContext {
    QARVO::Play::Components::HasAliveComponent* Entity = nullptr;
    ::StatusComponent* StatusComponent = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
};

// An actor's hit points, super armour and dead flag. Hit points follow the MaxHp stat: a rise of the
// maximum heals by the same amount, a fall takes the same amount off but never below 1. A monster's
// super armour follows its SuperArmor stat upwards only.
//
// Lifetime: the context's entity, stats and cache are borrowed from the world and must outlive the
// component; the stats it listens to are shared, and it stops listening when it goes.
class AliveComponent : public QARVO::Play::GSystem::IComponent {
public:
    bool IsDead = false;
    float Hp = 0;
    float MaxHp = 0;
    float PrevHp = 0;
    int32_t SuperArmor = 0;
    int32_t MaxSuperArmor = 0;
    int32_t LastDamagedTurn = 0;

    AliveComponent() = default;
    AliveComponent(const AliveComponent&) = delete;
    AliveComponent& operator=(const AliveComponent&) = delete;
    ~AliveComponent() override;

    // Takes hit points from the MaxHp stat (and, for a monster, super armour from the SuperArmor
    // stat) and starts following both.
    void SetContext(const AliveComponentContext& context);
    const AliveComponentContext& Context() const { return _context; }

    void MaxHpChanged(float value);
    void SuperArmorChanged(float value);

    // Hit points within 0 .. MaxHp; PrevHp keeps the value before.
    void SetHp(float hp);
    // Lowers the super armour by the damage truncated towards zero; it may go below 0.
    void SetSuperArmor(float damage);
    // Notes the world's current turn as the last one with damage.
    void OnDamaged();
    void ProcessDead() { IsDead = true; }
    void Revive() { IsDead = false; }

    float HpRatio() const { return Hp / MaxHp; }
    bool IsMaxHp() const { return Hp == MaxHp; }
    float SuperArmorRatio() const { return static_cast<float>(SuperArmor) / static_cast<float>(MaxSuperArmor); }

private:
    void StopListening();

    std::shared_ptr<Status> _maxHpStatus;
    std::shared_ptr<Status> _superArmorStatus;
    int32_t _maxHpListener = 0;
    int32_t _superArmorListener = 0;
    AliveComponentContext _context;
};
