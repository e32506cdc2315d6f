/*
 * Gives buff tests a running world and lists of what the buffs did in it. A test attaches buffs
 * through the buff system and moves time on with frames; requests that the buffs make of other
 * rules land in the recording hand-off, while attach and detach announcements land in a log of
 * their own. SetUp fills the pointers in the order they depend on each other, so they can be used
 * only after it has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/buffs/buff_hand_off.h"
#include "battle/core/components/buff_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "data/battle_records/buffs/buff_info.h"
#include "foundation/event_disp/params/battle_effect_params.h"

// Takes down what the buffs hand to the attack, event and action rules. Events it builds are tokens
// that nothing reads through.
class RecordingBuffHandOff : public IBuffHandOff {
public:
    // The arguments of one OnAttackByBuff call. The owner is kept as a bare pointer, so it may be
    // followed only while that actor lives; the serials stay usable as plain numbers.
    struct Hit {
        int32_t attackerSerial;
        ActorEntity* attackerOwner;
        int32_t defenderSerial;
        AttackAttribute attribute;
        int32_t damage;
    };
    // The target is the dead holder that the offer was made for.
    struct Offer {
        int32_t casterSerial;
        int32_t targetSerial;
        std::string buffId;
    };
    struct Reservation {
        int32_t holderSerial;
        ActionType actionType;
        int32_t actionIndex;
        int32_t templateIndex;
    };

    void OnAttackByBuff(int32_t attackerSerial, ActorEntity* attackerOwner, int32_t defenderSerial, AttackAttribute attribute,
                        int32_t damage) override {
        hits.push_back({attackerSerial, attackerOwner, defenderSerial, attribute, damage});
    }
    void OfferBuffEventTrigger(ActorEntity& caster, QARVO::Play::Entities::IEntity& deadHolder, const std::string& buffId) override {
        offers.push_back({caster.Serial(), deadHolder.Serial(), buffId});
    }
    void ReserveTemplateIndex(QARVO::Play::Entities::IEntity& holder, ActionType actionType, int32_t actionIndex,
                              int32_t templateIndex) override {
        reservations.push_back({holder.Serial(), actionType, actionIndex, templateIndex});
    }
    // Answers nullptr for any id but knownEventId, so a test can take a buff down both paths: an
    // event that exists and one that does not.
    std::shared_ptr<EventData> CreateEventDefault(QARVO::Play::Entities::IEntity&, const std::string& eventId) override {
        if (eventId != knownEventId) return nullptr;
        // The pointer returned below shares ownership of this int, so it is non-null and counted
        // like a real event without an EventData being built. Reading a member through it would be
        // undefined behaviour.
        auto token = std::make_shared<int>(0);
        // Never read through: it only stands for the event.
        return std::shared_ptr<EventData>(token, reinterpret_cast<EventData*>(token.get()));
    }
    void AddAndRunEvent(ActorEntity* casterOwner, const std::shared_ptr<EventData>&, QARVO::Play::Entities::IEntity& holder) override {
        // A caster without an owner is written down as serial 0. RemoveEvent takes a reference and
        // so has no such case.
        eventRuns.push_back({casterOwner ? casterOwner->Serial() : 0, holder.Serial()});
    }
    void RemoveEvent(ActorEntity& casterOwner, const std::shared_ptr<EventData>&) override { eventRemovals.push_back(casterOwner.Serial()); }

    std::string knownEventId = "event_known";
    std::vector<Hit> hits;
    std::vector<Offer> offers;
    std::vector<Reservation> reservations;
    // Pairs of the caster owner's serial, or 0 for none, and the holder's serial.
    std::vector<std::pair<int32_t, int32_t>> eventRuns;
    std::vector<int32_t> eventRemovals;
};

// Counts the buff announcements, by buff id.
class BuffEventLog : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher knows this object by its address from here until the destructor, so a log
    // must not be copied or moved, and what was announced before it existed is not in it.
    BuffEventLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~BuffEventLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        using QARVO::EventDisp::EventDpType;
        // One list serves all logs: it is built on the first call, and the handlers capture
        // nothing but receive the log to write to as `self`.
        static const QARVO::EventDisp::EventHandlerList handlers = [] {
            QARVO::EventDisp::EventHandlerList list;
            list.On(EventDpType::AttachBuff, [](BuffEventLog& self, std::shared_ptr<QARVO::EventDisp::AttachBuffParam> param) {
                // Only the text is kept, not the buff, so the entry stays readable after the buff
                // is gone.
                self.log.push_back("attach " + param->Buff->GetBuffId());
            });
            list.On(EventDpType::DetachBuff, [](BuffEventLog& self, std::shared_ptr<QARVO::EventDisp::DetachBuffParam> param) {
                self.log.push_back("detach " + param->Buff->GetBuffId());
            });
            return list;
        }();
        return handlers;
    }

    std::vector<std::string> log;
};

// A battle world with two casters (characters c_a and c_b), a character holder (c_c) and a monster
// holder, whose buff records each test adds before SetUp loads them, and whose buffs hand their work
// to a recording stand-in.
class BuffWorldTest : public RegistryWorldTest {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        // Comes first because the lines below need the cache and the loaded world it sets up.
        RegistryWorldTest::SetUp();
        buffs = cache->BuffSystem();
        handOff = std::make_shared<RecordingBuffHandOff>();
        // Set before the first spawn, so that no buff can reach its work without the recorder in
        // place.
        buffs->SetHandOff(handOff);
        // The three characters need different ids: a second request for one id returns a serial
        // that finds no actor. They all ask for the same spawn point.
        casterA = cache->ActorSystem()->Get(SpawnCharacter("c_a", SpawnPosType::Zero));
        casterB = cache->ActorSystem()->Get(SpawnCharacter("c_b", SpawnPosType::Zero));
        character = cache->ActorSystem()->Get(SpawnCharacter("c_c", SpawnPosType::Zero));
        monster = SpawnMonster("m_a");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use these
        // four without checking them.
        ASSERT_TRUE(casterA && casterB && character && monster);
    }

    // A buff record of the kind, with the given id, stack rule and limit, lasting `duration`.
    template <class TInfo>
    void AddBuff(const std::string& id, TInfo info, BuffStackType stackType = BuffStackType::Stack, int32_t maxStack = -1,
                 float duration = -1) {
        // These four fields replace whatever the caller put into them, while the fields of the
        // buff's own kind stay as given. The info is a copy, so one object can serve for several
        // records.
        info.Id = id;
        info.StackType = stackType;
        info.MaxStackCount = maxStack;
        info.Duration = duration;
        AddObject<BuffInfo>("BuffDataInfo", id, "BuffJson", info);
    }

    // Reports nothing about the outcome; a test reads it through Held, Count or Only.
    void Attach(ActorEntity* caster, ActorEntity* target, const std::string& id) { buffs->TryAttachBuff(caster, target, id); }
    BuffComponent& Held(ActorEntity* holder) { return *buffs->GetComponent(*holder); }
    int Count(ActorEntity* holder, const std::string& id, ActorEntity* caster) {
        // The key joins the buff id with the caster's serial, so stacks from casterA and casterB
        // under one id are counted apart. A null caster asks for serial 0.
        return Held(holder).GetStackCount(BuffKey{id, caster ? caster->Serial() : 0});
    }
    // The only held buff of the id; nullptr when there is none or more than one.
    IBuff* Only(ActorEntity* holder, const std::string& id) {
        IBuff* found = nullptr;
        for (const auto& [serial, buff] : Held(holder).Buffs()) {
            if (buff->GetBuffId() != id) continue;
            // A second match ends the search with nullptr, so a test that expects one buff cannot
            // pass on an arbitrary one of two. The pointer returned otherwise is borrowed from the
            // holder's component.
            if (found) return nullptr;
            found = buff.get();
        }
        return found;
    }
    void UpdateBuffs(float dt, int times = 1) {
        // Runs frame ticks only, not fixed steps. UpdateBuffs(kFrame, 60) covers about one second
        // in sixty small ticks, which is not the same as a single tick of one second for a buff
        // that acts per update.
        for (int i = 0; i < times; ++i) world->Update(dt);
    }

    QARVO::Play::GSystem::BuffSystem* buffs = nullptr;
    // Shared with the buff system: the test reads the same object that the buffs write to.
    std::shared_ptr<RecordingBuffHandOff> handOff;
    ActorEntity* casterA = nullptr;
    ActorEntity* casterB = nullptr;
    ActorEntity* character = nullptr;
    ActorEntity* monster = nullptr;
};
