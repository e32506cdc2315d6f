/*
 * Registers small component classes under names and checks what a lookup by name and by class then
 * finds. The rows of the table share the registry behind the static calls, so a row must use names
 * and class numbers that no other row uses.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/ui/templates/component_types.h"

namespace platform {
namespace {

// A class of its own for each number, so that each case registers classes nobody else has.
template <int N>
class Probe : public Component {};

// Turns Register for one class into a plain function pointer, so that different classes fit into
// one vector of Registration.
template <int N>
constexpr auto kRegister = &ComponentTypes::Register<Probe<N>>;

struct Registration {
    const char* name;
    void (*add)(std::string);
};

struct Lookup {
    const char* name;
    // The class the name finds, or none.
    std::optional<std::type_index> type;
};

struct RegistrationCase {
    const char* what;
    std::vector<Registration> registrations;
    std::vector<Lookup> lookups;
    size_t warnings;
};

TEST(ComponentTypes, ASecondRegistrationOfANameOrAClassReplacesTheFirstWithAWarning) {
    // In the last row ProbeD1 first names class 6 and ProbeD2 class 7. Giving ProbeD1 to class 7
    // drops both older entries, the one of the name and the one of the class, yet counts as a
    // single warning.
    const std::vector<RegistrationCase> cases{
        {"two types", {{"ProbeA1", kRegister<1>}, {"ProbeA2", kRegister<2>}},
         {{"ProbeA1", typeid(Probe<1>)}, {"ProbeA2", typeid(Probe<2>)}}, 0},
        {"the same name for another class", {{"ProbeB1", kRegister<3>}, {"ProbeB1", kRegister<4>}},
         {{"ProbeB1", typeid(Probe<4>)}}, 1},
        {"the same class under another name", {{"ProbeC1", kRegister<5>}, {"ProbeC2", kRegister<5>}},
         {{"ProbeC1", std::nullopt}, {"ProbeC2", typeid(Probe<5>)}}, 1},
        {"one registration replacing two",
         {{"ProbeD1", kRegister<6>}, {"ProbeD2", kRegister<7>}, {"ProbeD1", kRegister<7>}},
         {{"ProbeD1", typeid(Probe<7>)}, {"ProbeD2", std::nullopt}}, 1},
    };
    for (const RegistrationCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture log;
        for (const Registration& registration : c.registrations) registration.add(registration.name);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
        for (const Lookup& lookup : c.lookups) {
            const ComponentType* byName = ComponentTypes::Find(lookup.name);
            if (!lookup.type) {
                EXPECT_EQ(byName, nullptr) << lookup.name;
                continue;
            }
            ASSERT_NE(byName, nullptr) << lookup.name;
            EXPECT_EQ(byName->type, *lookup.type) << lookup.name;
            // The lookup by class must give the very same entry as the lookup by name, not merely
            // an equal one.
            EXPECT_EQ(ComponentTypes::Find(*lookup.type), byName) << lookup.name;
        }
    }
}

}  // namespace
}  // namespace platform
