/*
 * Checks the life of buffs on an actor: what an attach does to buffs already held, what refuses
 * it, and how a buff ends by time, by detach, by its holder's death or at its stack limit. SetUp
 * adds the records under ids that the tests then attach, often from two casters, since stacks are
 * counted by caster. Results are read from the holder's component, the entity registry, the index
 * of holders by buff id, and handOff, which records event runs and removals.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "battle/core/systems/serial_system.h"
#include "battle/support/buff_world_fixture.h"

namespace {

struct StackCase {
    const char* name;
    BuffStackType stackType;
    // A limit of -1 means no limit, while 0 allows no buff at all.
    int32_t maxStack;
    // casterA makes all its attaches before casterB starts. The held counts are what each caster
    // should have at the end, and detaches is the number of detach events in the row.
    int attachesA;
    int attachesB;
    int heldA;
    int heldB;
    int detaches;
};

// SetUp registers these rows and the stack test runs them, so both share one table. Remove
// replaces the held buff: three attaches by casterA leave one buff after two detaches, and
// casterB's attach leaves casterA's in place. Reset also keeps one buff but detaches nothing.
const std::vector<StackCase>& StackCases() {
    static const std::vector<StackCase> cases{
        {"stack_limit_3", BuffStackType::Stack, 3, 4, 1, 3, 1, 0},
        {"stack_unlimited", BuffStackType::Stack, -1, 5, 0, 5, 0, 0},
        {"stack_limit_0", BuffStackType::Stack, 0, 2, 1, 0, 0, 0},
        {"reset", BuffStackType::Reset, 1, 3, 1, 1, 1, 0},
        {"reset_and_stack_2", BuffStackType::ResetAndStack, 2, 3, 0, 2, 0, 0},
        {"remove", BuffStackType::Remove, -1, 3, 1, 1, 1, 2},
        {"undefined", BuffStackType::Undefined, -1, 2, 0, 0, 0, 0},
    };
    return cases;
}

class BuffAttachTest : public BuffWorldTest {
protected:
    void SetUp() override {
        for (const StackCase& row : StackCases()) AddBuff(row.name, InvincibleBuffInfo{}, row.stackType, row.maxStack);
        AddBuff("reset_timed", InvincibleBuffInfo{}, BuffStackType::Reset, 1, 2);
        AddBuff("stack_timed", InvincibleBuffInfo{}, BuffStackType::ResetAndStack, 2, 2);
        InvincibleBuffInfo guarded;
        // In conflict with itself: once it is held, a second attach is refused, even from another
        // caster.
        guarded.ConflictBuffIds = {"guarded"};
        AddBuff("guarded", guarded);
        // to_string writes 2 as "2.000000"; the duration test builds its ids in the same way to
        // find these records.
        for (float duration : {2.0f, 0.0f, -1.0f}) AddBuff("lasting_" + std::to_string(duration), InvincibleBuffInfo{}, BuffStackType::Stack, -1, duration);
        InvincibleBuffInfo followed;
        followed.DetachBuffId = "follow";
        AddBuff("followed", followed);
        AddBuff("follow", InvincibleBuffInfo{});
        AttachBuffWhenMaxStackBuffInfo third;
        third.AttachBuffId = "reward";
        AddBuff("on_third", third, BuffStackType::Stack, 3);
        AddBuff("on_first", third, BuffStackType::Stack, -1);
        AddBuff("reward", InvincibleBuffInfo{});
        ActiveEventWhenMaxStackBuffInfo known;
        known.EventId = "event_known";
        AddBuff("event_on_second", known, BuffStackType::Stack, 2);
        ActiveEventWhenMaxStackBuffInfo unknown;
        unknown.EventId = "event_unknown";
        AddBuff("event_unknown", unknown, BuffStackType::Stack, 2);
        BuffWorldTest::SetUp();
    }
};

TEST_F(BuffAttachTest, StackRulesCountEachCasterApart) {
    for (const StackCase& row : StackCases()) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so detaches of earlier rows aren't counted.
        BuffEventLog events;
        for (int i = 0; i < row.attachesA; ++i) Attach(casterA, monster, row.name);
        for (int i = 0; i < row.attachesB; ++i) Attach(casterB, monster, row.name);
        EXPECT_EQ(Count(monster, row.name, casterA), row.heldA);
        EXPECT_EQ(Count(monster, row.name, casterB), row.heldB);
        EXPECT_EQ(std::count(events.log.begin(), events.log.end(), std::string("detach ") + row.name), row.detaches);
        // The index names a holder once per held buff, so its length is the sum over both casters;
        // a missing entry counts as 0.
        const std::vector<int32_t>* holders = buffs->BuffActorSerials().Find(row.name);
        EXPECT_EQ(holders ? static_cast<int>(holders->size()) : 0, row.heldA + row.heldB);
    }
}

TEST_F(BuffAttachTest, AResetAttachRestartsTheHeldBuffsOfItsOwnCasterOnly) {
    Attach(casterA, monster, "reset_timed");
    UpdateBuffs(1.5f);
    Attach(casterB, monster, "reset_timed");
    Attach(casterA, monster, "reset_timed");
    // Now 3 s in, casterA's buff is 1.5 s past its restart and casterB's 1.5 s past its attach,
    // both short of 2 s.
    UpdateBuffs(1.5f);
    EXPECT_EQ(Count(monster, "reset_timed", casterA), 1) << "restarted at 1.5 s, so it outlives its first 2 s";
    EXPECT_EQ(Count(monster, "reset_timed", casterB), 1);

    Attach(casterA, monster, "stack_timed");
    Attach(casterA, monster, "stack_timed");
    UpdateBuffs(1.5f);
    // The stack is already at its limit of two, so this attach adds no third buff and restarts
    // both.
    Attach(casterA, monster, "stack_timed");
    EXPECT_EQ(Count(monster, "stack_timed", casterA), 2);
    for (const auto& [serial, buff] : Held(monster).Buffs()) {
        if (buff->GetBuffId() == "stack_timed") {
            EXPECT_EQ(buff->GetElapsedSeconds(), 0);
        }
    }
}

TEST_F(BuffAttachTest, RefusedAttachesMakeNoBuff) {
    Attach(casterA, monster, "guarded");
    const int32_t issued = cache->SerialSystem()->LastIssuedSerial();
    Attach(casterB, monster, "guarded");
    Attach(casterA, monster, "no_such_buff");
    Attach(casterA, monster, "");
    Attach(nullptr, monster, "follow");
    Attach(casterA, nullptr, "follow");
    Attach(casterA, monster, "event_unknown");
    EXPECT_EQ(Held(monster).Buffs().Size(), 1u);
    EXPECT_EQ(cache->SerialSystem()->LastIssuedSerial(), issued) << "no serial is used for a refused attach";
}

TEST_F(BuffAttachTest, ABuffEndsInTheUpdateItsDurationRunsOutAndLeavesTheRegistry) {
    struct Case {
        float duration;
        int endingUpdate;
    };
    // In updates of 0.5 s, 2 s runs out in the fourth and 0 s in the first. A duration of -1
    // doesn't run out; an ending update of 0 stands for that, and 100 updates are tried.
    for (const Case row : {Case{2, 4}, Case{0, 1}, Case{-1, 0}}) {
        const std::string id = "lasting_" + std::to_string(row.duration);
        SCOPED_TRACE(id);
        Attach(casterA, monster, id);
        IBuff* buff = Only(monster, id);
        ASSERT_NE(buff, nullptr);
        const int32_t serial = buff->Serial();
        EXPECT_EQ(cache->EntitySystem()->Get(serial), buff);
        const int updates = row.endingUpdate > 0 ? row.endingUpdate : 100;
        // Stops one update short of the end to show the buff still held; for a duration of 0 this
        // runs none.
        UpdateBuffs(0.5f, updates - 1);
        EXPECT_EQ(Count(monster, id, casterA), 1);
        UpdateBuffs(0.5f);
        const int expected = row.endingUpdate > 0 ? 0 : 1;
        EXPECT_EQ(Count(monster, id, casterA), expected);
        EXPECT_EQ(cache->EntitySystem()->Get(serial) != nullptr, expected == 1);
    }
}

TEST_F(BuffAttachTest, DetachingByIdOrAllAndDeathLeaveNothingHeldOrRegistered) {
    Attach(casterA, monster, "stack_unlimited");
    Attach(casterA, monster, "stack_unlimited");
    Attach(casterB, monster, "reward");
    Attach(casterA, character, "reward");
    // Collected while the buffs are held, since the component no longer lists them afterwards.
    std::vector<int32_t> serials;
    for (const auto& [serial, buff] : Held(monster).Buffs()) serials.push_back(serial);

    buffs->DetachBuff(monster, "stack_unlimited");
    EXPECT_EQ(Held(monster).Buffs().Size(), 1u);
    buffs->AliveDeadCommand(*monster);
    EXPECT_TRUE(Held(monster).Buffs().Empty());
    for (int32_t serial : serials) EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
    EXPECT_TRUE(buffs->BuffActorSerials().Find("stack_unlimited")->empty());
    EXPECT_EQ(Held(character).Buffs().Size(), 1u) << "another actor keeps its buffs";
    EXPECT_FALSE(buffs->InternalDetachBuff(serials.front()));
}

TEST_F(BuffAttachTest, TheFollowUpBuffComesOneFrameAfterTheDetach) {
    Attach(casterA, monster, "followed");
    buffs->DetachBuff(monster, "followed");
    // Updating the buffs alone doesn't bring the follow-up; it takes a frame.
    UpdateBuffs(kFrame);
    EXPECT_EQ(Count(monster, "follow", monster), 0) << "not in the frame of the detach";
    Frames(1);
    EXPECT_EQ(Count(monster, "follow", monster), 1) << "the holder is its own caster";
}

TEST_F(BuffAttachTest, TheFollowUpBuffIsDroppedWhenTheHolderLostItsBuffsOrTheWorldHasGone) {
    Attach(casterA, monster, "followed");
    buffs->ReleaseComponent(*monster);
    buffs->RemoveComponent(*monster);
    // A follow-up still waiting at this point must not give the monster a new component.
    Frames(1);
    EXPECT_EQ(buffs->GetComponent(*monster), nullptr);

    Attach(casterA, character, "followed");
    buffs->DetachBuff(character, "followed");
    world.reset();
    // Nothing is left to inspect; the waiting follow-up just has to get through this frame after
    // the world is gone.
    Frames(1);
}

TEST_F(BuffAttachTest, AtTheMostStacksTheStackGivesWayToItsBuff) {
    Attach(casterA, monster, "on_third");
    Attach(casterA, monster, "on_third");
    EXPECT_EQ(Count(monster, "on_third", casterA), 2);
    EXPECT_EQ(Count(monster, "reward", casterA), 0);
    // Two of three stacks bring nothing yet; the third attach clears the whole stack and leaves
    // one reward in its place.
    Attach(casterA, monster, "on_third");
    EXPECT_EQ(Count(monster, "on_third", casterA), 0);
    EXPECT_EQ(Count(monster, "reward", casterA), 1);

    Attach(casterB, character, "on_first");
    EXPECT_EQ(Count(character, "on_first", casterB), 0) << "with no limit the first attach is the most";
    EXPECT_EQ(Count(character, "reward", casterB), 1);
}

TEST_F(BuffAttachTest, AtTheMostStacksTheCastersEventRunsOnceOnTheHolderAndLeavesWithTheStack) {
    Attach(casterA, monster, "event_on_second");
    EXPECT_TRUE(handOff->eventRuns.empty());
    Attach(casterA, monster, "event_on_second");
    ASSERT_EQ(handOff->eventRuns.size(), 1u);
    EXPECT_EQ(handOff->eventRuns[0], std::make_pair(casterA->Serial(), monster->Serial()));
    EXPECT_EQ(Count(monster, "event_on_second", casterA), 0);
    EXPECT_EQ(handOff->eventRemovals, std::vector<int32_t>{casterA->Serial()}) << "only the buff that ran it removes it";
}

}  // namespace
