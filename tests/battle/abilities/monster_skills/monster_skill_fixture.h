/*
 * Gives the monster skill tests a world they can advance frame by frame, and a record of what the
 * skill did in it. Skill fills in a trigger record, which the tests adjust and give to the
 * monster. Step then updates the world, optionally the routine host, and afterwards samples the
 * animation and the action's call count. As the sampling happens once per frame, a switch off and
 * on again between two samples leaves no trace in starts or ends.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/events/monster_skill_triggers.h"
#include "battle/abilities/events/trigger_rules_fixture.h"
#include "battle/core/components/animation_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/move_system.h"
#include "data/battle_records/events/event_trigger_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"

// Counts the starting effects the skills ask the effect layer to play.
class StartingEffectLog : public QARVO::EventDisp::EventSubscriber {
public:
    StartingEffectLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~StartingEffectLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // Static because the function returns a reference, which must stay valid after the call.
        static const QARVO::EventDisp::EventHandlerList handlers =
            QARVO::EventDisp::EventHandlerList().On(QARVO::EventDisp::EventDpType::AttachManually, &StartingEffectLog::OnAttach);
        return handlers;
    }
    void OnAttach(const std::shared_ptr<QARVO::EventDisp::AttachManuallyParam>& param) { effects.push_back(param->EffectId); }

    std::vector<std::string> effects;
};

// A monster whose skill trigger, built from its record, notes its invocations; the skill animation's
// switches and the action's runs are kept with the time they happened at.
class MonsterSkillTest : public TriggerRulesTest {
protected:
    static constexpr ::AnimationType kSkill = ::AnimationType::Skill_01;

    MonsterEntity& Monster() const { return *static_cast<MonsterEntity*>(monster); }
    AnimationComponent& Animation() const { return *cache->AnimationSystem()->GetComponent(monster->Serial()); }
    MoveComponent& Move() const { return *cache->MoveSystem()->GetComponent(monster->Serial()); }

    // Sets just the fields these records share. Flags such as CoolTimeCharged, CanMove or MaxCount
    // keep the record's defaults until a test changes them on the returned copy.
    template <class TRecord>
    static TRecord Skill(float coolTime, float maxCoolTime, float startTime, float activeTime) {
        TRecord record;
        record.AnimationType = kSkill;
        record.CoolTime = coolTime;
        record.MaxCoolTime = maxCoolTime;
        record.AnimationStartTime = startTime;
        record.AnimationActiveTime = activeTime;
        record.StartingEffectId = "fx_start";
        return record;
    }

    // One frame of the world; with `routines`, also one of the routine host.
    void Step(bool routines = false) {
        world->Update(kStep);
        if (routines) Frames(1);
        // Advanced before the sampling, so what happens in the first frame is noted at one step,
        // not at 0.
        now += kStep;
        const bool on = Animation().IsUsingSkill(kSkill);
        if (on != skillOn) (on ? starts : ends).push_back(now);
        // Updated after the comparison, which needs the previous frame's value. The loop below
        // then gives the action runs that are new in this frame the same time.
        skillOn = on;
        while (actionRuns.size() < Calls()) actionRuns.push_back(now);
    }
    void Run(float seconds, bool routines = false) {
        // Rounds to whole frames: 0.9 s gives 54.5, cut to 54. Without the added half, a float
        // product just under 54 would lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) Step(routines);
    }

    float now = 0;
    bool skillOn = false;
    std::vector<float> starts;
    std::vector<float> ends;
    std::vector<float> actionRuns;
};
