/*
 * Drives the boss hit point bar with the events a battle would send and checks its target, texts,
 * slider and the trail that lags behind a hit. Announce registers a boss's hit points with the
 * AliveSystem of a seeded world and then sends AddBoss, and Remove sends the actor's removal. Hit
 * changes the hit points without an event, so a test has to run a frame before it reads the bar.
 * The last test sets up the whole top of the screen and compares it with a stored picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/world/system_cache.h"
#include "battle/view/panels/panel_fixture.h"
#include "data/battle_records/actors/monster_data.h"
#include "foundation/event_disp/params/battle_actor_params.h"

namespace {

using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::GSystem::SystemCache;
using QARVO::Play::View::BossMonster::BossHpBarPanel;
using QARVO::Play::View::BossMonster::GaugeDelta;

// A boss of the battle world: its design record and its hit points.
struct TestBoss {
    // Announce makes the entity point at this record, so a boss must stay in place, uncopied,
    // while the panel can still reach it.
    MonsterData record;
    MonsterEntity entity;
    std::shared_ptr<AliveComponent> alive = std::make_shared<AliveComponent>();
};

class BossBarTest : public BattlePanelTest {
protected:
    void SetUp() override {
        panels = MakePanels();
        ASSERT_NE(panels.BossHpBar, nullptr);
        world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(1).Create();
        // The cache holds a plain pointer to the world. TearDown clears it before the fixture's
        // members, and the world with them, are destroyed.
        SystemCache::SetInstance(world.get());
    }
    void TearDown() override { SystemCache::SetInstance(nullptr); }

    // The entity, its record and its hit points are complete before AddBoss goes out, so a
    // listener that reads them at once finds them. Current and previous hit points both start at
    // the maximum, which leaves no gap for the trail.
    void Announce(TestBoss& boss, int32_t serial, const std::string& id, float maxHp) {
        boss.record.Id = id;
        boss.entity.Set({serial, id, 0, 1});
        boss.entity.MonsterInfo = &boss.record;
        boss.alive->MaxHp = maxHp;
        boss.alive->Hp = maxHp;
        boss.alive->PrevHp = maxHp;
        world->GetSystem<QARVO::Play::GSystem::AliveSystem>().AddComponent_Provided(boss.entity, boss.alive);
        auto param = std::make_shared<QARVO::EventDisp::OnAddBossParam>();
        param->MonsterEntity = &boss.entity;
        EventDispatcher::Instance().SendMessage(EventDpType::AddBoss, param);
    }

    // The old hit points move to PrevHp before they are overwritten. In the other order both
    // fields would be equal and the trail would have no starting point.
    static void Hit(TestBoss& boss, float hp) {
        boss.alive->PrevHp = boss.alive->Hp;
        boss.alive->Hp = hp;
    }

    void Remove(TestBoss& boss) {
        auto param = std::make_shared<QARVO::EventDisp::OnActorParam>();
        param->ActorEntity = &boss.entity;
        EventDispatcher::Instance().SendMessage(EventDpType::ActorRemove, param);
    }

    BossHpBarPanel& Bar() { return *panels.BossHpBar; }
    GaugeDelta& Trail() { return *platform::FindNode(Bar().Owner(), "Bar/Gauge")->GetComponent<GaugeDelta>(); }
    platform::Slider& Slider() { return *platform::FindNode(Bar().Owner(), "Bar/Gauge/Slider")->GetComponent<platform::Slider>(); }
    std::string TextAt(const char* path) { return platform::FindNode(Bar().Owner(), path)->GetComponent<QvText>()->GetText(); }

    QARVO::Play::View::BattlePanels panels;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world;
};

TEST_F(BossBarTest, TheFirstAnnouncedBossIsShownUntilItLeavesThenTheNext) {
    EXPECT_FALSE(Bar().IsShown());
    TestBoss titan;
    TestBoss golem;
    Announce(titan, 7, "mon_stone_titan", 5000);
    Announce(golem, 8, "mon_golem", 3000);
    EXPECT_TRUE(Bar().IsShown());
    EXPECT_EQ(Bar().CurrentTarget(), &titan.entity);
    Remove(titan);
    // Removal clears the target at once, but the waiting boss is taken up on the next frame, so
    // the two checks stand on either side of Frames(1).
    EXPECT_EQ(Bar().CurrentTarget(), nullptr);
    Frames(1);
    EXPECT_EQ(Bar().CurrentTarget(), &golem.entity) << "the next boss on the next frame";
    EXPECT_EQ(TextAt("Bar/Name"), "Golem");
    Remove(golem);
    Frames(1);
    EXPECT_FALSE(Bar().IsShown());
    EXPECT_FALSE(Bar().IsBossStage());
}

TEST_F(BossBarTest, HpReadsAsAShortNumberAndAWholePercentage) {
    TestBoss titan;
    Announce(titan, 7, "mon_stone_titan", 200000);
    struct Case {
        float hp;
        const char* text;
        const char* ratio;
    };
    // Percentages round to the nearest whole: 123456 of 200000 is 61.7 and reads 62, and 99999 is
    // 49.9995 and reads 50. The short form cuts 123456 to 123K, while 99,999 is still written out
    // in full.
    for (const Case& c : {Case{123456, "123K", "62 %"}, Case{99999, "99,999", "50 %"}, Case{0, "0", "0 %"}}) {
        Hit(titan, c.hp);
        Frames(1);
        EXPECT_EQ(TextAt("Bar/Hp"), c.text) << c.hp;
        EXPECT_EQ(TextAt("Bar/Ratio"), c.ratio) << c.hp;
        EXPECT_FLOAT_EQ(Slider().Value(), c.hp / 200000) << c.hp;
    }
}

TEST_F(BossBarTest, TheTrailDrainsByTheGapThenAtATenthPerSecondAndAHealSnapsIt) {
    TestBoss titan;
    Announce(titan, 7, "mon_stone_titan", 1000);
    // A frame at full hit points lets the bar settle at 1 before the hit opens a gap.
    Frames(1);
    Hit(titan, 600);
    Frames(1);
    EXPECT_FLOAT_EQ(Slider().Value(), 0.6f);
    EXPECT_GT(Trail().ProcessingRatio(), 0.99f) << "the trail starts at the hp before the hit";
    Frames(30);
    // The drain speed follows the remaining gap, so the gap shrinks exponentially. After half a
    // second 0.4 becomes about 0.4 * 0.607 = 0.243, which puts the trail near 0.84, between the
    // bounds 0.82 and 0.86.
    const float half = Trail().ProcessingRatio();
    EXPECT_LT(half, 0.6f + 0.4f * 0.65f) << "drained by about the gap per second";
    EXPECT_GT(half, 0.6f + 0.4f * 0.55f);
    // The gap falls to 0.1 after about 1.39 s, so 90 frames in all, or 1.5 s, reach the steady
    // phase. The next 30 frames then drain 0.1 * 0.5 s = 0.05.
    Frames(60);
    const float afterGapPhase = Trail().ProcessingRatio();
    Frames(30);
    EXPECT_NEAR(afterGapPhase - Trail().ProcessingRatio(), 0.05f, 0.006f) << "under a gap of 0.1 it drains 0.1 per second";
    // Less than 0.04 is left at this point, so two seconds are ample for the trail to arrive
    // exactly on the hit points.
    Frames(120);
    EXPECT_FLOAT_EQ(Trail().ProcessingRatio(), 0.6f);
    Hit(titan, 300);
    Frames(1);
    // The trail has had one frame to drain from 0.6 towards 0.3, so 0.8 lies above it. Waiting for
    // it to catch up makes no sense upwards, hence the snap.
    Hit(titan, 800);
    Frames(1);
    EXPECT_FLOAT_EQ(Trail().ProcessingRatio(), 0.8f) << "a heal snaps the trail to the hp";
    EXPECT_FLOAT_EQ(Trail().TargetRatio(), 0.8f);
}

// The top of the battle screen in the middle of a chapter boss map: two of six big waves done, 4.2 s
// left of a 20 s countdown, three fever pips, and a boss at 60 % with its trail still draining.
TEST_F(BossBarTest, MidBattleScreen) {
    // The counts 2 + 1 + 1 + 2 make the six big waves. The event carries plain pointers to this
    // record and to the map, so both are locals that live until the screen is taken.
    const WaveData waves = Waves({{WaveType::Normal, 2}, {WaveType::Named, 1}, {WaveType::Gold, 1}, {WaveType::Boss, 2}});
    const auto map = Map(MapGroupType::Chapter_1, MapType::Boss, 5);
    auto wave = std::make_shared<QARVO::EventDisp::OnWaveInitializedParam>();
    wave->WaveData = &waves;
    wave->MapDetailInfo = &map;
    EventDispatcher::Instance().SendMessage(EventDpType::WaveInitialized, wave);
    EventDispatcher::Instance().SendMessage(EventDpType::NextBigWave);
    EventDispatcher::Instance().SendMessage(EventDpType::NextBigWave);
    EventDispatcher::Instance().SendMessage(EventDpType::FeverGaugeChanged, 60.0f);
    auto countDown = std::make_shared<QARVO::EventDisp::OnUpdateWaveCountDownParam>();
    countDown->Time = 20;
    countDown->RemainTime = 4.2f;
    EventDispatcher::Instance().SendMessage(EventDpType::UpdateWaveCountDown, countDown);
    TestBoss titan;
    Announce(titan, 7, "mon_stone_titan", 184000);
    Frames(1);
    Hit(titan, 110400);
    // 110400 of 184000 is 60 %. After 70 frames, about 1.17 s, the gap of 0.4 has shrunk to
    // roughly 0.12, so the trail still shows near 72 %.
    Frames(70);
    ExpectScreen("top_panel_mid_battle");
}

}  // namespace
