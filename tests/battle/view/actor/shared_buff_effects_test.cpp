/*
 * Checks that buffs with the same effect id share one shown effect per actor, kept by a count of
 * the buffs that use it. Three buff records point at a single effect record; Buff creates buffs by
 * id, and Attach and Detach pass them to the manager's handlers as events. The tests read the
 * count through SharedBuffEffect and the shown effects through EffectsOf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/abilities/buffs/abstract_buff.h"
#include "battle/support/combat_fixture.h"
#include "battle/view/manager/effect_controller_manager.h"
#include "battle/view/presentation/effect_battle_presentation.h"
#include "data/battle_records/tuning/game_logic_info.h"

namespace {

using QARVO::Play::Manager::EffectControllerManager;

// Buffs of one effect id on actors shown by the window's presentation.
class SharedBuffEffectsTest : public CombatWorldTest {
protected:
    void AddRecords() override {
        Add("EffectInfo", {{"Id", "BF_Glow"}, {"Comment", ""}, {"FXKey", {{"Visual", "fx_glow"}, {"Audio", ""}}}});
        for (const char* id : {"glow_a", "glow_b", "glow_c"}) {
            // The buff's data is a JSON text inside the record. The id is spliced in between two
            // raw strings, so the three buffs differ in id alone and name the same effect.
            Add("BuffDataInfo", {{"Id", id},
                                 {"Comment", ""},
                                 {"BuffJson", std::string(R"({"$type":"StatusBuffInfo, Qarvo.Game","Id":")") + id +
                                                  R"(","Duration":3.0,"EffectId":"BF_Glow"})"}});
        }
    }
    void SetUp() override {
        CombatWorldTest::SetUp();
        presentation.PrepareEffects();
        effects = EffectControllerManager::Instance();
        ASSERT_NE(effects, nullptr);
    }
    QARVO::Play::Entities::AbstractBuff& Buff(const char* id) {
        // Each buff is allocated on its own, so the references returned here stay valid when the
        // vector grows and moves its pointers. The fixture owns the buffs until the test ends.
        buffs.push_back(std::make_unique<QARVO::Play::Entities::AbstractBuff>());
        buffs.back()->BuffId = id;
        return *buffs.back();
    }
    void Attach(ActorEntity& owner, QARVO::Play::Entities::AbstractBuff& buff) {
        auto param = std::make_shared<QARVO::EventDisp::AttachBuffParam>();
        param->Owner = &owner;
        param->Buff = &buff;
        effects->AttachBuff(param);
    }
    void Detach(ActorEntity& owner, QARVO::Play::Entities::AbstractBuff& buff) {
        auto param = std::make_shared<QARVO::EventDisp::DetachBuffParam>();
        param->Owner = &owner;
        param->Buff = &buff;
        effects->DetachBuff(param);
    }

    QARVO::Play::View::EffectBattlePresentation presentation;
    EffectControllerManager* effects = nullptr;
    std::vector<std::unique_ptr<QARVO::Play::Entities::AbstractBuff>> buffs;
};

TEST_F(SharedBuffEffectsTest, ThreeBuffsOfOneEffectShareItUntilTheLastIsDetached) {
    MonsterEntity* grunt = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    ASSERT_NE(grunt, nullptr);
    auto& a = Buff("glow_a");
    auto& b = Buff("glow_b");
    auto& c = Buff("glow_c");
    Attach(*grunt, a);
    Attach(*grunt, b);
    Attach(*grunt, c);
    ASSERT_NE(effects->SharedBuffEffect(grunt->Serial(), "BF_Glow"), nullptr);
    // The entry's first member is the number of buffs sharing the effect: three attached, yet one
    // effect in the actor's list.
    EXPECT_EQ(effects->SharedBuffEffect(grunt->Serial(), "BF_Glow")->first, 3);
    EXPECT_EQ(effects->EffectsOf(grunt).size(), 1u);
    // The buff that brought the effect in leaves first, which shows that the effect belongs to the
    // count and not to that buff. The count goes from 3 to 1 and the effect stays.
    Detach(*grunt, a);
    Detach(*grunt, b);
    ASSERT_NE(effects->SharedBuffEffect(grunt->Serial(), "BF_Glow"), nullptr);
    EXPECT_EQ(effects->SharedBuffEffect(grunt->Serial(), "BF_Glow")->first, 1);
    Detach(*grunt, c);
    // At zero the entry itself is gone, so the lookup gives null rather than a count of 0. The
    // entry is looked up afresh after each change instead of keeping an earlier pointer.
    EXPECT_EQ(effects->SharedBuffEffect(grunt->Serial(), "BF_Glow"), nullptr);
    EXPECT_TRUE(effects->EffectsOf(grunt).empty());
}

TEST_F(SharedBuffEffectsTest, TheSameBuffEffectOnTwoActorsShowsTwoEffects) {
    MonsterEntity* first = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    MonsterEntity* second = SpawnMonster("grunt", SpawnPosType::ThreeQuarter, false);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    Attach(*first, Buff("glow_a"));
    // The second call to Buff makes a separate object with the same id. Sharing is kept per actor
    // as well as per effect id, so neither actor takes over the other's effect.
    Attach(*second, Buff("glow_a"));
    EXPECT_EQ(effects->EffectsOf(first).size(), 1u);
    EXPECT_EQ(effects->EffectsOf(second).size(), 1u);
}

}  // namespace
