/*
 * Tests the party cards: status icons, hp bars, death and the booster. The tests change a
 * character's components in the battle world, call the card or send a dispatcher message, and then
 * read the result back from the card, the panel or the world. Control runs both ways, since a card
 * shows the state of its character and can also end its life or halt its movement. Time limits are
 * checked in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/components/move_component.h"
#include "battle/core/systems/move_system.h"
#include "battle/view/hud/character_element.h"
#include "battle/view/hud/status_icon_group_view.h"
#include "hud_fixture.h"

namespace {

using QARVO::Lobby::CharacterPanel::StatusElement;
using QARVO::Play::View::GamePlayCharacter::CharacterElement;

class PartyCardsTest : public HudTest {
protected:
    void OfferBooster(const std::string& id) {
        auto top = std::make_shared<QARVO::EventDisp::OnUpdateCharacterTopDamageParam>();
        top->TopDamageCharacterId = id;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::UpdateCharacterTopDamage, top);
    }
    // The result is dereferenced unchecked, so this needs a live cache and a character that has
    // the component, which no longer holds once a test has dropped the world.
    MoveComponent& Move(const CharacterEntity& character) const { return *cache->MoveSystem()->GetComponent(character.Serial()); }
    AliveComponent& Alive(const CharacterEntity& character) const { return *cache->AliveSystem()->GetComponent(character); }
};

TEST_F(PartyCardsTest, StatusIconsCountTheirReasonsAndADeathTakesOneOfEach) {
    BuildParty({"hero"});
    CharacterElement& card = *panel->Element("hero");
    struct Step {
        int32_t icon;
        bool on;
        int32_t count;
        bool shown;
    };
    // Traces one icon through its count: two reasons give 2, the first removal leaves 1 and the
    // icon stays, the second leaves 0 and hides it. A further removal keeps 0, so the count does
    // not go negative. The last step asks for icon 0, for which no element is made.
    const std::vector<Step> steps{{7, true, 1, true},  {7, true, 2, true},   {7, false, 1, true},
                                  {7, false, 0, false}, {7, false, 0, false}, {0, true, 0, false}};
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        card.ActiveStatusIcon(s.icon, s.on, "");
        StatusElement* element = card.StatusIcons()->Find(s.icon);
        if (s.icon == 0) {
            EXPECT_EQ(element, nullptr) << "icon 0 is no icon";
            continue;
        }
        ASSERT_NE(element, nullptr) << i;
        EXPECT_EQ(element->count, s.count) << i;
        EXPECT_EQ(element->Owner().ActiveSelf(), s.shown) << i;
    }

    // Icon 3 gets one reason and icon 4 two. The death takes one from each, leaving 0 and 1, so
    // icon 3 goes while icon 4 remains on the grey card.
    card.ActiveStatusIcon(3, true, "");
    card.ActiveStatusIcon(4, true, "");
    card.ActiveStatusIcon(4, true, "");
    auto dead = std::make_shared<QARVO::EventDisp::OnActorDeadParam>();
    dead->ActorEntity = party[0];
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ActorDead, dead);
    EXPECT_TRUE(card.IsGray());
    EXPECT_FALSE(card.StatusIcons()->Find(3)->Owner().ActiveSelf()) << "held by one reason";
    EXPECT_TRUE(card.StatusIcons()->Find(4)->Owner().ActiveSelf()) << "held by two";
    EXPECT_TRUE(panel->Skill("hero")->IsDead());
    EXPECT_TRUE(panel->UltSkill("hero")->IsDead());
    EXPECT_FALSE(panel->StopMove("hero")->IsStopReady());
}

TEST_F(PartyCardsTest, AHitToZeroEndsTheCharactersLifeFromTheCard) {
    BuildParty({"hero", "mage"});
    Alive(*party[0]).Hp = 400;
    panel->Element("hero")->UpdateHp();
    EXPECT_FLOAT_EQ(panel->Element("hero")->HpFill(), 0.4f);
    EXPECT_FLOAT_EQ(panel->Element("hero")->HpRedFill(), 1.0f) << "the trail follows over 0.3 s";
    // 20 frames are 0.33 s, just past the 0.3 s the red trail needs to get from 1.0 down to 0.4.
    Frame(20);
    EXPECT_FLOAT_EQ(panel->Element("hero")->HpRedFill(), 0.4f);
    EXPECT_FALSE(Alive(*party[0]).IsDead);

    Alive(*party[1]).Hp = 0;
    // No battle step runs in between, so it is this call that marks the character dead on finding
    // its hp at 0.
    panel->Element("mage")->UpdateHp();
    EXPECT_TRUE(Alive(*party[1]).IsDead);
}

TEST_F(PartyCardsTest, TheBoosterHoldsItsCharacterForTwoSecondsOfPlayAtEitherSpeed) {
    struct Case {
        float timeScale;
        int framesBefore;
    };
    BuildParty({"hero", "mage"});
    // Clears any earlier stop, so that a stop seen below comes from the booster.
    for (CharacterEntity* character : party) Move(*character).SetStop(false);
    // At speed 1, 118 frames are 1.97 s of play and 122 are 2.03 s. At speed 2, 58 frames are 1.93
    // s and 62 are 2.07 s. Both pairs enclose the two seconds.
    for (const Case& c : std::vector<Case>{{1.0f, 118}, {2.0f, 58}}) {
        PlayTimeInfo::SetTimeSace(c.timeScale);
        OfferBooster("hero");
        CharacterElement& card = *panel->Element("hero");
        EXPECT_TRUE(card.IsBoosterOn);
        EXPECT_FALSE(panel->Element("mage")->IsBoosterOn);
        EXPECT_EQ(panel->GetBoosterCharacterElement(), &card);
        card.OnClick_UseBooster();
        EXPECT_FALSE(card.IsBoosterOn);
        EXPECT_TRUE(card.BoosterUsed());
        EXPECT_TRUE(Move(*party[0]).Stopped()) << c.timeScale;
        Frame(c.framesBefore);
        EXPECT_TRUE(Move(*party[0]).Stopped()) << c.timeScale;
        Frame(4);
        EXPECT_FALSE(Move(*party[0]).Stopped()) << "released at speed " << c.timeScale;
        EXPECT_FALSE(card.BoosterUsed());
    }
}

TEST_F(PartyCardsTest, ABoosterWhoseBattleEndsBeforeItsBuffsArriveDoesNothing) {
    BuildParty({"hero"});
    OfferBooster("hero");
    panel->Element("hero")->OnClick_UseBooster();
    // The cache instance was set from the world's raw pointer, so it is cleared before the world
    // is destroyed.
    QARVO::Play::GSystem::SystemCache::SetInstance(nullptr);
    world.reset();
    cache = nullptr;
    Frame(0);
    // Only the screen advances, as there is no world left to step. 150 frames are 2.5 s, beyond
    // the two seconds after which the booster would normally end.
    driver->AdvanceFrames(150);
    EXPECT_EQ(panel->Element("hero")->Binding().Character(), nullptr);
    EXPECT_TRUE(panel->Element("hero")->BoosterUsed()) << "the late step left the card alone";
}

TEST_F(PartyCardsTest, TurningTheAutomaticBoosterOnUsesAnOfferedBoosterAtOnce) {
    BuildParty({"hero"});
    OfferBooster("hero");
    // The offer was made before the switch, so this shows that switching on also takes up a
    // waiting offer and leaves no booster character behind.
    panel->OnClick_AutoPlayBooster();
    EXPECT_TRUE(panel->Element("hero")->BoosterUsed());
    EXPECT_EQ(panel->GetBoosterCharacterElement(), nullptr);
}

}  // namespace
