/*
 * Checks how long generators and traps live in a registry world, what a create needs and what a
 * trap leaves behind. The fixture spawns one character as owner and replaces the generator
 * factory, so a frame count decides when a generator is done. Serials for new entities come from
 * the SerialSystem, and an entity counts as gone when the EntitySystem finds nothing under its
 * serial. Endings take effect as frames pass, so tests run Frames or Update before they look for
 * the results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/trap_system.h"
#include "data/battle_records/templates/area_template.h"

namespace {

namespace Generator = QARVO::Play::Generator;
namespace Property = QARVO::Play::Action::Property;
using QARVO::Play::GSystem::TrapSystem;

// A generator that is done after a set number of frames.
class CountingGenerator : public Generator::AbstractGenerator {
public:
    // With lifeFrames at 1 a single Simulate is enough, and the generator stays done if it is
    // simulated again.
    bool Done() const override { return frames >= lifeFrames; }
    void Simulate(float) override { ++frames; }
    // The base class cleans up first, then the count goes back to 0 so that a returned generator
    // does not start its next use already done.
    void OnReturn() override {
        AbstractGenerator::OnReturn();
        frames = 0;
    }
    int lifeFrames = 3;
    int frames = 0;
};

class Constructor : public Generator::IGeneratorConstructor {
public:
    // An empty context will do, because the overrides in CountingGenerator read nothing from it.
    Generator::GeneratorContext GetGeneratorContext() override { return {}; }
};

class GeneratorTrapSystemTest : public RegistryWorldTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since it creates the cache and the records that the
        // lines below rely on.
        RegistryWorldTest::SetUp();
        owner = SpawnCharacter("c_a", SpawnPosType::Zero);
        generators = cache->GeneratorSystem();
        // From here on the Area class yields CountingGenerator objects, which is what makes the
        // static_cast in the first test valid.
        generators->SetGeneratorFactory(GeneratorClass::Area, [] { return std::make_unique<CountingGenerator>(); });
        traps = cache->TrapSystem();
    }

    Generator::AbstractGenerator* CreateGenerator() {
        return generators->InternalCreate(cache->SerialSystem()->Issue(), owner, "gen_a", {1, 0}, 0, &constructor, DamageType::Skill);
    }
    // Position (3, 0, 0) and angle 45 are fixed here, and the areas left by the traps are checked
    // against them. destroyArea may be null for a trap that leaves nothing.
    TrapEntity& SpawnTrap(int32_t ownerSerial, const Property::AreaTemplate* destroyArea, float lifeTime = 1) {
        return traps->SpawnTrap(cache->SerialSystem()->Issue(), ownerSerial, lifeTime, {3, 0, 0}, 45, "fx_trap", 1, destroyArea,
                                DamageType::Skill);
    }
    // Steps the world itself by one sixtieth of a second, whereas Frames runs the game loop.
    void Update() { world->Update(1.0f / 60); }

    int32_t owner = 0;
    Constructor constructor;
    QARVO::Play::GSystem::GeneratorSystem* generators = nullptr;
    TrapSystem* traps = nullptr;
};

TEST_F(GeneratorTrapSystemTest, AtMostAThousandGeneratorsLiveAndADoneOneLeavesAtTheEndOfTheUpdate) {
    EntityEventLog events;
    for (int i = 0; i < 1000; ++i) ASSERT_NE(CreateGenerator(), nullptr);
    EXPECT_EQ(CreateGenerator(), nullptr);
    EXPECT_EQ(generators->InternalCreate(cache->SerialSystem()->Issue(), owner, "gen_a", {}, 0, nullptr, DamageType::Skill), nullptr);
    // The two refused creates above announce nothing, so the count equals the number of successful
    // ones.
    EXPECT_EQ(events.Count("GeneratorCreated"), 1000);

    auto* first = static_cast<CountingGenerator*>(generators->Generators().begin()->second);
    // One update brings frames to 1, which meets this limit, while the others still need 3. The
    // serial is copied before the update because the generator is looked up by it after its
    // removal.
    first->lifeFrames = 1;
    const int32_t serial = first->Serial();
    Update();
    EXPECT_EQ(generators->Get(serial), nullptr);
    EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
    EXPECT_EQ(events.Count("GeneratorDestroy"), 1);
    // With one of the thousand gone there are 999 left, so a create succeeds again.
    EXPECT_NE(CreateGenerator(), nullptr);
}

TEST_F(GeneratorTrapSystemTest, AGeneratorNeedsARecordAConstructorAndALiveOwner) {
    const int32_t before = static_cast<int32_t>(generators->Generators().Size());
    // The first call names an id that has no record, the second an owner serial that no actor has.
    // The size check afterwards makes sure a refused create leaves nothing registered.
    EXPECT_EQ(generators->InternalCreate(cache->SerialSystem()->Issue(), owner, "gen_missing", {}, 0, &constructor, DamageType::Skill),
              nullptr);
    EXPECT_EQ(generators->InternalCreate(cache->SerialSystem()->Issue(), 999, "gen_a", {}, 0, &constructor, DamageType::Skill), nullptr);
    EXPECT_EQ(static_cast<int32_t>(generators->Generators().Size()), before);
    Generator::AbstractGenerator* made = CreateGenerator();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(generators->GetGeneratorOwner(made->Serial()), cache->ActorSystem()->Get(owner));
    EXPECT_FALSE(cache->MoveSystem()->GetComponent(*made)->Stopped());
}

TEST_F(GeneratorTrapSystemTest, TrapsFromTwoSkillsLeaveTheirOwnAreasOneFrameAfterTheirLivesEnd) {
    // Traps are handed only the address of a template, so both templates live until the end of the
    // test.
    Property::AreaTemplate circle;
    circle.AreaId = "area_c";
    Property::AreaTemplate box;
    box.AreaId = "area_b";
    TrapEntity& first = SpawnTrap(owner, &circle);
    TrapEntity& second = SpawnTrap(owner, &box);
    const int32_t firstSerial = first.Serial();
    const int32_t secondSerial = second.Serial();
    EXPECT_EQ(traps->Traps().Find(owner)->Size(), 2u);

    traps->OnDestroyTiming(first);
    traps->OnDestroyTiming(second);
    // Ending the same trap twice must not leave a second area; the list below holds exactly one
    // per trap.
    traps->OnDestroyTiming(second);
    // The call only arranges for the area: none exists until a frame has run.
    EXPECT_TRUE(cache->AreaSystem()->Areas().Empty());
    Frames(1);
    std::vector<std::string> made;
    for (const auto& [serial, area] : cache->AreaSystem()->Areas()) {
        made.push_back(area->Id);
        EXPECT_FLOAT_EQ(cache->MoveSystem()->GetComponent(*area)->Position().x, 3);
        EXPECT_EQ(cache->MoveSystem()->GetComponent(*area)->MoveDirection(), 45);
    }
    // The areas appear in the order in which the traps ended, and each trap keeps its own template
    // even though both share an owner.
    EXPECT_EQ(made, (std::vector<std::string>{"area_c", "area_b"}));

    // Traps that end by themselves leave the owner's entry in place with an empty list, so Find
    // still returns a list here. RemoveTraps drops the entry itself.
    EXPECT_TRUE(traps->Traps().Find(owner)->Empty());
    Update();
    EXPECT_EQ(cache->EntitySystem()->Get(firstSerial), nullptr);
    EXPECT_EQ(cache->EntitySystem()->Get(secondSerial), nullptr);
}

TEST_F(GeneratorTrapSystemTest, ATrapWithoutAnOwnerOrADestroyAreaStillEnds) {
    EntityEventLog events;
    Property::AreaTemplate empty;
    // Neither 999 nor -1 is the serial of an actor, so neither trap enters the table of owners.
    // The first has a template but still leaves no area, for want of an owner.
    TrapEntity& ownerless = SpawnTrap(999, &empty);
    TrapEntity& own = SpawnTrap(-1, nullptr);
    EXPECT_TRUE(traps->Traps().Empty());
    // Serials are copied out now because the traps themselves are gone by the time of the lookup.
    const std::vector<int32_t> serials{ownerless.Serial(), own.Serial()};
    traps->OnDestroyTiming(ownerless);
    traps->OnDestroyTiming(own);
    Frames(2);
    Update();
    EXPECT_TRUE(cache->AreaSystem()->Areas().Empty());
    for (int32_t serial : serials) EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
    EXPECT_EQ(events.Count("TrapDestroy"), 2);
}

TEST_F(GeneratorTrapSystemTest, RemovingAnOwnersTrapsAnnouncesEachAndForgetsTheOwner) {
    EntityEventLog events;
    SpawnTrap(owner, nullptr);
    SpawnTrap(owner, nullptr);
    // Besides the trap table, the owner's own component lists the serials of what it owns, and
    // both traps must show up there.
    const OwnerComponent& ownerComponent = *cache->OwnerSystem()->GetComponent(owner);
    EXPECT_EQ(ownerComponent.SlaveEntitySerials().size(), 2u);
    traps->RemoveTraps(owner);
    EXPECT_EQ(events.Count("TrapDestroy"), 2);
    EXPECT_EQ(traps->Traps().Find(owner), nullptr);

    // A trap removed with its owner's death leaves the owner's table too.
    TrapEntity& bound = SpawnTrap(owner, nullptr);
    const int32_t serial = bound.Serial();
    // The new trap made a fresh entry for the owner after RemoveTraps had dropped the old one. The
    // owner's death removes the trap at once, without a frame, and the entry stays behind empty.
    cache->EntitySystem()->AliveDeadCommand(*cache->ActorSystem()->Get(owner));
    EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
    EXPECT_TRUE(traps->Traps().Find(owner)->Empty());
}

}  // namespace
