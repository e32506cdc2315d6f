/*
 * Checks the manager that caches each character's battle power and decides when a change in the
 * party's total is shown. A replaced stat builder reads powers from a map and counts builds, so
 * tests can tell a cached answer from a fresh one. A test usually adds characters, gets the
 * manager, edits the map and then asks for an update, which compares the party's old and new
 * totals. Frames are run only where the display itself is under test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/core/components/status_component.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas_group.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/frames.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/qv_text.h"

namespace {

using QARVO::Lobby::Common::CharacterStatManager;
using QARVO::Model::DB::Character;


// Battle power comes from a table the test edits, and every build is counted per character.
class StatCache : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    StatCache() {
        saved = CharacterStatManager::StatBuilder();
        // Counting comes with the lookup, so a number above one in the map proves a rebuild. The
        // lambda captures this fixture, which is why the destructor puts the saved builder back.
        CharacterStatManager::StatBuilder() = [this](StatusComponent&, const Character& character) {
            ++builds[character.Id];
            return power[character.Id];
        };
    }
    ~StatCache() override {
        CharacterStatManager::StatBuilder() = saved;
    }

    // A slot of 0 means owned but outside the party. Whether this runs before or after the manager
    // is first fetched matters: characters owned by then are built at once, later ones on their
    // first lookup.
    std::shared_ptr<Character> Own(const std::string& id, float dps, uint8_t partySlot = 0) {
        auto character = std::make_shared<Character>(id);
        character->EquippedSlot = partySlot;
        MyInfo::Characters().Set(id, character);
        if (partySlot) MyInfo::EquippedCharacters().Set(partySlot, character);
        power[id] = dps;
        return character;
    }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    CharacterStatManager::Builder saved;
    std::map<std::string, float> power;
    std::map<std::string, int> builds;
};

TEST_F(StatCache, InitBuildsEveryOwnedCharacterOnceAndLookupsReuseIt) {
    auto hero = Own("1", 100, 1);
    Own("2", 50);
    CharacterStatManager& manager = CharacterStatManager::Instance();

    EXPECT_EQ(manager.CachedCount(), 2u);
    power["1"] = 999;
    // The table now says 999, but the cached 100 must be returned, and the build count stays at
    // one.
    EXPECT_FLOAT_EQ(manager.GetDps(hero.get()), 100);
    EXPECT_NE(manager.GetStat(*hero), nullptr);
    EXPECT_EQ(builds["1"], 1);
    EXPECT_FLOAT_EQ(manager.GetDps(nullptr), 0);
}

TEST_F(StatCache, AnUncachedCharacterIsBuiltOnFirstLookup) {
    CharacterStatManager& manager = CharacterStatManager::Instance();
    auto newcomer = Own("7", 42);

    EXPECT_FLOAT_EQ(manager.GetDps(newcomer.get()), 42);
    EXPECT_FLOAT_EQ(manager.GetDps(newcomer.get()), 42);
    EXPECT_EQ(builds["7"], 1);
}

// The powers before and after belong to the second party member. The remaining fields are the
// expected state of the manager, with the amount always given without its sign.
struct DeltaCase {
    const char* name;
    float before;
    float after;
    bool isShow;
    bool due;
    bool up;
    float shown;
};

class PartyDelta : public StatCache, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(PartyDelta, ArmsTheDisplayOnlyFromTwoWholePoints) {
    const DeltaCase& c = GetParam();
    Own("1", 1000, 1);
    Own("2", c.before, 2);
    CharacterStatManager& manager = CharacterStatManager::Instance();

    // The manager already holds the old total at this point. In the first case the party goes from
    // 1010 to 1012, a difference of 2, which is just enough.
    power["2"] = c.after;
    manager.UpdateBattlePower("", c.isShow);

    EXPECT_EQ(manager.IsShowDue(), c.due);
    EXPECT_EQ(manager.IsUp(), c.up);
    // Differences between float totals above 1000 carry rounding errors, so an exact comparison
    // would be too strict.
    EXPECT_NEAR(manager.DpsDeltaAbs(), c.shown, 0.01);
    EXPECT_TRUE(manager.Owner().ActiveSelf());
}

// A rise of 1.9 is measured but not shown, and no change at all counts as up. The last case has a
// large difference of 490 and stays silent only because isShow is false.
INSTANTIATE_TEST_SUITE_P(Threshold, PartyDelta,
                         ::testing::Values(DeltaCase{"RiseOf2", 10, 12, true, true, true, 2},
                                           DeltaCase{"RiseOf1_9", 10, 11.9f, true, false, true, 1.9f},
                                           DeltaCase{"FallOf350_7", 400.7f, 50, true, true, false, 350.7f},
                                           DeltaCase{"NoChange", 10, 10, true, false, true, 0},
                                           DeltaCase{"RankUpNeverShows", 10, 500, false, false, true, 490}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatCache, ACharacterOutsideThePartyIsRebuiltButCountsInNeitherTotal) {
    Own("1", 10, 1);
    auto bench = Own("5", 10);
    CharacterStatManager& manager = CharacterStatManager::Instance();

    power["5"] = 5000;
    manager.UpdateBattlePower("5", true);

    // The new power is cached although the measured difference stays 0, so the rebuild does not
    // depend on party membership.
    EXPECT_FLOAT_EQ(manager.GetDps(bench.get()), 5000);
    EXPECT_FALSE(manager.IsShowDue());
    EXPECT_FLOAT_EQ(manager.DpsDeltaAbs(), 0);
}

TEST_F(StatCache, AnEmptyPartyMeasuresZeroAsARise) {
    Own("5", 10);
    CharacterStatManager& manager = CharacterStatManager::Instance();

    manager.UpdateBattlePower("no-such-id", true);

    EXPECT_TRUE(manager.IsUp());
    EXPECT_FALSE(manager.IsShowDue());
    // The one build comes from the manager's start. An id that matches nobody must not cause
    // another.
    EXPECT_EQ(builds["5"], 1);
}

TEST_F(StatCache, ASecondMeasureWithoutChangeCancelsThePendingDisplay) {
    Own("1", 10, 1);
    CharacterStatManager& manager = CharacterStatManager::Instance();

    power["1"] = 20;
    manager.UpdateBattlePower("", true);
    ASSERT_TRUE(manager.IsShowDue());
    // The first update took 20 as the new total, so this one compares 20 with 20 and clears the
    // pending display.
    manager.UpdateBattlePower("", true);

    EXPECT_FALSE(manager.IsShowDue());
}

TEST_F(StatCache, BestIsTheFirstOfTheHighest) {
    Own("a", 5);
    Own("b", 9);
    Own("c", 9);
    // Both b and c have 9, and b was added first, so an equal value must not replace the best one
    // found so far.
    EXPECT_EQ(CharacterStatManager::Instance().GetBestDps()->first, "b");
}

TEST_F(StatCache, WithoutAViewTheDueDisplayEndsAndTheManagerSleeps) {
    Own("1", 10, 1);
    CharacterStatManager& manager = CharacterStatManager::Instance();
    power["1"] = 20;
    manager.UpdateBattlePower("", true);

    // Without a view nothing can play, yet the pending state must still be cleared, or the manager
    // would stay awake.
    loop.RunFrames(2, kFrame);

    EXPECT_FALSE(manager.IsShowDue());
    EXPECT_FALSE(manager.Owner().ActiveSelf());
}

TEST_F(StatCache, AFallFloatsTheRedArrowThenHidesTheViewAndTheManager) {
    using QARVO::Lobby::Common::BattlePowerView;
    platform::SceneObject& viewObject = platform::SceneObject::Create("BattlePowerView");
    platform::SceneObject& up = viewObject.CreateChild("Up");
    platform::SceneObject& down = viewObject.CreateChild("Down");
    QvText& text = viewObject.CreateChild("Dps").AddComponent<QvText>();
    platform::CanvasGroup& group = viewObject.AddComponent<platform::CanvasGroup>();
    BattlePowerView& view = viewObject.AddComponent<BattlePowerView>();
    view.Bind(up, down, text, group);
    Own("1", 400.7f, 1);
    CharacterStatManager& manager = platform::SceneObject::Create("Lobby").AddComponent<CharacterStatManager>();
    manager.SetBattlePowerView(&view);
    // This frame passes before the power changes, so the old total is 400.7 and not 50.
    loop.RunFrames(1, kFrame);

    power["1"] = 50;
    manager.UpdateBattlePower("", true);
    loop.RunFrames(2, kFrame);

    EXPECT_TRUE(viewObject.ActiveSelf());
    EXPECT_FALSE(up.ActiveSelf());
    EXPECT_TRUE(down.ActiveSelf());
    // The fall of 350.7 is rounded to 351 and shown without a minus sign. The arrow and the colour
    // tell the direction.
    EXPECT_EQ(text.GetText(), "351");
    EXPECT_EQ(text.GetColor(), UI::ColorConstant::NotEnoughColor());

    loop.RunFrames(100, kFrame);

    EXPECT_FALSE(viewObject.ActiveSelf());
    EXPECT_FALSE(manager.Owner().ActiveSelf());
}

TEST(BattlePowerDelta, ShowsAGroupedWholeAmount) {
    EXPECT_EQ(QARVO::Lobby::Common::BattlePowerView::DeltaText(350.7f), "351");
    EXPECT_EQ(QARVO::Lobby::Common::BattlePowerView::DeltaText(12345.2f), "12,345");
}

}  // namespace
