/*
 * Steps area generators through ticks and frames and counts the areas and destroyed generators in
 * an event log. A generator decides on an area when it is created or ticked, and the area appears
 * in the following frame, so the tests alternate the two and keep generator serials to ask later
 * whether the generator still lives. The last test checks the template lookup alone, without a
 * world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/abilities/generators/area_generator.h"
#include "battle/abilities/generators/template_lookup.h"
#include "generator_world_fixture.h"

namespace {

using namespace generator_test;

class AreaGeneratorTest : public GeneratorWorldTest {
protected:
    void AddGenerators() override {
        OnceAreaInfo once;
        once.LifeTime = 3;
        once.AreaTiming = 0;
        once.AreaTemplate = AreaOf("area_c");
        // Three ticks of 0.5 s reach this exactly, which is why the sub area shows up in the third
        // count.
        once.SubAreaTiming = 1.5f;
        once.SubAreaTemplate = AreaOf("area_b");
        AddGenerator("gen_once", once);

        AreaTimingInfo timing;
        timing.LifeTime = 3;
        timing.AreaTemplate = AreaOf("area_c");
        // All three are due at 0, so only the rule of one per tick spreads them: 1 area after the
        // creation frame, 2 after the first tick, 3 after the second.
        timing.AreaTimingAttributes = {TimedArea(0, 90, -10, 10), TimedArea(0, 90, -10, 10), TimedArea(0, 90, -10, 10)};
        timing.SubAreaTemplate = AreaOf("");
        timing.SubAreaTimingAttributes = {TimedArea(0)};
        AddGenerator("gen_timing", timing);

        OnceAreaInfo brief;
        brief.LifeTime = 0.5f;
        brief.AreaTemplate = AreaOf("");
        AddGenerator("gen_brief", brief);
    }

    // Areas made so far after creation and then after each of `ticks` steps of `dt`.
    std::vector<int> AreasPerStep(const std::string& id, int ticks, float dt) {
        // The log counts only what happens after it is made, so it must stand before the frame
        // that makes the first area.
        EntityEventLog events;
        EXPECT_NE(Create(id), nullptr);
        Frames(1);
        std::vector<int> made{events.Count("AreaCreated")};
        for (int i = 0; i < ticks; ++i) {
            TickAndFrame(dt);
            made.push_back(events.Count("AreaCreated"));
        }
        return made;
    }
};

TEST_F(AreaGeneratorTest, OnceAreasComeAtTheirTimingsOneFrameAfterTheDecisionAndNeverAgain) {
    EntityEventLog events;
    AbstractGenerator* generator = Create("gen_once");
    ASSERT_NE(generator, nullptr);
    // Read while the generator lives, because after its end the lookup by this number has to come
    // back null.
    const int32_t serial = generator->Serial();
    EXPECT_EQ(events.Count("AreaCreated"), 0);
    Frames(1);
    ASSERT_EQ(events.Count("AreaCreated"), 1);
    std::vector<int> made;
    for (int i = 0; i < 7; ++i) {
        TickAndFrame(0.5f);
        made.push_back(events.Count("AreaCreated"));
    }
    // The sub area is decided at the tick reaching 1.5 s; the life of 3 s ends at the sixth tick.
    EXPECT_EQ(made, (std::vector<int>{1, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(cache->GeneratorSystem()->Get(serial), nullptr);
    EXPECT_EQ(events.Count("GeneratorDestroy"), 1);
}

TEST_F(AreaGeneratorTest, AnOwnerGoneBeforeTheSubTimingStopsTheAreasButNotTheLife) {
    EntityEventLog events;
    AbstractGenerator* generator = Create("gen_once");
    ASSERT_NE(generator, nullptr);
    const int32_t serial = generator->Serial();
    Frames(1);
    cache->ActorSystem()->TryRemove(owner);
    EXPECT_EQ(generator->Owner(), nullptr);
    // Five ticks make 2.5 s, past the sub timing of 1.5 s, and the count stays at the one area
    // made before the owner left. The sixth tick then reaches the life of 3 s.
    for (int i = 0; i < 5; ++i) TickAndFrame(0.5f);
    EXPECT_EQ(events.Count("AreaCreated"), 1);
    EXPECT_EQ(cache->GeneratorSystem()->Get(serial), generator);
    TickAndFrame(0.5f);
    EXPECT_EQ(cache->GeneratorSystem()->Get(serial), nullptr);
}

TEST_F(AreaGeneratorTest, TimingAreasDueTogetherComeOnePerTickTurnedByTheirOffsets) {
    // The empty sub template makes nothing.
    EXPECT_EQ(AreasPerStep("gen_timing", 3, 0.02f), (std::vector<int>{1, 2, 3, 3}));
    for (const int32_t angle : AreaAngles()) {
        EXPECT_GE(angle, 80);
        // The bound is 99 and not 100 because the random draw includes its minimum but not its
        // maximum: 90 is turned by -10 up to 9.
        EXPECT_LE(angle, 99);
    }
}

TEST_F(AreaGeneratorTest, ADeferredAreaOfAGeneratorBackInItsPoolIsDropped) {
    EntityEventLog events;
    AbstractGenerator* generator = Create("gen_once");
    ASSERT_NE(generator, nullptr);
    // No frame may run between Create and this call, since it would already make the first area.
    // The tick carries out the destruction, and the frames after it give the put-off area its
    // chance to appear.
    cache->GeneratorSystem()->ReserveDestroy(generator->Serial());
    Tick(0.02f);
    Frames(2);
    EXPECT_EQ(events.Count("GeneratorDestroy"), 1);
    EXPECT_EQ(events.Count("AreaCreated"), 0);
}

TEST_F(AreaGeneratorTest, ALifeOfHalfASecondEndsOnTheThirdTickOfAFifth) {
    AbstractGenerator* generator = Create("gen_brief");
    ASSERT_NE(generator, nullptr);
    const int32_t serial = generator->Serial();
    std::vector<bool> alive;
    for (int i = 0; i < 3; ++i) {
        Tick(0.2f);
        alive.push_back(cache->GeneratorSystem()->Get(serial) != nullptr);
    }
    // The ticks add up to 0.2, 0.4 and 0.6 s, and only the third passes 0.5.
    EXPECT_EQ(alive, (std::vector<bool>{true, true, false}));
}

TEST(TemplateLookupTest, NumbersGettersInOrderAndAnswers255ForAForeignTemplate) {
    struct Holder {
        int first = 1;
        int second = 2;
    };
    using Lookup = QARVO::Play::Generator::TemplateLookup<Holder>;
    const Lookup lookup = Lookup::Create({[](const Holder& h) -> const void* { return &h.first; },
                                          [](const Holder& h) -> const void* { return &h.second; }});
    const Holder holder;
    // An int like the holder's members but outside the holder. The getters hand out untyped
    // addresses, so it can match none of them, and 255 stands for no position.
    const int foreign = 0;
    EXPECT_EQ(lookup.Get(holder, 1), &holder.second);
    EXPECT_EQ(lookup.Get(holder, 2), nullptr);
    EXPECT_EQ(lookup.GetIndex(holder, &holder.second), 1);
    EXPECT_EQ(lookup.GetIndex(holder, &foreign), 255);
    EXPECT_EQ(Lookup::Create({}).Get(holder, 0), nullptr);
}

}  // namespace
