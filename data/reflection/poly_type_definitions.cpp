/*
 * Builds the lists of battle classes by hand, since C++ cannot enumerate the classes derived from
 * a base. Build turns short class names into descriptors and files them under two base names, and
 * Dic keeps the finished map for the rest of the run. The entries are names only: nothing here
 * ties them to real classes, so a misspelt or renamed one still compiles.
 */
#include "data/reflection/poly_type_definitions.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using QARVO::Reflection::PolyTypeDefinition;
using QARVO::Reflection::TypeDescriptor;

// Prefixes each short name with the battle namespace and keeps the order given, so "AISystem"
// becomes "QARVO.Play.GSystem.AISystem". A class from another namespace cannot be listed through
// this helper.
std::vector<TypeDescriptor> Systems(std::initializer_list<const char*> names) {
    std::vector<TypeDescriptor> types;
    for (const char* name : names) types.push_back(TypeDescriptor::Class(std::string("QARVO.Play.GSystem.") + name));
    return types;
}

// Class leaves IsAbstract false, so it is raised here to tell a base from the concrete classes
// listed under it.
TypeDescriptor Base(const char* fullName) {
    TypeDescriptor type = TypeDescriptor::Class(fullName);
    type.IsAbstract = true;
    return type;
}

PolyTypeDefinitions::Map Build() {
    PolyTypeDefinitions::Map map;
    // The key and the descriptor's full name come from the same constant, so a lookup by a base's
    // FullName finds its entry.
    map.Set(PolyTypeDefinitions::BaseSystem,
            PolyTypeDefinition(Base(PolyTypeDefinitions::BaseSystem),
                               Systems({"AreaTriggerSystem", "AreaAttackSystem", "AttackSystem", "ProjectileAttackSystem",
                                        "CharacterAttackSystem", "CharacterTriggerSystem", "ActionSystem", "AISystem",
                                        "AliveSystem", "AnimationSystem", "BuffSystem", "EventSystem", "InvincibleSystem",
                                        "LifeTimeSystem", "MoveSystem", "OwnerSystem", "SkillSystem", "StatusSystem",
                                        "TriggerSystem", "DamageSystem", "ActorSystem", "AreaSystem", "EntitySystem",
                                        "FeverSystem", "GameOverSystem", "GameSystem", "GeneratorSystem", "HpRatioSystem",
                                        "LoadingSystem", "ManagerCacheSystem", "MapSystem", "MonsterTriggerSystem",
                                        "OptionSystem", "PlayResultSystem", "ProjectileSystem", "ProjectileTriggerSystem",
                                        "PushSystem", "RicochetSystem", "SerialSystem", "SummonSystem", "TeamSystem",
                                        "TrapSystem", "WaveSystem"})));
    // Each name here also stands in the BaseSystem list, in the same relative order. A new
    // component manager that is a system as well has to be entered in both.
    map.Set(PolyTypeDefinitions::IComponentManager,
            PolyTypeDefinition(Base(PolyTypeDefinitions::IComponentManager),
                               Systems({"CharacterTriggerSystem", "ActionSystem", "AISystem", "AliveSystem", "AnimationSystem",
                                        "BuffSystem", "EventSystem", "InvincibleSystem", "LifeTimeSystem", "MoveSystem",
                                        "OwnerSystem", "SkillSystem", "StatusSystem", "TriggerSystem", "OptionSystem"})));
    return map;
}

}  // namespace

const PolyTypeDefinitions::Map& PolyTypeDefinitions::Dic() const {
    // A function-local static is initialized once even when several threads arrive together, and
    // references into the map stay good until program exit.
    static const Map table = Build();
    return table;
}
