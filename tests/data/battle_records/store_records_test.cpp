/*
 * Checks battle records after they have been loaded into the store: lookup by id, the effect ids
 * an action or generator gathers from the records it names, buff conflicts, wave counts, and a
 * character's skills by rank. Each test adds records through the fixture, calls Load(), and then
 * asks the records or BattleRecords for results. Load() comes after the additions, because ids are
 * followed through the loaded store. Several records name ids that do not exist, to show which
 * lookups skip them, which return null and which throw. The last test covers copying a record and
 * writing its text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/support/battle_records_fixture.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/data_sets/data_set_containers.h"
#include "platform/core/log.h"

namespace {

using Strings = std::vector<std::string>;
namespace Property = QARVO::Play::Action::Property;

// A small world of records: two buffs, two areas, a projectile, generators and events.
class StoreRecordsTest : public BattleRecordsTest {
protected:
    // The id goes into both the record and its object, because the two are kept separately and a
    // mismatch would be a fault of the data set.
    void AddBuff(const std::string& id, const std::string& effect, Strings conflicts = {}) {
        StatusBuffInfo buff;
        buff.Id = id;
        buff.EffectId = effect;
        buff.ConflictBuffIds = std::move(conflicts);
        AddObject<BuffInfo>("BuffDataInfo", id, "BuffJson", buff);
    }
    void AddArea(const std::string& id, AreaEffectInfo effects) {
        AreaInfo area;
        area.Id = id;
        area.EffectInfo = std::move(effects);
        AddObject<AreaInfo>("AreaDataInfo", id, "AreaJson", area);
    }
    void AddProjectile(const std::string& id) {
        ProjectileInfo projectile;
        projectile.Id = id;
        // The order is base, hit, pierce, destroy. Effect lists give the destroy effect before the
        // pierce effect, so the expected lists below do not follow this order.
        projectile.EffectInfo = {"pj_base", "pj_hit", "pj_pierce", "pj_end"};
        AddObject<ProjectileInfo>("ProjectileDataInfo", id, "ProjectileJson", projectile);
    }
    // The event gets a null trigger because these tests follow only its action.
    void AddEvent(const std::string& id, std::shared_ptr<EventActionInfo> action) {
        EventInfo event;
        event.Id = id;
        event.EventTriggerInfo = std::make_shared<NullEventTriggerInfo>();
        event.EventActionInfo = std::move(action);
        AddObject<EventInfo>("EventsDataInfo", id, "EventJson", event);
    }
    static std::shared_ptr<NullEventActionInfo> Plays(const std::string& effect) {
        auto action = std::make_shared<NullEventActionInfo>();
        action->EffectId = effect;
        return action;
    }
    // EventIds is held through a pointer, so the ids are moved into the list the action already
    // owns.
    static std::shared_ptr<ActiveEventEventActionInfo> Wakes(Strings events) {
        auto action = std::make_shared<ActiveEventEventActionInfo>();
        *action->EventIds = std::move(events);
        return action;
    }

    void AddWorld() {
        // The buff lists itself as a conflict, which is how a second copy of the same buff is kept
        // off.
        AddBuff("buff_a", "fx_buff_a", {"buff_a"});
        AddBuff("buff_b", "fx_buff_b");
        AddArea("area_a", {"ar_base", "ar_hit", "ar_end"});
        AddArea("area_b", {"ar2_base", "ar2_hit", "ar2_end"});
        AddProjectile("proj_a");
        OnceAreaInfo once;
        once.Id = "gen_once";
        once.Base = "gen_fx";
        once.AreaTemplate->AreaId = "area_a";
        AddObject<GeneratorInfo>("GeneratorDataInfo", "gen_once", "GeneratorJson", once);
        OnceProjectileInfo shots;
        shots.Id = "gen_shots";
        shots.Base = "gen_fx";
        shots.projectileTemplate->ProjectileId = "proj_a";
        // The two destroy templates name records that are not there. The effect list has to pass
        // over them and still give the projectile's own effects.
        shots.destroyProjectileTemplate->ProjectileId = "proj_missing";
        shots.destroyAreaTemplate->AreaId = "area_missing";
        AddObject<GeneratorInfo>("GeneratorDataInfo", "gen_shots", "GeneratorJson", shots);
        AddEvent("evt_glow", Plays("fx_glow"));
        // This event and evt_pong name each other. Without a check for the way back, collecting
        // their effects would not end.
        AddEvent("evt_ping", Wakes({"evt_pong", "evt_glow"}));
        AddEvent("evt_pong", Wakes({"evt_ping"}));
    }
};

// An action's list opens with two slots for its starting effects, kept even when empty, followed
// by the effects of what it names. Unknown ids add nothing: the multi area action with
// area_missing ends with just the two empty slots.
TEST_F(StoreRecordsTest, EffectListsOfEveryActionKind) {
    AddWorld();
    Load();
    // Taking the action as auto keeps its concrete type, whose AreaTemplate is needed here; the
    // case table then holds it as a plain ActionInfo.
    const auto withArea = [](auto action, const std::string& area) {
        action->AreaTemplate->AreaId = area;
        return action;
    };
    auto variable = std::make_shared<CreateVariableAreaTimingActionInfo>();
    // Two areas are listed, but only area_b of the first entry shows up in the expected effects.
    variable->AreaTemplateWithAttributesList.resize(2);
    variable->AreaTemplateWithAttributesList[0].AreaTemplate->AreaId = "area_b";
    variable->AreaTemplateWithAttributesList[1].AreaTemplate->AreaId = "area_a";
    auto projectile = std::make_shared<CreateProjectileActionInfo>();
    projectile->ProjectileTemplate->ProjectileId = "proj_a";
    auto generator = std::make_shared<CreateGeneratorActionInfo>();
    // gen_once gives gen_fx and the effects of area_a. gen_missing is skipped. gen_shots gives
    // gen_fx again, which is dropped as a repeat, and then the four projectile effects.
    generator->GeneratorIds = {"gen_once", "gen_missing", "gen_shots"};
    auto buffs = std::make_shared<BuffActionInfo>();
    buffs->BuffIds = {"buff_b", "buff_missing", "buff_a"};
    auto events = std::make_shared<ActiveEventActionInfo>();
    // evt_glow gives one fx_glow. evt_ping leads to evt_pong, whose way back is cut, and then to
    // evt_glow, which gives the second. The repeat stays, so an event is cut only when it is
    // already on the current path, not because it was seen on another branch.
    events->EventIds = {"evt_glow", "evt_missing", "evt_ping"};
    auto started = std::make_shared<CreateBuffToTargetBuffActionInfo>();
    started->StartingEffectId = "start";
    // The empty id in the middle adds nothing, so the two buff effects follow each other directly.
    started->StartingBuffIds = {"buff_a", "", "buff_b"};

    struct Case {
        const char* kind;
        std::shared_ptr<ActionInfo> action;
        Strings effects;
    };
    const std::vector<Case> cases = {
        {"normal attack", withArea(std::make_shared<CreateNormalAttackActionInfo>(), "area_a"), {"", "", "ar_base", "ar_hit", "ar_end"}},
        {"area timing", withArea(std::make_shared<CreateAreaTimingActionInfo>(), "area_b"), {"", "", "ar2_base", "ar2_hit", "ar2_end"}},
        {"area to buffed", withArea(std::make_shared<CreateAreaToTargetBuffActionInfo>(), "area_a"), {"", "", "ar_base", "ar_hit", "ar_end"}},
        {"multi area", withArea(std::make_shared<CreateMultiAreaTimingActionInfo>(), "area_missing"), {"", ""}},
        {"area without its end effect", withArea(std::make_shared<CreateAreaActionInfo>(), "area_a"), {"", "", "ar_base", "ar_hit"}},
        {"variable areas, first entry only", variable, {"", "", "ar2_base", "ar2_hit", "ar2_end"}},
        {"changeable areas, none listed", std::make_shared<CreateChangeableAreaTimingActionInfo>(), {"", ""}},
        {"projectile", projectile, {"", "", "pj_base", "pj_hit", "pj_end", "pj_pierce"}},
        // Generator effects come without empty ids and repeats; the starting entries are not folded.
        {"generators", generator, {"", "", "gen_fx", "ar_base", "ar_hit", "ar_end", "pj_base", "pj_hit", "pj_end", "pj_pierce"}},
        {"buffs", buffs, {"", "", "fx_buff_b", "fx_buff_a"}},
        {"starting buffs", started, {"start", "", "fx_buff_a", "fx_buff_b"}},
        // evt_ping wakes evt_pong, which leads back to evt_ping: followed once.
        {"events", events, {"", "", "fx_glow", "fx_glow"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.action->EffectList(), c.effects) << c.kind;
}

// A generator's list opens with its own base effect, empty or not, and then lists its templates in
// order. Repeats stay at this level; they are folded only when an action gathers several
// generators.
TEST_F(StoreRecordsTest, EffectListsOfEveryGeneratorKind) {
    AddWorld();
    Load();
    AreaTimingInfo timing;
    timing.Base = "g";
    timing.AreaTemplate->AreaId = "area_a";
    // A missing sub-template is allowed and adds no effects.
    timing.SubAreaTemplate = nullptr;
    ProjectileTimingInfo volley;
    volley.ProjectileTemplate->ProjectileId = "proj_a";
    volley.DestroyAreaTemplate->AreaId = "area_b";
    OnceProjectilePerEntityInfo aimed;
    // A projectile that cannot be found does not end the list: the effects of the destroy area
    // still follow the base.
    aimed.projectileTemplate->ProjectileId = "proj_missing";
    aimed.destroyAreaTemplate->AreaId = "area_a";
    const NullGeneratorInfo none;
    OnceAreaInfo both;
    both.AreaTemplate->AreaId = "area_a";
    both.SubAreaTemplate->AreaId = "area_a";
    struct Case {
        const char* kind;
        // The table holds references, so the generators have to outlive it. The local ones are
        // declared before it, and gen_shots belongs to the loaded store.
        const GeneratorInfo& generator;
        Strings effects;
    };
    const std::vector<Case> cases = {
        {"null", none, {""}},
        {"once area, repeats kept", both, {"", "ar_base", "ar_hit", "ar_end", "ar_base", "ar_hit", "ar_end"}},
        {"timing area without a sub-template", timing, {"g", "ar_base", "ar_hit", "ar_end"}},
        {"once projectile, destroy records missing", *BattleRecords::Generator("gen_shots")->GeneratorInfo,
         {"gen_fx", "pj_base", "pj_hit", "pj_end", "pj_pierce"}},
        {"projectile timing", volley, {"", "pj_base", "pj_hit", "pj_end", "pj_pierce", "ar2_base", "ar2_hit", "ar2_end"}},
        {"per entity", aimed, {"", "ar_base", "ar_hit", "ar_end"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.generator.EffectList(), c.effects) << c.kind;
}

TEST_F(StoreRecordsTest, EventsThatNameEachOtherEndTheirEffectList) {
    AddWorld();
    // The shortest circle: the action follows evt_self once, where its way back is cut and
    // evt_glow gives an effect; then its own evt_glow gives the second.
    AddEvent("evt_self", Wakes({"evt_self", "evt_glow"}));
    Load();
    // The walk starts at the action, so its own event is followed once before the way back is cut:
    // ping -> pong -> ping -> (pong cut), glow; then glow.
    EXPECT_EQ(BattleRecords::Event("evt_ping")->EventInfo->EventActionInfo->EffectList(), (Strings{"fx_glow", "fx_glow"}));
    EXPECT_EQ(BattleRecords::Event("evt_self")->EventInfo->EventActionInfo->EffectList(), (Strings{"fx_glow", "fx_glow"}));
    // Of the four ids the empty and the unknown one are dropped, so the result can be shorter than
    // the request and does not line up with it by index.
    EXPECT_EQ(EventsData::GetEvents({"evt_glow", "", "evt_missing", "evt_pong"}).size(), 2u);
}

TEST_F(StoreRecordsTest, ConflictingBuffsAreFoundByHeldIds) {
    AddWorld();
    Load();
    // The test compares the ids already held with this buff's conflict list. buff_a lists itself,
    // so holding buff_a blocks it, while holding buff_b alone does not.
    const BuffInfo& guarded = *BattleRecords::Buff("buff_a")->BuffInfo;
    EXPECT_TRUE(guarded.CheckConflictBuff({"buff_b", "buff_a"})) << "its own id blocks a second attach";
    EXPECT_FALSE(guarded.CheckConflictBuff({"buff_b"}));
    // A buff without conflict ids is not blocked by anything, not even by a held copy of itself.
    EXPECT_FALSE(BattleRecords::Buff("buff_b")->BuffInfo->CheckConflictBuff({"buff_a", "buff_b"})) << "no conflict ids";
}

TEST_F(StoreRecordsTest, RecordsWithoutTheirObjectAreAbsentAndNamed) {
    AddBuff("buff_ok", "");
    // The text breaks off inside the object, so the reader fails on it.
    Add("BuffDataInfo", {{"Id", "buff_broken"}, {"BuffJson", R"({"$type": "StatusBuffInfo, Qarvo.Game", )"}});
    // This text is readable, but its type is a generator and not a buff, so it gives no buff
    // object either.
    Add("BuffDataInfo", {{"Id", "buff_foreign"}, {"BuffJson", R"({"$type": "OnceAreaInfo, Qarvo.Game"})"}});
    Add("OptionDataInfo", {{"Id", "opt_empty"}, {"OptionJson", ""}});
    Add("ActionContainerDataInfo", {{"Id", "skill_none"}});
    // The capture has to be in place before Load(), which is where the records are skipped.
    platform::ScopedLogCapture log;
    const StaticInfo& store = Load();
    EXPECT_TRUE(store.Buffs().Contains("buff_ok"));
    EXPECT_FALSE(store.Buffs().Contains("buff_broken"));
    EXPECT_FALSE(store.Buffs().Contains("buff_foreign"));
    EXPECT_FALSE(store.Option().Contains("opt_empty"));
    EXPECT_FALSE(store.ActionContainers().Contains("skill_none"));
    Strings skipped;
    for (const auto& record : store.SkippedDataSetRecords()) skipped.push_back(record.Container + "/" + record.Id);
    // Skipped records come grouped by container in the store's own order, not in the order added:
    // the option was added before the skill but is listed after it.
    EXPECT_EQ(skipped, (Strings{"BuffDataInfo/buff_broken", "BuffDataInfo/buff_foreign", "ActionContainerDataInfo/skill_none",
                                "OptionDataInfo/opt_empty"}));
    // Only the start is compared, since the reader's own message follows it.
    EXPECT_EQ(store.SkippedDataSetRecords().front().Reason.rfind("the JSON text does not read", 0), 0u);
    EXPECT_EQ(store.SkippedDataSetRecords().back().Reason, "the JSON text is empty");
}

// A later record with the same id replaces the earlier one whole, for plain records and for those
// with a JSON object alike. Hidden characters are left out, so three character records leave one
// in the store.
TEST_F(StoreRecordsTest, EveryKindIsIndexedByIdTheLaterRecordWinning) {
    Add("CharacterInfo", {{"Id", "chara_a"}, {"Damage", 1}});
    Add("CharacterInfo", {{"Id", "chara_hidden"}, {"NonPublic", true}});
    Add("CharacterInfo", {{"Id", "chara_a"}, {"Damage", 2}});
    Add("MapInfo", {{"Id", "map_a"}, {"BGMKey", "first"}});
    Add("MapInfo", {{"Id", "map_a"}, {"BGMKey", "second"}});
    AddBuff("buff_a", "first");
    AddBuff("buff_a", "second");
    const StaticInfo& store = Load();
    EXPECT_EQ(BattleRecords::Character("chara_a")->Damage, 2.0f);
    EXPECT_EQ(BattleRecords::Character("chara_hidden"), nullptr);
    EXPECT_EQ(store.Characters().Size(), 1u);
    EXPECT_EQ(BattleRecords::Map("map_a")->BGMKey, "second");
    EXPECT_EQ(BattleRecords::Buff("buff_a")->BuffInfo->EffectId, "second");
    // An empty id is an ordinary miss and gives null.
    EXPECT_EQ(BattleRecords::Buff(""), nullptr);
}

// The pattern with three positions and count 2 makes 6 monsters, the one with a single position
// and count 5 makes 5, and the missing pattern adds none: 11 in all. The endless part adds neither
// to this total nor to the 3 big waves, but its monsters do appear in the monster list.
TEST_F(StoreRecordsTest, WaveCountsAndMonsters) {
    Add("WavePatternInfo", {{"Id", "pat_3x2"}, {"SpawnPosTypes", {0, 1, 2}}, {"Count", 2}});
    Add("WavePatternInfo", {{"Id", "pat_1x5"}, {"SpawnPosTypes", {3}}, {"Count", 5}});
    for (const char* monster : {"mon_a", "mon_b", "mon_c"}) Add("MonsterInfo", {{"Id", monster}});
    Add("WaveInfo", {{"Id", "wave"},
                     {"MonsterWaveInfos",
                      {{{"BigWaveInfos",
                         {{{"MonsterId", "mon_b"}, {"WavePatternId", "pat_3x2"}}, {{"MonsterId", "mon_a"}, {"WavePatternId", "pat_1x5"}}}}},
                       {{"BigWaveInfos", {{{"MonsterId", "mon_missing"}, {"WavePatternId", "pat_missing"}}}}}}},
                     {"InfinityInfo",
                      {{"BigWaveInfoLists",
                        {{{"BigWaveInfos", {{{"MonsterId", "mon_c"}, {"WavePatternId", "pat_1x5"}}, {{"MonsterId", "mon_b"}}}}}}}}}});
    Add("WaveInfo", {{"Id", "empty"}});
    Load();
    const WaveData& wave = *BattleRecords::Wave("wave");
    EXPECT_EQ(wave.WaveMonsterCount(), 11);
    EXPECT_EQ(wave.GetBigWaveCount(), 3);
    // The list keeps the order of first appearance, leaves out mon_missing, which has no record,
    // and does not repeat mon_b for the endless part.
    EXPECT_EQ(wave.GetAllMonsters(), (Strings{"mon_b", "mon_a", "mon_c"}));
    EXPECT_EQ(wave.MonsterWaveInfos[0].BigWaveInfos[1].WavePatternData()->Count, 5);
    // Counting passes over a missing pattern, but asking for it directly throws, so callers have
    // to handle both outcomes.
    EXPECT_THROW(wave.MonsterWaveInfos[1].BigWaveInfos[0].WavePatternData(), std::out_of_range);
    const WaveData& empty = *BattleRecords::Wave("empty");
    EXPECT_EQ(empty.GetBigWaveCount(), 0);
    EXPECT_EQ(empty.WaveMonsterCount(), 0);
    EXPECT_TRUE(empty.GetAllMonsters().empty());
}

// Skill_1 reads RankSkills and Skill_2 reads RankUltSkills, at the index the rank has reached for
// that type. Rank 4 has taken the skill steps at 1 and 4, so index 2 gives skill_3. Rank 3 has
// taken one ultimate step, so index 1 gives ult_2.
TEST_F(StoreRecordsTest, CharacterSkillContainersByRank) {
    for (const char* skill : {"skill_1", "skill_2", "skill_3", "ult_1", "ult_2"}) {
        NormalActionContainerInfo container;
        container.Id = skill;
        AddObject<ActionContainerInfo>("ActionContainerDataInfo", skill, "ActionContainerJson", container);
    }
    Add("CharacterInfo", {{"Id", "chara_a"},
                          {"RankSkills", {{{"Rank_ActionId", "skill_1"}}, {{"Rank_ActionId", "skill_2"}}, {{"Rank_ActionId", "skill_3"}}}},
                          {"RankUltSkills", {{{"Rank_ActionId", "ult_1"}}, {{"Rank_ActionId", "ult_2"}}, {{"Rank_ActionId", "missing"}}}}});
    Load();
    const CharacterData& hero = *BattleRecords::Character("chara_a");
    struct Case {
        int32_t rank;
        ActionType slot;
        const char* skill;
    };
    const std::vector<Case> cases = {{0, ActionType::Skill_1, "skill_1"}, {1, ActionType::Skill_1, "skill_2"},
                                     {4, ActionType::Skill_1, "skill_3"}, {0, ActionType::Skill_2, "ult_1"},
                                     {3, ActionType::Skill_2, "ult_2"},   {6, ActionType::Skill_2, nullptr}};
    for (const auto& c : cases) {
        const ActionContainerData* found = hero.GetActionContainerData(c.rank, c.slot);
        // At rank 6 the ultimate list has a third entry, but it names a container that does not
        // exist, so the result is null and not the previous ultimate.
        if (c.skill == nullptr) {
            EXPECT_EQ(found, nullptr) << "rank " << c.rank;
        } else {
            // The pointer is read on the next line, so a null has to end the test here.
            ASSERT_NE(found, nullptr) << "rank " << c.rank;
            EXPECT_EQ(found->Id, c.skill);
        }
    }
}

TEST_F(StoreRecordsTest, SkillContainerSlotsWithoutRecords) {
    Load();
    // This character is made by hand; its skill lists start out empty.
    CharacterData hero;
    // The two slots treat an empty list differently: a missing ultimate gives null, while a
    // missing skill entry, tested below, throws.
    EXPECT_EQ(hero.GetActionContainerData(3, ActionType::Skill_2), nullptr) << "an empty ultimate list";
    EXPECT_EQ(hero.GetActionContainerData(0, ActionType::Attack), nullptr);
    EXPECT_THROW(hero.GetActionContainerData(0, ActionType::Skill_1), std::out_of_range) << "every rank needs a skill entry";
    hero.RankSkills.resize(1);
    // The one entry is within range now, but its id is empty, so the lookup finds nothing and no
    // exception is thrown.
    EXPECT_EQ(hero.GetActionContainerData(0, ActionType::Skill_1), nullptr) << "an empty id finds nothing";
}

// Copying a record does not share its object: the copy builds a new one that takes its Id from the
// record being copied. That is why the id is changed on the first copy and the result is read from
// a second one.
TEST_F(StoreRecordsTest, ACopiedRecordBuildsAnObjectOfItsOwn) {
    AddBuff("buff_a", "fx");
    Load();
    const BuffData& source = *BattleRecords::Buff("buff_a");
    BuffData copy(source);
    copy.Id = "buff_copy";
    const BuffData named(copy);
    ASSERT_NE(named.BuffInfo, nullptr);
    EXPECT_NE(named.BuffInfo.get(), source.BuffInfo.get());
    EXPECT_EQ(named.BuffInfo->Id, "buff_copy");
    // The JSON text is copied as it stands, so it still matches the source although the object now
    // has another Id. The text catches up only when OnBeforeSerialize runs.
    EXPECT_EQ(named.BuffJson, source.BuffJson);
    EXPECT_EQ(BuffData().BuffInfo, nullptr);
    const BuffData empty{BuffData()};
    EXPECT_EQ(empty.BuffInfo, nullptr) << "no object stays none";

    // Before a record is written its text is made from its object; no object gives an empty text.
    BuffData written(named);
    // The text is made again from the object, which brings the new Id into it.
    written.OnBeforeSerialize();
    EXPECT_NE(written.BuffJson.find("\"Id\":\"buff_copy\""), std::string::npos);
    BuffData bare;
    // Old text without an object is cleared, so a record cannot be written with content it no
    // longer has.
    bare.BuffJson = "stale";
    bare.OnBeforeSerialize();
    EXPECT_EQ(bare.BuffJson, "");
}

}  // namespace
