#pragma once

#include <memory>
#include <string>

#include "battle/abilities/events/event_factory.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/event_component.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/support/event_fixture.h"
#include "data/battle_records/events/event_trigger_info.h"

// A world with a character and a monster (10 hit points) whose triggers, built from their records,
// note their invocations in a recording action; time passes in frames of 1/60 s.
class TriggerRulesTest : public RegistryWorldTest {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        RegistryWorldTest::SetUp();
        events = cache->EventSystem();
        character = cache->ActorSystem()->Get(SpawnCharacter("c_a", SpawnPosType::Zero));
        monster = SpawnMonster("m_a");
        ASSERT_TRUE(character && monster);
    }

    // Gives the carrier the trigger of `record` with a recording action; false when it is not built.
    template <class TRecord>
    bool Give(ActorEntity* carrier, TRecord record, const std::string& id = "ev") {
        auto trigger = QARVO::Play::EventAction::EventFactory::CreateTrigger(*carrier, &record);
        if (!trigger) return false;
        action = std::make_shared<RecordingEventAction>();
        return events->AddEvent(*carrier, EventData(id, trigger, action));
    }
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) world->Update(kStep);
    }
    void SetHp(ActorEntity* actor, float hp) { cache->AliveSystem()->SetHp(*actor, Life(actor), hp); }
    AliveComponent& Life(ActorEntity* actor) { return *cache->AliveSystem()->GetComponent(*actor); }
    size_t Calls() const { return action ? action->calls.size() : 0; }

    QARVO::Play::GSystem::EventSystem* events = nullptr;
    ActorEntity* character = nullptr;
    ActorEntity* monster = nullptr;
    std::shared_ptr<RecordingEventAction> action;
};
