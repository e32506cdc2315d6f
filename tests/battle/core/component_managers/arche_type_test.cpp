/*
 * Checks how an archetype turns a list of component types into the managers that equip an entity.
 * The list is sorted into registration order, Create looks up a manager for each type in the
 * world's cache, and AddComponents and RemoveComponents then run through those managers. One test
 * uses the real managers with an entity that carries all of a character's components. Another uses
 * managers that only write down their calls, so that the order of the steps can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/component_managers/arche_type.h"
#include "battle/core/components/action_component.h"
#include "battle/core/components/ai_component.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/event_component.h"
#include "battle/core/components/invincible_component.h"
#include "battle/core/components/life_time_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/option_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/components/trigger_component.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/support/entity_stubs.h"

namespace {

using namespace QARVO::Play::Components;
using QARVO::Play::Entities::IEntity;
using QARVO::Play::GSystem::ArcheType;
using QARVO::Play::GSystem::Bootstrap;
using QARVO::Play::GSystem::IComponent;
using QARVO::Play::GSystem::IComponentManager;
using QARVO::Play::GSystem::ManagerCacheSystem;

// The character's list as the kind declares it, before sorting.
const ArcheType::ComponentTypeList kCharacterAsDeclared =
    ArcheType::TypesOf<AliveComponent, OwnerComponent, TriggerComponent, EventComponent, BuffComponent, InvincibleComponent,
                       ActionComponent, SkillComponent, MoveComponent, StatusComponent, OptionComponent, AnimationComponent,
                       AIComponent, CharacterTriggerComponent>();

TEST(ArcheType, SortingPutsTheCharacterListIntoRegistrationOrder) {
    // The expected list stands in its own parentheses because the macro would otherwise split it
    // at the commas between the template arguments.
    EXPECT_EQ(ArcheType::ComponentTypesOrdered(kCharacterAsDeclared),
              (ArcheType::TypesOf<StatusComponent, AliveComponent, EventComponent, ActionComponent, BuffComponent, SkillComponent,
                                  InvincibleComponent, MoveComponent, OptionComponent, OwnerComponent, TriggerComponent,
                                  CharacterTriggerComponent, AnimationComponent, AIComponent>()));
    // The character uses fourteen types, so one registered type is not part of its list.
    EXPECT_EQ(ArcheType::ComponentTypesRegistered().size(), 15u);
}

TEST(ArcheType, ATypeNotRegisteredSortsFirstAndCannotMakeAnArcheType) {
    // A real component type as far as the compiler can tell, but entered in no registration, so
    // both the sorting and the lookup meet a type they do not know.
    class Stray : public IComponent {};
    // Stray goes in second and comes out first. Sorting neither drops nor refuses an unknown type;
    // that is left to Create.
    EXPECT_EQ(ArcheType::ComponentTypesOrdered(ArcheType::TypesOf<OwnerComponent, Stray, StatusComponent>()),
              (ArcheType::TypesOf<Stray, StatusComponent, OwnerComponent>()));
    const auto world = Bootstrap().Create();
    // Caught by hand because the message is checked as well as the type of the exception. FAIL
    // covers the case that nothing is thrown.
    try {
        ArcheType::Create(world->GetSystem<ManagerCacheSystem>(), ArcheType::TypesOf<StatusComponent, Stray>());
        FAIL() << "an unregistered component made an archetype";
    } catch (const std::invalid_argument& error) {
        // rfind with position 0 can match only at the very start, so this asks whether the message
        // begins with the text. What stands between the brackets is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Component[", 0), 0u);
        EXPECT_NE(std::string(error.what()).find("] not registered! please check ArcheType."), std::string::npos);
    }
}

// An entity carrying all fourteen components of a character (the stats through its hit points).
class Character : public HasAliveComponent, public HasEventComponent, public HasActionComponent,
                  public HasBuffComponent, public HasSkillComponent, public HasInvincibleComponent, public HasMoveComponent,
                  public HasOptionComponent, public HasOwnerComponent, public HasTriggerComponent,
                  public HasCharacterTriggerComponent, public HasAnimationComponent, public HasAIComponent,
                  public NoSceneObject {
public:
    // A constant is enough because each test makes only one such entity.
    int32_t Serial() const override { return 1; }
    void InitStatusComponent(StatusComponent&) override {}
    TeamType Team() const override { return TeamType::Gorix; }
    // The null answers here and below mean that adding and initialising the components has to work
    // without a transform, move data or action data.
    platform::Transform* GetTransform() const override { return nullptr; }
    const MoveInfo* GetMoveInfo() const override { return nullptr; }
    ::TriggerDelegate* TriggerDelegate() const override { return nullptr; }
    const ActionContainerInfo* GetActionContainerInfo(ActionType) const override { return nullptr; }
};

TEST(ArcheType, ACharacterGainsAndLosesAllItsComponentsThroughTheWorldsManagers) {
    const auto world = Bootstrap().Create();
    // The declared list is sorted before it reaches Create, so the managers are held in
    // registration order.
    const ArcheType character =
        ArcheType::Create(world->GetSystem<ManagerCacheSystem>(), ArcheType::ComponentTypesOrdered(kCharacterAsDeclared));
    ASSERT_EQ(character.ComponentManagers().size(), 14u);
    Character entity;
    character.AddComponents(entity);
    for (IComponentManager* manager : character.ComponentManagers()) EXPECT_NE(manager->GetComponent(entity), nullptr);
    // The components are already there, so adding them again is refused with an exception. The
    // removal below then has to clear everything, which shows that the refused call left nothing
    // extra behind.
    EXPECT_THROW(character.AddComponents(entity), std::invalid_argument) << "a second set of the same components";
    character.RemoveComponents(entity);
    for (IComponentManager* manager : character.ComponentManagers()) EXPECT_EQ(manager->GetComponent(entity), nullptr);
}

// Writes each call it receives into a shared journal.
class JournalManager : public IComponentManager {
public:
    // Keeps a reference to the journal, so several managers write into one common sequence. The
    // journal has to outlive them, which is why the test declares it first.
    JournalManager(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}

    IComponent* GetComponent(const IEntity&) const override { return nullptr; }
    // The interface wants a reference back, so one member serves for every entity; nothing in this
    // test reads it.
    IComponent& AddComponent(IEntity&) override {
        Note("add");
        return component_;
    }
    // Does nothing and notes nothing, as does SetContext, so calls to these two would not show up
    // in the journal.
    void AddComponent_Provided(IEntity&, std::shared_ptr<IComponent>) override {}
    void InitComponent(IEntity&) override { Note("init"); }
    void RemoveComponent(IEntity&) override { Note("remove"); }
    void ReleaseComponent(IEntity&) override { Note("release"); }
    void SetContext(IEntity&, IComponent&) override {}

private:
    void Note(const char* what) { journal_.push_back(name_ + " " + what); }

    std::string name_;
    std::vector<std::string>& journal_;
    IComponent component_;
};

// Adding and removing each take two passes over the managers. While any component is initialised
// or released, all the others of the entity are therefore still present and can be looked up.
TEST(ArcheType, EveryComponentIsAddedBeforeAnyIsInitialisedAndReleasedBeforeAnyIsRemoved) {
    std::vector<std::string> journal;
    JournalManager status("status", journal), alive("alive", journal), move("move", journal);
    // The managers are called in the order given here; the constructor takes the list as it is.
    const ArcheType kind({&status, &alive, &move});
    Character entity;
    kind.AddComponents(entity);
    kind.RemoveComponents(entity);
    // The whole sequence is compared, so a missing, repeated or misplaced call fails the test.
    // Release and removal run in the same order as adding, not in reverse.
    EXPECT_EQ(journal, (std::vector<std::string>{"status add", "alive add", "move add", "status init", "alive init", "move init",
                                                 "status release", "alive release", "move release", "status remove",
                                                 "alive remove", "move remove"}));
}

}  // namespace
