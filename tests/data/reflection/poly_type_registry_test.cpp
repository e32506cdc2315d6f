/*
 * Checks the table that maps the name of a base type to the types derived from it, the shared
 * holder through which a registry is reached, and the readable names built from type descriptors.
 * The table tests go through At, Find and Dic and compare short names drawn from the entries. The
 * holder is process-wide state, so the test that swaps in its own registry also takes it out
 * again. The naming tests build their descriptors by hand and need no registry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/reflection/poly_type_definition.h"
#include "data/reflection/poly_type_definitions.h"
#include "data/reflection/type_utility.h"

namespace {

using QARVO::Reflection::IPolyTypeDefinitions;
using QARVO::Reflection::PolyTypeDefinition;
using QARVO::Reflection::PolyTypeDefinitionsHolder;
using QARVO::Reflection::TypeDescriptor;

std::vector<std::string> Names(const PolyTypeDefinition& definition) {
    std::vector<std::string> names;
    for (const auto& type : definition.DerivedTypes()) names.push_back(type.Name);
    return names;
}

TEST(PolyTypeRegistryTest, TheTableHoldsTheBattleSystemsAndTheComponentManagersInOrder) {
    const IPolyTypeDefinitions& registry = PolyTypeDefinitions();
    EXPECT_EQ(registry.Dic().Size(), 2u);
    const auto systems = Names(registry.At(PolyTypeDefinitions::BaseSystem));
    const auto managers = Names(registry.At(PolyTypeDefinitions::IComponentManager));
    // The sizes are asserted rather than expected because systems[19], front() and back() would
    // read outside a list that came back too short.
    ASSERT_EQ(systems.size(), 43u);
    ASSERT_EQ(managers.size(), 15u);
    EXPECT_EQ(systems.front(), "AreaTriggerSystem");
    EXPECT_EQ(systems[19], "DamageSystem");
    EXPECT_EQ(systems.back(), "WaveSystem");
    EXPECT_EQ(managers.front(), "CharacterTriggerSystem");
    EXPECT_EQ(managers.back(), "OptionSystem");
    EXPECT_EQ(registry.At(PolyTypeDefinitions::BaseSystem).DerivedTypes()[7].FullName, "QARVO.Play.GSystem.AISystem");
}

TEST(PolyTypeRegistryTest, EveryComponentManagerIsASystemInTheSameRelativeOrder) {
    const PolyTypeDefinitions registry;
    const auto systems = Names(registry.At(PolyTypeDefinitions::BaseSystem));
    // Positions may not fall from one manager to the next. The first is compared with 0, so it may
    // stand anywhere among the systems; each later one must be found at or after the one before
    // it.
    size_t last = 0;
    for (const std::string& manager : Names(registry.At(PolyTypeDefinitions::IComponentManager))) {
        const auto found = std::find(systems.begin(), systems.end(), manager);
        ASSERT_NE(found, systems.end()) << manager;
        const auto position = static_cast<size_t>(found - systems.begin());
        EXPECT_GE(position, last) << manager;
        last = position;
    }
}

TEST(PolyTypeRegistryTest, ABaseWithoutAnEntryIsAMissingKey) {
    const PolyTypeDefinitions registry;
    EXPECT_THROW(registry.At("QARVO.Play.GSystem.Unknown"), std::out_of_range);
    EXPECT_EQ(registry.Find("QARVO.Play.GSystem.Unknown"), nullptr);
}

// Only Dic is overridden and the map starts empty, so this registry differs from the built-in one
// in size, 0 against 2, as well as in address.
class HandMadeRegistry : public IPolyTypeDefinitions {
public:
    const Map& Dic() const override { return map; }
    Map map;
};

TEST(PolyTypeRegistryTest, TheHolderKeepsOneRegistryUntilAnotherIsSet) {
    IPolyTypeDefinitions& first = PolyTypeDefinitionsHolder::Instance();
    EXPECT_EQ(&PolyTypeDefinitionsHolder::Instance(), &first);
    auto handMade = std::make_shared<HandMadeRegistry>();
    PolyTypeDefinitionsHolder::SetInstance(handMade);
    EXPECT_EQ(&PolyTypeDefinitionsHolder::Instance(), handMade.get());
    // Null drops the hand-made registry, and the next Instance call yields a two-entry table
    // again. Without this step, later tests in the same process would meet the empty map.
    PolyTypeDefinitionsHolder::SetInstance(nullptr);
    EXPECT_EQ(PolyTypeDefinitionsHolder::Instance().Dic().Size(), 2u);
}

// The full name is left as nullopt, as for an open generic parameter, which has a short name only.
TypeDescriptor Parameter(const char* name) { return TypeDescriptor{name, std::nullopt, {}, false}; }

TEST(PolyTypeRegistryTest, PrettyNamesDotNestedTypesAndSpellOutGenerics) {
    EXPECT_EQ(TypeUtility::PrettyName(TypeDescriptor::Class("ProjectileEffectInfo+Type")), "ProjectileEffectInfo.Type");
    EXPECT_EQ(TypeUtility::PrettyName(TypeDescriptor::Class("QARVO.Play.GSystem.AISystem")), "QARVO.Play.GSystem.AISystem");
    const TypeDescriptor closed{"ComponentSystem`2",
                                "QARVO.Play.GSystem.ComponentSystem`2",
                                {TypeDescriptor::Class("QARVO.Play.Components.AIComponent"),
                                 TypeDescriptor::Class("QARVO.Play.Components.HasAIComponent")},
                                true};
    EXPECT_EQ(TypeUtility::PrettyName(closed),
              "QARVO.Play.GSystem.ComponentSystem<QARVO.Play.Components.AIComponent,QARVO.Play.Components.HasAIComponent>");
}

TEST(PolyTypeRegistryTest, ATypeWithoutAFullNameCannotBeNamed) {
    // The generic itself has a full name, so the failure comes from its arguments. The message
    // names TComponent, the first of the two.
    const TypeDescriptor open{"ComponentSystem`2", "QARVO.Play.GSystem.ComponentSystem`2",
                              {Parameter("TComponent"), Parameter("THasComponent")}, true};
    try {
        TypeUtility::PrettyName(open);
        ADD_FAILURE() << "should fail";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Type TComponent FullName is null!");
    }
    EXPECT_THROW(TypeUtility::PrettyName(Parameter("T")), std::invalid_argument);
}

}  // namespace
