/*
 * Checks the number that rolls towards a character's battle power, for both the confirmed value
 * and a preview. The fixture replaces the static stat builder with one that returns a field, so a
 * test sets the power, has the manager rebuild its cached value and passes the character to the
 * element. Running frames then lets the roll end before text and colour are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/core/components/status_component.h"
#include "lobby/shell/common/battle_power_element.h"
#include "lobby/shell/common/character_stat_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/frames.h"
#include "ui/visual/color_constant.h"
#include "ui/widgets/qv_text.h"

namespace {

using QARVO::Lobby::Common::BattlePowerElement;
using QARVO::Lobby::Common::CharacterStatManager;
using QARVO::Model::DB::Character;


// One owned character whose battle power the test sets.
class BattlePowerRoll : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    BattlePowerRoll() : hero(std::make_shared<Character>("1")) {
        saved = CharacterStatManager::StatBuilder();
        // The builder reads the field when it is called, so a later change counts only after a
        // rebuild.
        CharacterStatManager::StatBuilder() = [this](StatusComponent&, const Character&) { return power; };
        MyInfo::Characters().Set(hero->Id, hero);
        platform::SceneObject& object = platform::SceneObject::Create("Power");
        text = &object.CreateChild("Dps").AddComponent<QvText>();
        element = &object.AddComponent<BattlePowerElement>();
        element->Bind(*text);
    }
    ~BattlePowerRoll() override {
        // The installed lambda holds this fixture's address, so it must not outlive the test.
        CharacterStatManager::StatBuilder() = saved;
    }

    void Rebuild(float dps) {
        // Setting the field alone would leave the old value in the manager's cache, and the second
        // call is what renews it.
        power = dps;
        CharacterStatManager::Instance().SetStatDps(*hero);
    }
    void Finish() { loop.RunFrames(40, kFrame); }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
    CharacterStatManager::Builder saved;
    float power = 1234.7f;
    std::shared_ptr<Character> hero;
    QvText* text = nullptr;
    BattlePowerElement* element = nullptr;
};

TEST_F(BattlePowerRoll, RollsToTheCachedPowerInWhite) {
    element->SetData(*hero);
    EXPECT_FLOAT_EQ(element->CurDps(), 1234.7f) << "the confirmed value is taken at once";
    Finish();
    // The fraction is cut and not rounded: 1234.7 shows as 1,234, and 2000.9 in the next test as
    // 2,000.
    EXPECT_EQ(text->GetText(), "1,234");
    EXPECT_EQ(text->GetColor(), UI::ColorConstant::White());
}

TEST_F(BattlePowerRoll, APreviewRollsInThePlusColourAndKeepsTheConfirmedValue) {
    element->SetData(*hero);
    Finish();
    element->SetNextDps(2000.9f);
    Finish();
    EXPECT_EQ(text->GetText(), "2,000");
    EXPECT_EQ(text->GetColor(), UI::ColorConstant::PlusValueColor());
    EXPECT_FLOAT_EQ(element->CurDps(), 1234.7f);

    // Cancelling the preview rolls back to the character's own power.
    element->SetData(*hero);
    loop.RunFrames(1, kFrame);
    EXPECT_EQ(text->GetText(), "1,234") << "the roll starts from the confirmed value, not the preview";
    // The confirmed power changes while the earlier roll may still run, so the next SetData has to
    // aim at 1500 and end in white again.
    Rebuild(1500);
    element->SetData(*hero);
    Finish();
    EXPECT_EQ(text->GetText(), "1,500");
    EXPECT_EQ(text->GetColor(), UI::ColorConstant::White());
}

}  // namespace
