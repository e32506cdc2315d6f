/*
 * Tests the skill and ultimate buttons from several sides: when they may be used, what a use sets
 * off, and how their cool time is written. A use can come from a tap found by node path, from a
 * direct call or from an automatic request sent through the dispatcher. Its effects are read from
 * the button, the battle actions, a log of cut-in messages and the engine clock. Most tests run a
 * frame after building the party, before they touch a button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/abilities/actions/iaction.h"
#include "battle/view/hud/skill_element.h"
#include "data/battle_records/actors/character_data.h"
#include "hud_fixture.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/ui_node.h"

namespace {

using QARVO::Play::Action::IAction;
using QARVO::Play::View::GamePlayCharacter::SkillElement;
using State = ActionStateType;

class SkillButtonsTest : public HudTest {
protected:
    // A log of the ultimate cut-ins asked for: the character of each.
    class CutInLog : public QARVO::EventDisp::EventSubscriber {
    public:
        // Registration lasts exactly as long as the log object, so the dispatcher keeps no
        // reference to a log that has gone out of scope at the end of a test.
        CutInLog() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
        ~CutInLog() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }
        const QARVO::EventDisp::EventHandlerList& Handlers() const override {
            // One list serves every log: the handler is given the receiving log as self and
            // captures nothing, so the list can be static. A character without an id is logged as
            // an empty string.
            static const QARVO::EventDisp::EventHandlerList handlers = QARVO::EventDisp::EventHandlerList().On(
                QARVO::EventDisp::EventDpType::ShowCutScene,
                [](CutInLog& self, std::shared_ptr<QARVO::EventDisp::ShowCutSceneParam> param) { self.shown.push_back(param->CharacterInfo->Id.value_or("")); });
            return handlers;
        }
        std::vector<std::string> shown;
    };

    // This is the scale of the loop's clock, which the ultimate's dip changes; the tests set the
    // speed of play separately, through PlayTimeInfo.
    static float EngineTimeScale() { return platform::GameLoop::Current().GetClock().TimeScale(); }
};

TEST_F(SkillButtonsTest, ASkillIsUsableOnlyWhenReadyUnlockedIdleAliveAndTheCutInGateIsOpen) {
    BuildParty({"hero", "rookie"}, "rookie");
    Frame();
    struct Case {
        const char* name;
        const char* character;
        bool ultimate;
        bool ready, usingSkill, gateOpen, dead;
        bool usable;
    };
    // The first two rows are usable. Each later row breaks one condition, so a wrong result points
    // to the check that failed.
    const std::vector<Case> cases{
        {"charged", "hero", false, true, false, true, false, true},
        {"charged ultimate", "hero", true, true, false, true, false, true},
        {"still charging", "hero", false, false, false, true, false, false},
        {"another skill runs", "hero", false, true, true, true, false, false},
        {"cut-in gate closed", "hero", true, true, false, false, false, false},
        {"owner dead", "hero", false, true, false, true, true, false},
        {"rank has no ultimate", "rookie", true, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        CharacterEntity* owner = cache->ActorSystem()->GetPlayerCharacter(c.character);
        ASSERT_NE(owner, nullptr);
        SkillElement& button = c.ultimate ? *panel->UltSkill(c.character) : *panel->Skill(c.character);
        // The order of the setters does not matter here, but all of them must come before
        // CanUseSkill is asked.
        button.SetGray(c.dead);
        button.SetReady(c.ready);
        Skills(*owner).SetUsingSkill(c.usingSkill);
        CutScenePanel::IsReady = c.gateOpen;
        EXPECT_EQ(button.CanUseSkill(), c.usable) << c.name;
        // Greyness and the skill in use are undone for the next row; readiness and the gate need
        // no undoing, as each pass sets them afresh.
        button.SetGray(false);
        Skills(*owner).SetUsingSkill(false);
    }
    EXPECT_TRUE(panel->UltSkill("rookie")->IsLocked());
    EXPECT_NE(panel->UltSkill("rookie")->ActionInfo(), nullptr) << "the rank-3 ultimate is shown instead";
}

TEST_F(SkillButtonsTest, ATapStopsTheRunningActionThenForceStartsTheSkillAndAnUltimateShowsItsCutIn) {
    // Created before the party, so that no cut-in message of this test can be missed.
    CutInLog cutIns;
    BuildParty({"hero"});
    Frame();
    IAction& skill = *Actions(*party[0]).GetActionContainerAction(ActionType::Skill_1);
    IAction& ultimate = *Actions(*party[0]).GetActionContainerAction(ActionType::Skill_2);
    skill.Start(true);
    Step();
    // The running action stands in for an attack, which is not a skill in use.
    Skills(*party[0]).SetUsingSkill(false);
    // Drops the states recorded while the first skill started, so the list compared below holds
    // just what the tap causes: Suspend from the running skill, then Ready from the ultimate.
    animation->states.clear();
    ASSERT_TRUE(panel->UltSkill("hero")->IsReady());

    ASSERT_TRUE(driver->ClickNode("MainCanvas/UIPlayMainPanel/Ultimates/SkillElement_hero/Button"));
    EXPECT_EQ(animation->states, (std::vector<State>{State::Suspend, State::Ready})) << "the running skill stops before the ultimate starts";
    EXPECT_EQ(ultimate.State(), State::Ready);
    EXPECT_FALSE(panel->UltSkill("hero")->IsReady());
    EXPECT_EQ(cutIns.shown, (std::vector<std::string>{"hero"}));
}

// Each character's card and buttons are made from one template per kind, yet a finger on the second
// character's skill, found by the button's own node path as any widget is, uses that character's skill.
TEST_F(SkillButtonsTest, ATapByPathOnTheSecondCharactersSkillUsesThatSkill) {
    BuildParty({"hero", "rookie"});
    Frame();
    // Both characters are made ready and idle, so either skill could be used and the difference
    // seen afterwards comes from the tap alone.
    for (const char* id : {"hero", "rookie"}) {
        Skills(*cache->ActorSystem()->GetPlayerCharacter(id)).SetUsingSkill(false);
        panel->Skill(id)->SetReady(true);
    }
    // The lambdas return different widget types; the common Component pointer lets one loop
    // compare the node paths of all four kinds.
    const std::vector<std::pair<const char*, std::function<platform::Component*(const std::string&)>>> kinds{
        {"card", [this](const std::string& id) { return panel->Element(id); }},
        {"skill", [this](const std::string& id) { return panel->Skill(id); }},
        {"ultimate", [this](const std::string& id) { return panel->UltSkill(id); }},
        {"stop-move", [this](const std::string& id) { return panel->StopMove(id); }},
    };
    for (const auto& [kind, widget] : kinds) {
        EXPECT_NE(platform::NodePath(widget("hero")->Owner()), platform::NodePath(widget("rookie")->Owner())) << kind;
    }

    // The path is taken from the widget itself. If both characters' buttons had the same path, the
    // tap could land on the first one, which is why the paths are compared beforehand.
    ASSERT_TRUE(driver->ClickNode(platform::NodePath(panel->Skill("rookie")->Owner()) + "/Button"));
    EXPECT_FALSE(panel->Skill("rookie")->IsReady());
    EXPECT_TRUE(panel->Skill("hero")->IsReady());
}

TEST_F(SkillButtonsTest, TheUltimateDipsTheEngineTimeScaleToAThirdAndBackWithinEightTenthsOfASecond) {
    BuildParty({"hero"});
    Frame();
    panel->UltSkill("hero")->UseAction();
    EXPECT_FLOAT_EQ(EngineTimeScale(), 1.0f);
    // 12 frames are 0.2 s, on the way down. The next 35 make 0.78 s, close to the lowest scale of
    // 0.3, and 3 more make 0.83 s, past the end. The dip is thus timed in unscaled frames; slowed
    // by its own scale, it would last longer than 50 of them.
    Frame(12);
    const float middle = EngineTimeScale();
    EXPECT_LT(middle, 1.0f);
    EXPECT_GT(middle, 0.3f);
    Frame(35);
    EXPECT_NEAR(EngineTimeScale(), 0.3f, 0.05f) << "near the end of the 0.8 s";
    Frame(3);
    EXPECT_FLOAT_EQ(EngineTimeScale(), 1.0f) << "back to normal once the dip has run its course";
}

TEST_F(SkillButtonsTest, TheAutomaticRequestUsesTheButtonAndCountsAsAFeverTapWhenMarked) {
    BuildParty({"hero"});
    Frame();
    struct Case {
        ActionType slot;
        bool used;
    };
    // The Attack slot does not belong to this button, so it stays ready and keeps its fever mark.
    // Skill_1 does, and its request clears both.
    for (const Case& c : std::vector<Case>{{ActionType::Attack, false}, {ActionType::Skill_1, true}}) {
        // Both flags are set again on each pass, so the second case does not depend on what the
        // first left behind.
        panel->Skill("hero")->SetReady(true);
        panel->Skill("hero")->SetFeverReadyMode(true);
        auto request = std::make_shared<QARVO::EventDisp::UseAutoSkillParam>();
        request->CharacterId = "hero";
        request->ActionType = c.slot;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::UseAutoSkill, request);
        EXPECT_EQ(!panel->Skill("hero")->IsReady(), c.used) << platform::EnumToString(c.slot);
        EXPECT_EQ(!panel->Skill("hero")->IsFever(), c.used) << "a use clears the fever mark";
    }
}

TEST_F(SkillButtonsTest, ChargesShowWholeSecondsFromOneUpAndOneDecimalBelow) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 1.0 still counts as whole seconds and gives "1". Below that the value is rounded, not cut:
    // 0.26 gives "0.3", while 0.95 as a float lies slightly under 0.95 and gives "0.9". Zero keeps
    // its decimal.
    for (const Case& c : std::vector<Case>{{9.4f, "9"}, {1.0f, "1"}, {0.95f, "0.9"}, {0.26f, "0.3"}, {0.0f, "0.0"}}) {
        EXPECT_EQ(SkillElement::FormatCoolTime(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
