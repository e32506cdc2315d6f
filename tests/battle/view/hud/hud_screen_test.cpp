/*
 * Stages a busy moment of the battle HUD and compares the rendered screen with a golden picture.
 * Three characters are spawned, then hp, status icons, the booster offer, a skill, a stop and the
 * speed button are set off through the panel's widgets and the dispatcher. Portraits and a kill
 * streak are added late, just before the final frame is drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_manager.h"
#include "battle/view/hud/character_element.h"
#include "battle/view/hud/stop_move_element.h"
#include "hud_fixture.h"
#include "platform/ui/image.h"
#include "platform/render/bitmap.h"
#include "platform/render/sprite_frame.h"
#include "support/golden_image.h"

namespace {

class HudScreenTest : public HudTest {
protected:
    // Portraits are loaded as raw images through the asset service, which this test does not run: the
    // shipped picture is put in directly.
    static void ShowPortrait(QARVO::Play::View::GamePlayCharacter::CharacterElement& card, const std::string& id) {
        const auto file = std::filesystem::path(QARVO_SOURCE_DIR) / "content/rawimage/character" / ("character_" + id + ".png");
        platform::SceneObject* node = platform::FindNode(card.Owner(), "Portrait/Character");
        // A failed ASSERT returns from this helper alone; the calling test carries on and still
        // compares the picture.
        ASSERT_NE(node, nullptr);
        auto* image = node->GetComponent<platform::Image>();
        image->SetEnabled(true);
        image->SetSprite(platform::SpriteFrame::WholeBitmap(id, platform::Bitmap::Load(file)));
    }
};

TEST_F(HudScreenTest, TheHudMidBattle) {
    // The game manager is shared by the whole process, so tool mode is switched on just for
    // building the party and is off again before the first frame.
    GameManager::Instance().IsToolMode = true;
    platform::SceneObject& backdrop = platform::CreateUiNode("Backdrop", nullptr).Owner();
    // The negative order puts the backdrop behind the HUD's canvas.
    backdrop.AddComponent<platform::Canvas>().SetSortingOrder(-1);
    backdrop.AddComponent<platform::Image>().SetColor(*platform::Color::FromHex("#34503C"));
    BuildParty({"4", "2", "5"});
    GameManager::Instance().IsToolMode = false;
    Frame(2);

    // The party keeps the order of the ids, so party[1] is "2" and party[2] is "5". With 1000 as
    // the maximum, their bars stand at 55 % and 80 %.
    cache->AliveSystem()->GetComponent(*party[1])->Hp = 550;
    panel->Element("2")->UpdateHp();
    panel->Element("2")->PlayHit();
    cache->AliveSystem()->GetComponent(*party[2])->Hp = 800;
    panel->Element("5")->UpdateHp();
    panel->Element("4")->ActiveStatusIcon(3, true, "");
    panel->Element("4")->ActiveStatusIcon(6, true, "");
    panel->Element("2")->ActiveStatusIcon(1, true, "");
    auto top = std::make_shared<QARVO::EventDisp::OnUpdateCharacterTopDamageParam>();
    top->TopDamageCharacterId = "4";
    QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::UpdateCharacterTopDamage, top);
    panel->Skill("2")->UseAction();
    panel->StopMove("5")->OnClick_Stop();
    panel->OnClick_TimeScale();
    Frame(30);
    for (CharacterEntity* character : party) ShowPortrait(*panel->Element(character->Id), character->Id);
    // Sent after the 30 frames because a streak fades within a second; sent earlier, it could be
    // fading or gone in the picture.
    for (int i = 0; i < 7; ++i) {
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ActorDead,
                                                                  std::make_shared<QARVO::EventDisp::OnActorDeadParam>());
    }
    PlayTimeInfo::ResetEngineTimeScale();
    // Advances the screen without a battle step, so the last changes are drawn while the battle
    // stands still.
    driver->AdvanceFrames(1);
    test_support::GoldenImage::Expect(*target, std::filesystem::path(QARVO_TEST_DIR) / "golden" / "hud_mid_battle.png");
}

}  // namespace
