#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/view/panels/battle_panels.h"
#include "battle/view/panels/boss_hp_bar_panel.h"
#include "battle/view/panels/ui_ingame_top_panel.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/static_data/map_detail_info.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/font_manager.h"
#include "foundation/locale/locale_manager.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_driver.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/golden_image.h"
#include "ui/sprites/constant.h"
#include "ui/ui_component_types.h"

// The battle screen's panels as the game makes them, headless: a game loop drawing into an offscreen
// target at the reference resolution, the English texts and fonts, the shipped atlases and templates,
// a fresh event bus and an empty player cache.
class BattlePanelTest : public testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    BattlePanelTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        UI::RegisterComponentTypes();
        target_ = platform::RenderTarget::CreateOffscreen();
        ui_ = std::make_unique<platform::UiSystem>(loop_, *target_);
        ui_->Attach();
        driver_ = std::make_unique<platform::UiTestDriver>(*ui_);
        LocaleManager::Instance().Release();
        LocaleManager::Instance().Init(platform::SystemLanguage::English);
        LocaleManager::Instance().LoadFile("Locale", LocaleManager::Type::Runtix_Resource);
        FontManager::Instance().InitFont();
        UI::Constant::Init([](std::string_view atlas) { return platform::SpriteLibrary::FindAtlas(atlas); });
        platform::UiTemplates::SetFolder(std::filesystem::path(QARVO_SOURCE_DIR) / "content" / "ui");
    }

    ~BattlePanelTest() override {
        QARVO::EventDisp::EventDispatcher::Instance().Release();
    }

    // The main canvas over a backdrop the colour of a battle field, with the panels on it. The debug
    // tool of Debug builds is put away unless asked for, so screenshots match in every build.
    QARVO::Play::View::BattlePanels MakePanels(bool withDebugTool = false) {
        platform::SceneObject& backdrop = platform::CreateUiNode("Backdrop", nullptr).Owner();
        backdrop.AddComponent<platform::Canvas>().SetSortingOrder(0);
        backdrop.AddComponent<platform::Image>().SetColor(*platform::Color::FromHex("#3A4A3C"));
        platform::SceneObject& canvas = platform::CreateUiNode("MainCanvas", nullptr).Owner();
        canvas.AddComponent<platform::Canvas>().SetSortingOrder(1);
        QARVO::Play::View::BattlePanels panels = QARVO::Play::View::CreateBattlePanels(canvas);
        if (platform::SceneObject* tool = platform::FindNode(canvas, "CheatPanel"); tool != nullptr && !withDebugTool) {
            platform::Destroy(tool);
        }
        return panels;
    }

    // A stage of big-wave entries: (kind, number of big waves) each.
    static WaveData Waves(const std::vector<std::pair<WaveType, int>>& entries) {
        WaveData waves;
        for (const auto& [type, count] : entries) {
            WaveData::MonsterWaveInfo entry;
            entry.WaveType = type;
            entry.BigWaveInfos.resize(static_cast<size_t>(count));
            waves.MonsterWaveInfos.push_back(entry);
        }
        return waves;
    }

    static QARVO::StaticData::MapDetailInfo Map(MapGroupType group, MapType type, int32_t number) {
        QARVO::StaticData::MapDetailInfo map;
        map.GroupType = group;
        map.MapUI.MapType = type;
        map.MapUI.Number = number;
        return map;
    }

    void Frames(int count) { driver_->AdvanceFrames(count); }

    void ExpectScreen(const std::string& name) {
        driver_->AdvanceFrames(1);
        test_support::GoldenImage::Expect(*target_, std::filesystem::path(QARVO_TEST_DIR) / "golden" / (name + ".png"));
    }

    platform::GameLoop loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
    std::unique_ptr<platform::UiTestDriver> driver_;
};
