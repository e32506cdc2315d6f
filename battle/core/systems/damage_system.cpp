/*
 * Works out one blow in a fixed order: base damage, skill factor, critical hit, boss bonus and
 * finally armour. A monster striking a character leaves early with armour alone. The order matters
 * because the multipliers act on the damage before the flat armour is taken off. Nothing is
 * applied to the defender here; the caller gets the amount and its attribute.
 */
#include "battle/core/systems/damage_system.h"

#include <algorithm>
#include <cmath>

#include "battle/core/components/status_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {
namespace {

float ClampDamage(float damage) { return std::clamp(damage, 0.0f, DamageSystem::kMaxDamage); }

// A factor stat of the attacker; an attacker without the stat (a monster) keeps the damage as it is.
float FactorOf(const StatusComponent* stats, StatusType type) {
    return stats != nullptr && stats->Exist(type) ? stats->GetFloat(type) : 1.0f;
}

// Missing stats read as 0, so such an attacker has no attack of its own and no critical chance,
// and such a defender has no armour.
float FloatOf(const StatusComponent* stats, StatusType type) { return stats != nullptr ? stats->GetFloat(type) : 0.0f; }
int32_t IntOf(const StatusComponent* stats, StatusType type) { return stats != nullptr ? stats->GetInt(type) : 0; }

}  // namespace

void DamageSystem::OnCreate() { _statusSystem = Group().FindSystem<StatusSystem>(); }

std::pair<float, AttackAttribute> DamageSystem::MakeDamage(ActorEntity* attacker, ActorEntity* defender, DamageType damageType,
                                                           float originDamage) {
    if (attacker == nullptr || defender == nullptr || _statusSystem == nullptr) return {0.0f, AttackAttribute::Normal};
    const StatusComponent* attackerStats = _statusSystem->GetComponent(*attacker);
    const StatusComponent* defenderStats = _statusSystem->GetComponent(*defender);
    // An origin of 0 means "not given", so a caller cannot ask for a blow of zero this way.
    float damage = originDamage != 0 ? originDamage : FloatOf(attackerStats, StatusType::AttackDamage);

    // Returning here skips the factors and the critical draw. An attack of 50 against armour 12
    // deals 38, and against armour 80 it deals 0, not a negative amount.
    if (attacker->ActorType() == ::ActorType::Monster && defender->ActorType() == ::ActorType::Character) {
        return {ClampDamage(damage - static_cast<float>(IntOf(defenderStats, StatusType::Armor))), AttackAttribute::Normal};
    }

    if (damageType == DamageType::UltSkill) damage *= FactorOf(attackerStats, StatusType::UltSkillDamage);
    if (damageType == DamageType::Skill) damage *= FactorOf(attackerStats, StatusType::SkillDamage);

    AttackAttribute attribute = AttackAttribute::Normal;
    const float probability = FloatOf(attackerStats, StatusType::CriticalProbability);
    const float rate = FloatOf(attackerStats, StatusType::CriticalDamageRate);
    if (probability > 0 && rate > 0 && Group().NextBoxFloat() < probability) {
        // The rate is an addition to the blow: 100 damage at a rate of 0.5 becomes 150.
        damage += damage * rate;
        attribute = AttackAttribute::Normal | AttackAttribute::Critical;
    }

    // This rate is a whole factor, hence the minus 1: 100 damage at 1.2 gains about 20, and a
    // missing stat reads as 1 and adds nothing.
    if (dynamic_cast<BossMonsterEntity*>(defender) != nullptr) damage += damage * (FactorOf(attackerStats, StatusType::BossDamageRate) - 1);

    if (defender->ActorType() == ::ActorType::Monster) {
        const int32_t armor = IntOf(defenderStats, StatusType::Armor);
        const float crash = FloatOf(attackerStats, StatusType::ArmorCrash);
        // Only the part of the crash above 1 cuts armour, rounded towards zero: crash 1.25 against
        // armour 41 gives 10.25, so 10 is cut and 31 remains.
        const auto crashed = static_cast<int32_t>(std::trunc((crash - 1) * static_cast<float>(armor)));
        damage = ClampDamage(damage - static_cast<float>(armor - crashed));
    }
    return {damage, attribute};
}

}  // namespace QARVO::Play::GSystem
