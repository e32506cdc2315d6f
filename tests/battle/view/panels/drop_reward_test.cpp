/*
 * Follows a monster's drop from the reward to the strip of cells: icons burst out around the body,
 * pause, and fly to cells that count what has dropped. Drop hands a reward to the panel and runs
 * two frames, and Land runs frames until no icon is in flight, so totals are read after it. Money
 * and consumables share one cell per kind, looked up by key, while items get fresh cells that can
 * be counted only as children of the strip node. The static tables hold a 20 % gold bonus, which
 * is why the expected gold is higher than the gold dropped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/entities/monster_entity.h"
#include "battle/view/hud/battle_hud.h"
#include "battle/view/panels/drop_reward_panel.h"
#include "battle/view/panels/panel_fixture.h"
#include "data/battle_records/actors/monster_data.h"
#include "data/static_data/test_store.h"
#include "platform/scene/scene_object.h"

namespace {

using QARVO::StaticData::RewardInfo;

// A dead monster of the battle at a world point: a scene object standing for its body.
struct DeadMonster {
    MonsterData record;
    MonsterEntity entity;

    // The entity keeps a pointer to this struct's record, so the struct must not be copied or
    // moved. The body belongs to the scene and gives the entity the world position that the icons
    // start from.
    DeadMonster(MonsterType type, platform::Vector3 at) {
        record.Id = "mon_slime";
        record.Type = type;
        ActorInitParameter parameter;
        parameter.Serial = 11;
        parameter.Id = "mon_slime";
        parameter.Level = 1;
        entity.Set(parameter);
        entity.MonsterInfo = &record;
        platform::SceneObject& body = platform::SceneObject::Create("Body");
        body.GetTransform().SetPosition(at);
        entity.SetRuntixObject(&body);
    }
};

class DropRewardTest : public BattlePanelTest {
protected:
    void SetUp() override {
        // The tables are global, so they are emptied before they are registered and again in
        // TearDown. Rows of one test would otherwise add to the bonus of the next.
        StaticInfo::UnInit();
        StaticInfo::Instance().RegisterTables();
        // A pass adding 20 % gold income, and a weapon to drop.
        StaticInfo& store = StaticInfo::Instance();
        TestStore::AddRows(store.MonthlyFeeInfos, R"([{"ProductId": 1, "Type": "Normal", "IncomeGold": 20}])");
        TestStore::AddRows(store.PartsInfo, R"([
            {"Id": "Eq_Parts_Weapon_Std", "CommonId": "Eq_Parts_Weapon", "EquipmentSlotType": "Weapon", "OptionInfo": []}])");
        // Both rows are in place before the indexes are built, and the indexes before the panels
        // are made.
        store.BuildLobbyIndexes(store);
        panels = MakePanels();
        ASSERT_NE(panels.DropReward, nullptr);
    }
    void TearDown() override { StaticInfo::UnInit(); }

    DropRewardPanel& Strip() { return *panels.DropReward; }

    // The panel gets its own copy of the reward, so a test can drop the same object twice. The
    // monster is passed by plain pointer and has to outlive the flights.
    void Drop(const RewardInfo& reward, const DeadMonster& monster) {
        Strip().Show(std::make_shared<RewardInfo>(reward), &monster.entity);
        Frames(2);
    }

    // Every icon of the drop landed.
    void Land() {
        // Stops as soon as the last icon lands and gives up after 600 frames, ten seconds of play,
        // so a stuck icon fails the check below and does not hang the test. That check leaves just
        // this helper; the calling test goes on.
        for (int frame = 0; frame < 600 && Strip().FlyingIcons() > 0; ++frame) Frames(1);
        ASSERT_EQ(Strip().FlyingIcons(), 0);
    }

    // The icons in flight, in pool order.
    std::vector<platform::RectTransform*> Icons() {
        // Icons waiting in the pool are inactive and are left out, so an empty result means that
        // nothing is flying.
        std::vector<platform::RectTransform*> icons;
        for (platform::SceneObject* icon : platform::FindNode(Strip().Owner(), "Icons")->Children()) {
            if (icon->ActiveSelf()) icons.push_back(icon->GetComponent<platform::RectTransform>());
        }
        return icons;
    }

    // A missing cell and a cell without a text both read as an empty string.
    std::string CountText(const std::string& key) {
        DropRewardPanel::BoxCell* cell = Strip().CellOf(key);
        return cell && cell->CountText() ? cell->CountText()->GetText() : "";
    }

    QARVO::Play::View::BattlePanels panels;
};

RewardInfo GoldDrop(int32_t value) {
    RewardInfo reward;
    reward.MergeMoney(MoneyType::Gold, value);
    return reward;
}

TEST_F(DropRewardTest, MoneyAndConsumableCellsAddUpEveryDropOfTheirKind) {
    struct Step {
        std::function<void(RewardInfo&)> drop;
        int64_t gold;
        int64_t jewels;
        int64_t scrolls;
        size_t cells;
    };
    // The expected numbers are running totals after each drop. With the bonus, 100 gold count as
    // 120, so two drops make 240. The last drop's 7 gold come to 8.4 and count as 8, which gives
    // 248.
    const std::vector<Step> steps{
        // The first gold drop shows the income bonus; every later one adds it too.
        {[](RewardInfo& r) { r.MergeMoney(MoneyType::Gold, 100); }, 120, 0, 0, 1},
        {[](RewardInfo& r) { r.MergeMoney(MoneyType::Gold, 100); }, 240, 0, 0, 1},
        // The bonus is for gold: jewels count as they drop.
        {[](RewardInfo& r) { r.MergeMoney(MoneyType::Jewel, 5).Merge(ConsumeModel("mat_sc_Weapon", 2)); }, 240, 5, 2, 3},
        {[](RewardInfo& r) { r.MergeMoney(MoneyType::Gold, 7).MergeMoney(MoneyType::Jewel, 5).Merge(ConsumeModel("mat_sc_Weapon", 3)); },
         248, 10, 5, 3},
    };
    DeadMonster slime(MonsterType::Basic, {1, 2, 0});
    for (size_t i = 0; i < steps.size(); ++i) {
        RewardInfo reward;
        steps[i].drop(reward);
        Drop(reward, slime);
        Land();
        SCOPED_TRACE("drop " + std::to_string(i + 1));
        EXPECT_EQ(Strip().CellCount(), steps[i].cells);
        // A kind that has not dropped yet has no cell and counts as 0, which is what the first two
        // steps expect for jewels and scrolls.
        auto count = [this](const std::string& key) -> int64_t {
            DropRewardPanel::BoxCell* cell = Strip().CellOf(key);
            return cell ? cell->Count : 0;
        };
        EXPECT_EQ(count("Gold"), steps[i].gold);
        EXPECT_EQ(count("Jewel"), steps[i].jewels);
        EXPECT_EQ(count("mat_sc_Weapon"), steps[i].scrolls);
    }
    // The total on the label is checked as well as the number the cell holds.
    EXPECT_EQ(CountText("Gold"), "248");
}

TEST_F(DropRewardTest, ItemsGetCellsOfTheirOwnForEveryDrop) {
    DeadMonster slime(MonsterType::Basic, {0, 0, 0});
    RewardInfo reward = GoldDrop(10);
    reward.MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Rare, 0, 1);
    Drop(reward, slime);
    Land();
    // The strip's children are counted here because CellCount covers the shared cells and leaves
    // item cells out.
    const size_t cellsAfterFirst = platform::FindNode(Strip().Owner(), "Strip")->ChildCount();
    EXPECT_EQ(cellsAfterFirst, 2U) << "the gold cell and one item cell";
    Drop(reward, slime);
    Land();
    EXPECT_EQ(platform::FindNode(Strip().Owner(), "Strip")->ChildCount(), 3U) << "gold shared, a new item cell";
    EXPECT_EQ(Strip().CellCount(), 1U) << "item cells are not kept for later drops";
}

TEST_F(DropRewardTest, OffsetsAreSpacedByTheIconSizeAroundZero) {
    struct Case {
        int32_t count;
        std::vector<float> offsets;
    };
    // Neighbours lie one icon size apart and the row is centred on zero. Two icons of 0.7
    // therefore sit half a size to either side, at -0.35 and 0.35, and an odd count puts its
    // middle icon at 0.
    for (const Case& c : {Case{0, {}}, Case{1, {0}}, Case{2, {-0.35f, 0.35f}}, Case{3, {-0.7f, 0, 0.7f}}}) {
        const std::vector<float> offsets = DropRewardPanel::GetIconPositions(c.count, 0.7f);
        ASSERT_EQ(offsets.size(), c.offsets.size()) << c.count;
        for (size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], c.offsets[i], 1e-5f) << c.count << " #" << i;
    }
}

TEST_F(DropRewardTest, IconsBurstPauseOnTheirOffsetThenFlyIntoTheirCell) {
    struct Case {
        MonsterType type;
        float size;
        bool stillPausedAt1_45s;
    };
    // A boss drops larger icons, 60 against 50, and they pause longer on their offsets.
    for (const Case& c : {Case{MonsterType::Boss, 60, true}, Case{MonsterType::Basic, 50, false}}) {
        SCOPED_TRACE(platform::EnumToString(c.type));
        DeadMonster monster(c.type, {0, 0, 0});
        RewardInfo reward = GoldDrop(10);
        reward.MergeMoney(MoneyType::Jewel, 1).Merge(ConsumeModel("mat_sc_Weapon", 1));
        // Show is called directly because the timing below depends on the exact number of frames
        // run, and Drop would add two of its own.
        Strip().Show(std::make_shared<RewardInfo>(reward), &monster.entity);
        // A frame per new cell, then the flights run on game time.
        Frames(4);
        // The pointers are taken while all three icons fly. Their pool order is also their order
        // from left to right, which the offset formula below relies on.
        const std::vector<platform::RectTransform*> icons = Icons();
        ASSERT_EQ(icons.size(), 3U);
        EXPECT_FLOAT_EQ(icons[0]->Size().x, c.size);
        driver_->AdvanceSeconds(1.2);
        // Landed on the offsets -0.7, 0 and 0.7 around the monster, at its height.
        const platform::Vector2 origin = Strip().ToScreen({0, 0, 0});
        // Offsets are in world units and icon positions in screen units. One world unit is
        // measured on screen, so that offset 0.7 becomes 0.7 * unit.
        const float unit = Strip().ToScreen({1, 0, 0}).x - origin.x;
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_NEAR(icons[i]->WorldPosition().x, origin.x + (static_cast<float>(i) - 1) * 0.7f * unit, 0.5f) << i;
            EXPECT_NEAR(icons[i]->WorldPosition().y, origin.y, 0.5f) << i;
        }
        // The last icon set off two frames after the first: it shows the pause.
        platform::RectTransform* last = icons.back();
        const platform::Vector2 landed = last->WorldPosition();
        // A quarter of a second later the boss's icon has stayed within half a screen unit, while
        // the ordinary monster's icon has already left for its cell.
        driver_->AdvanceSeconds(0.25);
        const float moved = std::hypot(last->WorldPosition().x - landed.x, last->WorldPosition().y - landed.y);
        if (c.stillPausedAt1_45s) {
            EXPECT_LT(moved, 0.5f);
        } else {
            EXPECT_GT(moved, 0.5f);
        }
        Land();
        // The cell opened, and the icon went back to its pool.
        DropRewardPanel::BoxCell* cell = Strip().CellOf("Gold");
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(platform::FindNode(cell->Owner(), "Layout/Face")->ActiveSelf()) << "the cell flipped open";
        EXPECT_TRUE(Icons().empty());
    }
}

TEST_F(DropRewardTest, AnIconEndsOnItsCell) {
    DeadMonster slime(MonsterType::Basic, {-2, 1, 0});
    Strip().Show(std::make_shared<RewardInfo>(GoldDrop(50)), &slime.entity);
    Frames(3);
    const std::vector<platform::RectTransform*> icons = Icons();
    ASSERT_EQ(icons.size(), 1U);
    // The pointer is kept because Icons lists active icons alone and could no longer return this
    // one once it has gone back to the pool.
    platform::RectTransform* icon = icons[0];
    // Three seconds cover burst, pause and flight, so the icon should be standing on its cell by
    // then.
    driver_->AdvanceSeconds(3.0);
    const platform::Vector2 target = Strip().CellOf("Gold")->GetComponent<platform::RectTransform>()->WorldPosition();
    EXPECT_NEAR(icon->WorldPosition().x, target.x, 1.0f);
    EXPECT_NEAR(icon->WorldPosition().y, target.y, 1.0f);
    Land();
}

TEST_F(DropRewardTest, ADropWithoutItemsEndsAfterItsMoneyFlights) {
    DeadMonster slime(MonsterType::Basic, {0, 0, 0});
    RewardInfo emptyItems = GoldDrop(1);
    // The list of items is present but empty here, while GoldDrop does not touch it. Both forms
    // have to end the drop, or Land would run out of frames.
    emptyItems.Items.emplace();
    for (const RewardInfo& reward : {GoldDrop(1), emptyItems}) {
        Drop(reward, slime);
        Land();
    }
    EXPECT_EQ(platform::FindNode(Strip().Owner(), "Strip")->ChildCount(), 1U);
    // A bonus on 1 gold gives 1.2 and counts as 1, so the two drops make 2 in the one shared cell.
    EXPECT_EQ(Strip().CellOf("Gold")->Count, 2);
}

TEST_F(DropRewardTest, TheHudsDropsReachTheStrip) {
    platform::SceneObject& canvas = platform::CreateUiNode("HudCanvas", nullptr).Owner();
    canvas.AddComponent<platform::Canvas>().SetSortingOrder(2);
    QARVO::Play::View::BattleHud::Build(canvas);
    // Connecting needs both sides: the HUD built on this canvas and the panels from SetUp.
    QARVO::Play::View::ConnectDropRewards(canvas, panels);
    DeadMonster slime(MonsterType::Basic, {0, 0, 0});
    auto param = std::make_shared<QARVO::EventDisp::UpdateIngameReward>();
    param->DeadMonsterEntity = &slime.entity;
    param->DropRewardInfo = std::make_shared<RewardInfo>(GoldDrop(30));
    // The reward goes in as a battle event and not through Show, so it has to pass through the HUD
    // to reach the strip. The 30 gold arrive as 36 with the bonus.
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::UpdateIngameReward, param);
    Frames(2);
    Land();
    ASSERT_NE(Strip().CellOf("Gold"), nullptr);
    EXPECT_EQ(Strip().CellOf("Gold")->Count, 36);
}

TEST_F(DropRewardTest, StripWithAFewCells) {
    DeadMonster boss(MonsterType::Boss, {0.5f, 1, 0});
    RewardInfo reward = GoldDrop(250);
    // Gold, jewels, scrolls and the item below fill four cells in the strip.
    reward.MergeMoney(MoneyType::Jewel, 12).Merge(ConsumeModel("mat_sc_Weapon", 3));
    reward.MergeItem("Eq_Parts_Weapon_Std", 1, 1, Grade::Epic, 0, 1);
    Drop(reward, boss);
    Land();
    // A second drop in flight over the filled strip.
    DeadMonster slime(MonsterType::Basic, {-1.5f, 0.5f, 0});
    Strip().Show(std::make_shared<RewardInfo>(GoldDrop(40).MergeMoney(MoneyType::Jewel, 2)), &slime.entity);
    Frames(3);
    // Icons of an ordinary monster are still on their offsets after 1.2 s, so half a second in
    // they are certainly in flight when the picture is taken.
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("drop_reward_strip");
}

}  // namespace
