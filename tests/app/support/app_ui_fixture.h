#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_manager.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/locale/font_manager.h"
#include "foundation/locale/locale_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_test_driver.h"
#include "player/my_info/my_info.h"
#include "support/fresh_context.h"
#include "support/golden_image.h"
#include "support/temporary_folder.h"
#include "support/type_name.h"
#include "support/wait_until.h"
#include "ui/popup/base_popup.h"
#include "ui/sprites/constant.h"
#include "ui/ui_component_types.h"
#include "ui/ui_neighbours.h"

// The app shell's UI as the game runs it, headless: a game loop drawing into an offscreen target at
// the reference resolution, the shell's widgets registered, the English texts and fonts, the sprite
// catalogue over the shipped atlases, the game manager's three popup canvases, an empty player
// cache and popup stack, a fresh event bus and no neighbour hooks. UI templates come from an asset
// service over a content folder of the test's own, holding the shipped TooltipPopup and the
// templates a test adds with AddUiTemplate before InstallTemplates.
class AppUiFixture : public testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static constexpr int kPopupCanvasOrder = 100;
    static constexpr int kFullPopupCanvasOrder = 200;
    static constexpr int kSystemPopupCanvasOrder = 300;

    AppUiFixture() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        QARVO::EventDisp::EventDispatcher::Instance().Release();
        UI::UiNeighbours::Installed() = {};
        UI::BasePopup::ResetStack();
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
        GameManager& manager = GameManager::Instance();
        manager.PopupCanvas = &MakeRootCanvas("PopupCanvas", kPopupCanvasOrder);
        manager.FullPopupCanvas = &MakeRootCanvas("FullPopupCanvas", kFullPopupCanvasOrder);
        manager.SystemPopupCanvas = &MakeRootCanvas("SystemPopupCanvas", kSystemPopupCanvasOrder);
        std::filesystem::create_directories(content_.Path() / "ui");
        for (const char* label : {"atlas", "data", "font", "excel", "material"}) std::filesystem::create_directories(content_.Path() / label);
        AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui/TooltipPopup.prefab");
    }

    ~AppUiFixture() override {
        UI::BasePopup::ResetStack();
        UI::UiNeighbours::Installed() = {};
    }

    // Copies a template file into the test's content folder under the UI label.
    void AddUiTemplate(const std::filesystem::path& file) {
        std::filesystem::copy_file(file, content_.Path() / "ui" / file.filename(), std::filesystem::copy_options::overwrite_existing);
    }

    // Installs the asset service over the test's content folder and waits for its start-up loads.
    void InstallTemplates() {
        service_ = std::make_shared<QARVO::Asset::AddressableAssetService>(std::make_shared<platform::AssetStore>(content_.Path()));
        auto& host = platform::SceneObject::Create("asset service host").AddComponent<platform::Component>();
        host.StartRoutine(QARVO::Asset::AssetManager::InitService(service_));
        ASSERT_TRUE(WaitUntil([this] { return service_->IsInited(); }, "the asset service's start-up loads"));
    }

    // Frames until `done` holds; fails, naming `what`, when it has not after test_support::kWaitCap.
    template <class Condition>
    testing::AssertionResult WaitUntil(Condition done, std::string_view what) {
        return test_support::WaitUntil(done, what, [this] { driver_->AdvanceFrames(1); });
    }

    // The popup of class T on top of the stack once no popup is being created: popups are made from
    // templates read on the worker pool. nullptr, with a failure naming T, when none comes.
    template <class T>
    T* WaitForPopup() {
        T* found = nullptr;
        const testing::AssertionResult shown = WaitUntil(
            [&found] { return !UI::BasePopup::CreatingPopup && (found = dynamic_cast<T*>(UI::BasePopup::LastPopup())) != nullptr; },
            "a " + test_support::TypeName<T>() + " on top of the popup stack");
        if (!shown) ADD_FAILURE() << shown.message();
        return shown ? found : nullptr;
    }

    // The dark backdrop the golden screens are drawn over.
    void MakeBackdrop() {
        platform::Canvas& backdrop = MakeRootCanvas("Backdrop", 0);
        backdrop.Owner().AddComponent<platform::Image>().SetColor(*platform::Color::FromHex("#2A3A55"));
    }

    // Once the pictures and templates being read have landed, draws a frame and compares it with
    // golden/<name>.png beside the test.
    void ExpectScreen(const std::string& name) {
        ASSERT_TRUE(WaitUntil(test_support::NothingInFlight, "the loads in flight before drawing " + name));
        driver_->AdvanceFrames(1);
        test_support::GoldenImage::Expect(*target_, std::filesystem::path(QARVO_TEST_DIR) / "golden" / (name + ".png"));
    }

    platform::Canvas& MakeRootCanvas(const char* name, int sortingOrder) {
        platform::SceneObject& object = platform::CreateUiNode(name, nullptr).Owner();
        auto& canvas = object.AddComponent<platform::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    platform::GameLoop loop_;
    std::unique_ptr<platform::RenderTarget> target_;
    std::unique_ptr<platform::UiSystem> ui_;
    std::unique_ptr<platform::UiTestDriver> driver_;
    test_support::TemporaryFolder content_;
    std::shared_ptr<QARVO::Asset::AddressableAssetService> service_;
};
