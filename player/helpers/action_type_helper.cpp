/*
 * Maps an action type to the locale code of its skill kind; Attack takes the passive's name,
 * unlisted values Types_Undefined.
 */
#include "player/helpers/action_type_helper.h"

CodeLocale ActionTypeHelper::GetLocale(ActionType type) {
    switch (type) {
        case ActionType::Attack: return CodeLocale::Types_SkillType_Passive;
        case ActionType::Skill_1: return CodeLocale::Types_SkillType_Skill;
        case ActionType::Skill_2: return CodeLocale::Types_SkillType_UltSkill;
        default: return CodeLocale::Types_Undefined;
    }
}
