#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/actions/abstract_active_action.h"
#include "battle/core/bootstrap/bootstrap.h"
#include "battle/core/components/action_component.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/presentation/animation_controller.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/support/battle_records_fixture.h"
#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"
#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/actions/action_kinds.h"
#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/maps/map_data.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"

// An animator driver that takes down every action state it is shown.
class RecordingAnimationController : public AnimationController {
public:
    void Init() override {}
    void SetStun(bool) override {}
    void SetActionState(const QARVO::Play::Action::IActiveAction& action) override { states.push_back(action.State()); }
    std::vector<ActionStateType> states;
};

// Takes down the automatic skill requests: (character id, slot).
class AutoSkillLog : public QARVO::EventDisp::EventSubscriber {
public:
    AutoSkillLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~AutoSkillLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        static const QARVO::EventDisp::EventHandlerList handlers = [] {
            QARVO::EventDisp::EventHandlerList list;
            list.On(QARVO::EventDisp::EventDpType::UseAutoSkill,
                    [](AutoSkillLog& self, std::shared_ptr<QARVO::EventDisp::UseAutoSkillParam> param) {
                        self.requests.emplace_back(param->CharacterId, param->ActionType);
                    });
            return list;
        }();
        return handlers;
    }

    std::vector<std::pair<std::string, ActionType>> requests;
};

// A battle world on the ten-tile loop whose characters carry skill containers of the test's own
// records (added before Load), with the circle area "area_c" to place.
class ActionWorldTest : public BattleRecordsTest {
protected:
    static constexpr float kStep = 0.02f;

    // A character record whose Skill_1 (and Skill_2 when given) at rank 0 is the container of that id.
    void AddCharacter(const std::string& id, const std::string& skill, const std::string& ultimate = "") {
        nlohmann::ordered_json row{{"Id", id}, {"MoveInfo", {{"MoveSpeed", 1}, {"EndRaceCount", 5}}},
                                   {"RankSkills", {{{"Rank_ActionId", skill}}}}};
        if (!ultimate.empty()) row["RankUltSkills"] = {{{"Rank_ActionId", ultimate}}};
        Add("CharacterInfo", row);
    }
    void AddContainer(const std::string& id, ActionContainerInfo& container) {
        container.Id = id;
        AddObject<ActionContainerInfo>("ActionContainerDataInfo", id, "ActionContainerJson", container);
    }
    // A container of one kind holding the actions, with the cool time.
    template <class TContainer>
    void AddActions(const std::string& id, std::vector<std::shared_ptr<ActionInfo>> actions, float coolTime = 0) {
        TContainer container;
        container.CoolTime = coolTime;
        container.ActionInfos = std::move(actions);
        AddContainer(id, container);
    }
    void AddArea() {
        AreaInfo area;
        area.Id = "area_c";
        area.LifeTime = 5;
        area.ShapeType = ColliderShapeType::Circle;
        area.ColliderRadius = 1;
        AddObject<AreaInfo>("AreaDataInfo", "area_c", "AreaJson", area);
    }

    // Loads the records and builds the world.
    void Build() {
        Load();
        world = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
        cache = &world->GetSystem<QARVO::Play::GSystem::ManagerCacheSystem>();
        map = MapFixtures::Looping();
        cache->MapSystem()->SetData(&map);
    }

    // Joins a character of the record on tile 0, as a spawn does; its animator driver records.
    CharacterEntity& Join(const std::string& id) {
        auto& character = static_cast<CharacterEntity&>(*cache->ActorSystem()->GetUsableEntity(ActorType::Character, MonsterType::Basic));
        const int32_t serial = cache->SerialSystem()->Issue();
        character.Set({serial, id, 0, 1});
        platform::SceneObject& object = platform::SceneObject::Create(id);
        object.GetTransform().SetPosition(cache->MapSystem()->GetPos(0));
        object.AddComponent<platform::Rigidbody2D>();
        platform::SceneObject& model = object.CreateChild("model");
        auto& collider = object.CreateChild("body").AddComponent<platform::Collider2D>();
        collider.SetCircle(0.3f);
        auto& controller = object.AddComponent<TestWalkerController<CharacterController>>();
        controller.model = &model.GetTransform();
        controller.body = &collider;
        animation = &object.AddComponent<RecordingAnimationController>();
        character.SetRuntixObject(&object);
        cache->ActorSystem()->Add(serial, character);
        return character;
    }

    ActionComponent& Actions(const ActorEntity& actor) const { return *cache->ActionSystem()->GetComponent(actor.Serial()); }
    SkillComponent& Skills(const ActorEntity& actor) const { return *cache->SkillSystem()->GetComponent(actor.Serial()); }
    size_t AreaCount() const { return cache->AreaSystem()->Areas().Size(); }

    // One frame (skills charge) and one fixed step (actions and automatic play run).
    void Step(float dt = kStep) {
        world->Update(dt);
        world->FixedUpdate(dt, 1);
    }

    MapData map;
    std::unique_ptr<QARVO::Play::GSystem::ManualSystemGroup> world;
    QARVO::Play::GSystem::ManagerCacheSystem* cache = nullptr;
    RecordingAnimationController* animation = nullptr;
};

// An area-timing action record with the phase times and the timings of its placements, placed at the
// owner.
inline std::shared_ptr<CreateAreaTimingActionInfo> TimingAction(float start, float active, float finish, std::vector<float> timings = {}) {
    auto info = std::make_shared<CreateAreaTimingActionInfo>();
    info->ActionStartTime = start;
    info->ActionActiveTime = active;
    info->ActionFinishTime = finish;
    info->Departure = DepartureType::Owner;
    info->AreaTemplate->AreaId = "area_c";
    for (float timing : timings) {
        ActionProperty::AreaTimingAttribute attribute;
        attribute.Timing = timing;
        info->AreaTimingAttributes.push_back(attribute);
    }
    return info;
}
