/*
 * Builds a small stage and party from in-memory records, runs the effect preloader over them and
 * compares the effect ids it asks for, in order. The loading callback is replaced by one that
 * notes the id and returns a finished task, so a whole walk completes within the call and no
 * frames are needed. Cut-in effects take another path: they go out as events, which a listener on
 * the bus collects. The loading system passed to the walk tells whether it reached its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/systems/loading_system.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/view/manager/effect_preload_manager.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/buffs/buff_info.h"
#include "data/battle_records/events/event_action_info.h"
#include "data/battle_records/events/event_info.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/resources/ui_sound_info.h"
#include "data/static_data/map_detail_info.h"
#include "platform/core/log.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include <algorithm>

namespace {

using Strings = std::vector<std::string>;
using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::Play::Manager::EffectPreloadManager;

// Hears the cut-in requests of the preloader.
class CutSceneListener : public QARVO::EventDisp::EventSubscriber {
public:
    // The bus is shared by the whole process, so the listener signs off when destroyed; otherwise
    // the bus would go on calling an object that is gone.
    CutSceneListener() { EventDispatcher::Instance().Register(*this); }
    ~CutSceneListener() override { EventDispatcher::Instance().Unregister(*this); }
    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        // The list is static and shared by all listeners, so the handler is given its listener as
        // self rather than capturing one.
        static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
            EventDpType::LoadCutScene, [](CutSceneListener& self, std::shared_ptr<QARVO::EventDisp::LoadCutSceneParam> param) {
                self.heard.push_back(param->CharacterId + ":" + param->EffectId);
            });
        return handlers;
    }
    Strings heard;
};

// The nested braces give an object whose Elements is an array of one object with the EffectId.
nlohmann::ordered_json Sequence(const std::string& effect) { return {{"Elements", {{{"EffectId", effect}}}}}; }

// A stage with one monster, a party of one hero with a skill, an ultimate and rank events, and an
// effect record for every effect id they name.
class EffectPreloadTest : public BattleRecordsTest {
protected:
    void SetUp() override {
        BattleRecordsTest::SetUp();
        for (const char* id : {"E_UI", "E_Heal", "E_MonAttack", "E_MonEvent", "E_Suicide", "E_SuicideSound", "E_BossSuicide",
                               "CH_CM_BF1_EF", "CH_CM_FEVER_EF", "E_BuffDmg", "E_ChAttack", "E_RankEvent", "E_Skill", "E_Ult",
                               "Hero_CS_EF"}) {
            // An id without such a record is skipped by the preloader, so every effect the tests
            // expect to see needs one.
            Add("EffectInfo", {{"Id", id}, {"FXKey", {{"Visual", std::string("fx_") + id}, {"Audio", ""}}}});
        }
        Add("MonsterInfo", {{"Id", "mon_a"}, {"ActorEffectInfo", {{"Attack", Sequence("E_MonAttack")}}}, {"EventIds", {"evt_mon"}}});
        Add("WaveInfo", {{"Id", "wave_a"}, {"MonsterWaveInfos", {{{"BigWaveInfos", {{{"MonsterId", "mon_a"}}}}}}}});
        AddEvent("evt_mon", "E_MonEvent");
        AddEvent("evt_rank", "E_RankEvent");
        // Two events with the same effect, both listed for each rank, let the tests see that the
        // effect is preloaded once.
        AddEvent("evt_rank_twin", "E_RankEvent");
        StatusBuffInfo booster;
        booster.Id = "CH_CM_BF1";
        booster.EffectId = "E_BuffDmg";
        AddObject<BuffInfo>("BuffDataInfo", "CH_CM_BF1", "BuffJson", booster);
        AddSkill("skill_hero", "E_Skill", "Hero_CS_EF");
        // The ultimate has no cut-in, so a full walk announces just the skill's.
        AddSkill("ult_hero", "E_Ult", "");
        nlohmann::ordered_json skills = nlohmann::ordered_json::array();
        nlohmann::ordered_json ults = nlohmann::ordered_json::array();
        nlohmann::ordered_json events = nlohmann::ordered_json::array();
        // The three lists hold eight ranks. Rank 1 falls within them, and the rank of 200 used
        // below lies beyond their end.
        for (int i = 0; i < 8; ++i) {
            skills.push_back({{"Rank_ActionId", "skill_hero"}});
            ults.push_back({{"Rank_ActionId", "ult_hero"}});
            events.push_back({{"EventIds", {"evt_rank", "evt_rank_twin"}}});
        }
        Add("CharacterInfo", {{"Id", "hero"}, {"ActorEffectInfo", {{"Attack", Sequence("E_ChAttack")}}}, {"RankSkills", skills},
                              {"RankUltSkills", ults}, {"RankEvents", events}});
        // The records above go in before loading; what follows is written straight into the loaded
        // store.
        StaticInfo& store = Load();
        if (!store.MapDetailInfo) store.RegisterTables();
        auto detail = std::make_unique<QARVO::StaticData::MapDetailInfo>();
        detail->Id = "Stage_1";
        detail->WaveId = "wave_a";
        store.MapDetailInfo->Add("Stage_1", std::move(detail));
        store.UISoundInfo->SoundList.Set("GamePlay", {"E_UI"});
        store.GameLogicInfo->BaseHealEffectId = "E_Heal";
        store.GameLogicInfo->BaseSuicideEffectId = "E_Suicide";
        store.GameLogicInfo->BaseSuicideSoundEffectId = "E_SuicideSound";
        store.GameLogicInfo->BossSuicideEffectId = "E_BossSuicide";
        // The selected map and the party are static state that outlives a test, so they are set
        // afresh here and cleared in TearDown.
        MyInfo::SelectedMapId() = "Stage_1";
        MyInfo::EquippedCharacters().Clear();
        Equip("hero", 1);
        preloader = &platform::SceneObject::Create("preloader").AddComponent<EffectPreloadManager>();
        // The callback writes into this fixture, so the preloader must not run once the fixture is
        // gone.
        preloader->SetEffectPreloader([this](const EffectData& effect) {
            preloaded.push_back(effect.Id.value_or(""));
            return platform::Task<void>::CompletedTask();
        });
    }
    void TearDown() override {
        MyInfo::SelectedMapId().clear();
        MyInfo::EquippedCharacters().Clear();
    }

    // Adds an event whose action has nothing but its effect filled in.
    void AddEvent(const std::string& id, const std::string& effect) {
        auto action = std::make_shared<NullEventActionInfo>();
        action->EffectId = effect;
        EventInfo event;
        event.Id = id;
        event.EventActionInfo = action;
        AddObject<EventInfo>("EventsDataInfo", id, "EventJson", event);
    }
    void AddSkill(const std::string& id, const std::string& effect, const std::string& cutScene) {
        auto action = std::make_shared<CreateAreaTimingActionInfo>();
        action->StartingEffectId = effect;
        action->CutSceneEffectId = cutScene;
        NormalActionContainerInfo container;
        container.ActionInfo = action;
        AddObject<ActionContainerInfo>("ActionContainerDataInfo", id, "ActionContainerJson", container);
    }
    static void Equip(const std::string& id, uint8_t rank) {
        auto character = std::make_shared<QARVO::Model::DB::Character>(id);
        character->Rank = rank;
        // The next free slot is the present size of the party, counted from 0. The slot is the
        // key, so one hero can be equipped twice.
        MyInfo::EquippedCharacters().Set(static_cast<uint8_t>(MyInfo::EquippedCharacters().Size()), character);
    }

    // Runs the walk to its end; true when the loading was ended.
    bool Preload() {
        // The walk gets a pointer to this local, which works because the walk is finished before
        // the function returns.
        QARVO::Play::GSystem::LoadingSystem loading;
        auto walk = preloader->PreloadStage(&loading);
        EXPECT_TRUE(walk.IsCompleted());
        return loading.IsLoadingEnded();
    }

    EffectPreloadManager* preloader = nullptr;
    Strings preloaded;
    CutSceneListener cutScenes;
};

TEST_F(EffectPreloadTest, TheWalkFollowsTheStepsInOrderAndThenEndsTheLoading) {
    EXPECT_TRUE(Preload());
    // The order is the rule under test: interface, heal, monster, suicide effects, boosters, then
    // the hero's attack, rank events, skill and ultimate.
    const Strings expected{"E_UI",           "E_Heal",        "E_MonAttack",  "E_MonEvent",     "E_Suicide",
                           "E_SuicideSound", "E_BossSuicide", "CH_CM_BF1_EF", "CH_CM_FEVER_EF", "E_BuffDmg",
                           "E_ChAttack",     "E_RankEvent",   "E_Skill",      "E_Ult"};
    EXPECT_EQ(preloaded, expected) << "an effect of two events of one list is preloaded once";
    EXPECT_EQ(cutScenes.heard, Strings{"hero:Hero_CS_EF"}) << "the cut-in is announced, not preloaded";
}

TEST_F(EffectPreloadTest, TheMonsterStepDependsOnTheSelectedStage) {
    struct Case {
        const char* name;
        const char* mapId;
        Strings monsterStep;
    };
    // In neither case is a wave found, so the monster's own attack and event effects are absent
    // from both.
    const std::vector<Case> cases{
        {"no stage: nothing, not even the suicide effects", "", {}},
        {"a stage without a record: the suicide effects only", "Stage_none", {"E_Suicide", "E_SuicideSound", "E_BossSuicide"}},
    };
    MyInfo::EquippedCharacters().Clear();
    for (const auto& c : cases) {
        MyInfo::SelectedMapId() = c.mapId;
        // The noted ids pile up over walks, so each case starts from an empty list.
        preloaded.clear();
        EXPECT_TRUE(Preload()) << c.name;
        Strings expected{"E_UI", "E_Heal"};
        expected.insert(expected.end(), c.monsterStep.begin(), c.monsterStep.end());
        for (const char* booster : {"CH_CM_BF1_EF", "CH_CM_FEVER_EF", "E_BuffDmg"}) expected.push_back(booster);
        EXPECT_EQ(preloaded, expected) << c.name << "; an empty party goes from the boosters to the end";
    }
}

TEST_F(EffectPreloadTest, IncompleteDesignDataIsLoggedAndSkippedAndTheLoadingStillEnds) {
    MyInfo::EquippedCharacters().Clear();
    // One hero without a record, one whose rank has no entry in the lists, and one that is
    // complete. The complete one comes last, so the walk must get past both others to reach its
    // skill.
    Equip("nobody", 1);
    Equip("hero", 200);
    Equip("hero", 1);
    platform::ScopedLogCapture log;
    EXPECT_TRUE(Preload());
    EXPECT_EQ(std::count(preloaded.begin(), preloaded.end(), "E_Skill"), 1) << "only the hero of a known rank has its skill";
    // Two heroes with the same attack effect also show that repeats are not removed across the
    // party.
    EXPECT_EQ(std::count(preloaded.begin(), preloaded.end(), "E_ChAttack"), 2) << "the hero beyond the ranks keeps its other steps";
    EXPECT_TRUE(log.Contains("nobody"));
    EXPECT_TRUE(log.Contains("skills"));
}

TEST_F(EffectPreloadTest, PreloadingSkipsIdsWithoutARecordAndCutIns) {
    // The first two ids have no record. Hero_CS_EF does have one and is left out as a cut-in.
    // E_Skill comes through twice: this call drops no repeats.
    auto walk = preloader->PreloadEffect({"", "E_none", "Hero_CS_EF", "E_Skill", "E_Skill"});
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_EQ(preloaded, (Strings{"E_Skill", "E_Skill"}));
}

TEST_F(EffectPreloadTest, PreloadStageEffectStartsTheWalkAndEndsTheLoadingSystemItNames) {
    QARVO::Play::GSystem::LoadingSystem loading;
    auto param = std::make_shared<QARVO::EventDisp::PreloadStageEffectParam>();
    param->LoadingSystem = &loading;
    // The walk starts and finishes inside the dispatch, so its results can be read on the next
    // line. The message holds a plain pointer to the loading system, which has to outlive the
    // walk.
    EventDispatcher::Instance().SendMessage(EventDpType::PreloadStageEffect, param);
    EXPECT_TRUE(loading.IsLoadingEnded());
    EXPECT_FALSE(preloaded.empty());
}

}  // namespace
