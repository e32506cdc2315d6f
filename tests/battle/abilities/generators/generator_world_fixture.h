/*
 * Prepares a world with one character and lets tests create generators for it, advance time and
 * read back what was made. A test class adds its records through a hook that runs before the world
 * is made; the character is spawned afterwards and becomes the owner of each generator. Creation
 * asks the nested constructor for its context, which ties new generators to this world and
 * character.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/core/systems/serial_system.h"
#include "data/battle_records/generators/generator_info.h"

namespace generator_test {

namespace Property = QARVO::Play::Action::Property;
using QARVO::Play::Generator::AbstractGenerator;

// Each call allocates a template of its own, so changing one result leaves the others as they are.
inline std::shared_ptr<Property::AreaTemplate> AreaOf(const std::string& id) {
    auto areaTemplate = std::make_shared<Property::AreaTemplate>();
    areaTemplate->AreaId = id;
    return areaTemplate;
}

inline std::shared_ptr<Property::ProjectileTemplate> ProjectileOf(const std::string& id) {
    auto projectileTemplate = std::make_shared<Property::ProjectileTemplate>();
    projectileTemplate->ProjectileId = id;
    return projectileTemplate;
}

inline Property::ProjectileAttribute Shot(int32_t oneShotCount, float angle = 0, bool addAngle = false, float timing = 0) {
    Property::ProjectileAttribute attribute;
    attribute.OneShotCount = oneShotCount;
    attribute.Angle = angle;
    attribute.AddAngle = addAngle;
    attribute.Timing = timing;
    return attribute;
}

// The angle of such an area is the offset angle plus a random part. Leaving both bounds at 0 gives
// no random turn.
inline Property::AreaTimingAttribute TimedArea(float timing, int32_t offsetAngle = 0, int32_t minRandom = 0, int32_t maxRandom = 0) {
    Property::AreaTimingAttribute attribute;
    attribute.Timing = timing;
    Property::AttributeOffset offset;
    offset.OffsetAngle = offsetAngle;
    offset.MinRandomAngle = minRandom;
    offset.MaxRandomAngle = maxRandom;
    attribute.Offset = offset;
    return attribute;
}

// The world of the registry tests with a character "c_a" at the start and the generator records a
// test adds before the world is made.
class GeneratorWorldTest : public RegistryWorldTest {
protected:
    template <class TInfo>
    void AddGenerator(const std::string& id, TInfo info) {
        // The record came by value, so the caller can add it again under another id.
        info.Id = id;
        AddObject<GeneratorInfo>("GeneratorDataInfo", id, "GeneratorJson", info);
    }
    // The records of the test; called before the world is made.
    virtual void AddGenerators() {}

    void SetUp() override {
        // The order matters: the records have to be in place when the base class makes the world,
        // and spawning needs that world. A derived hook therefore can't use cache or owner yet.
        AddGenerators();
        RegistryWorldTest::SetUp();
        owner = SpawnCharacter("c_a", SpawnPosType::Zero);
        ownerActor = cache->ActorSystem()->Get(owner);
    }

    // Made for the character at `at` facing `angle`, with the character as its context's owner.
    AbstractGenerator* Create(const std::string& id, Vector2 at = {1, 0}, int32_t angle = 0) {
        // Each call issues a new serial, so one test can create the same id several times and
        // still tell the generators apart.
        return cache->GeneratorSystem()->InternalCreate(cache->SerialSystem()->Issue(), owner, id, at, angle, &constructor,
                                                        DamageType::Skill);
    }
    void Tick(float dt) { world->Update(dt); }
    // A generator step, then the frame in which the work it put off is done.
    void TickAndFrame(float dt) {
        // Checks made between the two calls would miss the areas and shots this tick decided on,
        // because they appear in the frame.
        Tick(dt);
        Frames(1);
    }

    size_t AreaCount() const { return cache->AreaSystem()->Areas().Size(); }
    size_t ProjectileCount() const { return cache->ProjectileSystem()->Projectiles().Size(); }
    std::vector<int32_t> ProjectileAngles() const {
        std::vector<int32_t> angles;
        // Angles come out in the order in which the system walks its projectiles. Tests compare
        // whole lists, so they rely on that order matching the order of firing.
        for (const auto& [serial, projectile] : cache->ProjectileSystem()->Projectiles()) {
            angles.push_back(cache->MoveSystem()->GetComponent(serial)->MoveDirection());
        }
        return angles;
    }
    std::vector<int32_t> AreaAngles() const {
        std::vector<int32_t> angles;
        for (const auto& [serial, area] : cache->AreaSystem()->Areas()) angles.push_back(cache->MoveSystem()->GetComponent(serial)->MoveDirection());
        return angles;
    }

    class OwnerConstructor : public QARVO::Play::Generator::IGeneratorConstructor {
    public:
        explicit OwnerConstructor(GeneratorWorldTest& test) : test_(test) {}
        // The fields are read at the time of the call and not when the constructor object is made,
        // which happens before SetUp has filled them. Create is therefore usable only after SetUp.
        QARVO::Play::Generator::GeneratorContext GetGeneratorContext() override { return {test_.cache, test_.ownerActor}; }

    private:
        GeneratorWorldTest& test_;
    };

    int32_t owner = 0;
    ActorEntity* ownerActor = nullptr;
    // Holds a reference back to the test it is part of, so it is valid exactly as long as that
    // test.
    OwnerConstructor constructor{*this};
};

}  // namespace generator_test
