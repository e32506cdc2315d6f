#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/core/components/alive_component.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/world/system_cache.h"
#include "battle/support/action_world_fixture.h"
#include "battle/view/cutscene/cut_scene_panel.h"
#include "battle/view/hud/hud_component_types.h"
#include "battle/view/hud/ui_play_main_panel.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/locale/font_manager.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_driver.h"
#include "ui/sprites/constant.h"
#include "ui/ui_component_types.h"

// The battle screen's HUD over a small battle world of the test's own records: the shipped HUD
// templates, atlases and English texts, a UI system drawing offscreen at the reference resolution and
// a driver that taps its buttons. The party is spawned as the summon system announces it.
class HudTest : public ActionWorldTest {
protected:
    using UIPlayMainPanel = QARVO::Play::View::GamePlayCharacter::UIPlayMainPanel;

    void SetUp() override {
        ActionWorldTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const std::filesystem::path source(QARVO_SOURCE_DIR);
        platform::UiTemplates::SetFolder(source / "content/ui");
        platform::SpriteLibrary::SetAtlasFolder(source / "content/atlas");
        UI::RegisterComponentTypes();
        QARVO::Play::View::RegisterHudComponentTypes();
        LocaleManager::Instance().Release();
        LocaleManager::Instance().Init(platform::SystemLanguage::English);
        std::ifstream texts(source / "content/Resources/Locale/English.txt");
        std::stringstream all;
        all << texts.rdbuf();
        LocaleManager::Instance().AddLocaleData(all.str());
        FontManager::Instance().InitFont();
        UI::Constant::Init([](std::string_view atlas) { return platform::SpriteLibrary::FindAtlas(atlas); });
        PlayerPrefsManager::DeleteAll();
        PlayTimeInfo::SetTimeSace(1);
        PlayTimeInfo::Play();
        CutScenePanel::IsReady = true;
        target = platform::RenderTarget::CreateOffscreen();
        ui = std::make_unique<platform::UiSystem>(platform::GameLoop::Current(), *target);
        ui->Attach();
        driver = std::make_unique<platform::UiTestDriver>(*ui);
    }

    void TearDown() override {
        PlayTimeInfo::ResetEngineTimeScale();
        PlayTimeInfo::SetTimeSace(1);
        PlayTimeInfo::Stop();
        QARVO::Play::GSystem::SystemCache::SetInstance(nullptr);
        PlayerPrefsManager::DeleteAll();
        ActionWorldTest::TearDown();
    }

    // Two-step skill records: a normal skill and an ultimate of half a second each, charged at once.
    void AddSkills() {
        AddArea();
        for (const auto& [id, icon] : {std::pair{"skill_quick", 2}, std::pair{"skill_ult", 5}}) {
            SequentialActionContainerInfo container;
            container.Id = id;
            container.CoolTime = 10;
            container.ActionInfos = {TimingAction(0.2f, 0.2f, 0.1f)};
            Add("ActionContainerDataInfo", {{"Id", id}, {"IconId", icon},
                                            {"ActionContainerJson", JsonWriter<ActionContainerInfo>::Serialize(&container)}});
        }
    }

    // Builds the world with characters of the ids (each with both skills unless `noUltimate` names it)
    // and the panel on a root canvas, then spawns the party.
    UIPlayMainPanel& BuildParty(const std::vector<std::string>& ids, const std::string& noUltimate = "") {
        AddSkills();
        for (const std::string& id : ids) {
            if (id != noUltimate) {
                AddCharacter(id, "skill_quick", "skill_ult");
                continue;
            }
            // The ultimate comes with rank 3.
            Add("CharacterInfo", {{"Id", id}, {"MoveInfo", {{"MoveSpeed", 1}, {"EndRaceCount", 5}}},
                                  {"RankSkills", {{{"Rank_ActionId", "skill_quick"}}}},
                                  {"RankUltSkills", {{{"Rank_ActionId", ""}}, {{"Rank_ActionId", "skill_ult"}}}}});
        }
        Build();
        QARVO::Play::GSystem::SystemCache::SetInstance(world.get());
        panel = MakePanel();
        for (const std::string& id : ids) Spawn(Join(id));
        return *panel;
    }

    UIPlayMainPanel* MakePanel() {
        platform::SceneObject& canvas = platform::CreateUiNode("MainCanvas", nullptr).Owner();
        canvas.AddComponent<platform::Canvas>();
        auto found = platform::UiTemplates::Find("Battle/UIPlayMainPanel");
        EXPECT_NE(found, nullptr);
        return found != nullptr ? found->Instantiate<UIPlayMainPanel>(&canvas) : nullptr;
    }

    // Full hp, then announced as a spawn.
    void Spawn(CharacterEntity& character) {
        if (AliveComponent* alive = cache->AliveSystem()->GetComponent(character)) {
            alive->MaxHp = 1000;
            alive->Hp = 1000;
        }
        party.push_back(&character);
        auto spawned = std::make_shared<QARVO::EventDisp::OnActorSpawnParam>();
        spawned->Cache = cache;
        spawned->ActorEntity = &character;
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::ActorSpawn, spawned);
    }

    // One frame of the screen and one step of the battle.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            driver->AdvanceFrames(1);
            Step(static_cast<float>(platform::UiTestDriver::kFrameSeconds));
        }
    }

    std::unique_ptr<platform::RenderTarget> target;
    std::unique_ptr<platform::UiSystem> ui;
    std::unique_ptr<platform::UiTestDriver> driver;
    UIPlayMainPanel* panel = nullptr;
    std::vector<CharacterEntity*> party;
};
