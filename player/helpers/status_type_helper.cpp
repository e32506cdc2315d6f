/*
 * Answers how a stat is shown: its number format, its largest value and its locale key. Both maps
 * are built on first use, kept for the life of the program and handed out by reference, so callers
 * share one copy. GetKey reads the map that Keys builds; the formats and caps do not depend on it.
 */
#include "player/helpers/status_type_helper.h"

#include "platform/core/enum_reflection.h"

namespace {

constexpr float kMoveSpeedCap = 50;
constexpr float kCoolDownCap = 0.7f;
constexpr float kDefaultCap = 999999;

}  // namespace

const std::map<StatusType, std::string>& StatusTypeHelper::StatusTypeFormats() {
    static const std::map<StatusType, std::string> formats{
        {StatusType::MaxHp, "N0"},           {StatusType::AttackDamage, "N0"},        {StatusType::AttackSpeed, "N2"},
        {StatusType::MoveSpeed, "N2"},       {StatusType::CriticalProbability, "P0"}, {StatusType::CriticalDamageRate, "P0"},
        {StatusType::BossDamageRate, "P0"},  {StatusType::Armor, "N0"},               {StatusType::CoolDownRate, "P0"},
        {StatusType::UltCoolDownRate, "P0"}, {StatusType::ArmorCrash, "P0"},          {StatusType::SuperArmorCrash, "N0"}};
    return formats;
}

float StatusTypeHelper::GetMaxStatusValue(StatusType type) {
    switch (type) {
        case StatusType::MoveSpeed: return kMoveSpeedCap;
        case StatusType::CoolDownRate:
        case StatusType::UltCoolDownRate: return kCoolDownCap;
        // A stat not named above, Undefined included, gets 999999, so the caller receives a usable
        // number for it too.
        default: return kDefaultCap;
    }
}

const std::map<StatusType, std::string>& StatusTypeHelper::Keys() {
    static const std::map<StatusType, std::string> keys = [] {
        std::map<StatusType, std::string> built;
        for (const auto& member : platform::EnumMembers<StatusType>()) {
            // Undefined gets no entry, which is what makes GetKey return an empty string for it.
            if (member.value != StatusType::Undefined) built.emplace(member.value, "Code.Types_StatusType_" + std::string(member.name));
        }
        return built;
    }();
    return keys;
}

std::string StatusTypeHelper::GetKey(StatusType type) {
    auto found = Keys().find(type);
    return found == Keys().end() ? std::string() : found->second;
}
