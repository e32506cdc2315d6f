/*
 * Counts idle time each frame and switches between the normal and the saving state. EnterScene
 * supplies the scene type, the option and the stored frame rate; Update then either adds to the
 * idle time or ends saving. SetEnergySaveFPS and SetNormalFPS are a pair: the first remembers the
 * current rate and the second puts it back. The lock screen is loaded asynchronously on first use,
 * then kept and only shown or hidden.
 */
#include "ui/device/energy_save_controller.h"

#include "foundation/asset/asset_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "platform/assets/text_assets.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/settled.h"
#include "platform/core/log.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/event_system.h"
#include "platform/ui/templates/ui_template.h"
#include "platform/ui/ui_system.h"
#include "ui/device/user_config.h"
#include "ui/lock_screen.h"

namespace {

constexpr int32_t kDefaultTargetFrame = 60;

platform::GameLoop& Loop() { return platform::GameLoop::Current(); }

// Loads and makes the lock screen; it shows at once unless saving ended meanwhile.
platform::Task<void> MakeLockScreen(platform::Ref<EnergySaveController> controller, platform::Ref<platform::SceneObject>* popup,
                                    bool* loading) {
    platform::Task<std::shared_ptr<platform::ObjectTemplate>> load =
        QARVO::Asset::AssetManager::LoadAsync<platform::ObjectTemplate>(QARVO::Asset::LabelType::ui, EnergySaveController::kLockScreenAsset);
    co_await platform::Settled(load);
    // The controller may be gone after the wait. Both pointers lead into its fields, so they may
    // be touched only after this check.
    EnergySaveController* live = controller.Get();
    if (!live) co_return;
    *loading = false;
    const auto asset = load.IsCompletedSuccessfully() ? load.Result() : nullptr;
    const auto parsed = asset ? platform::UiTemplate::Parse(EnergySaveController::kLockScreenAsset, asset->Text()) : nullptr;
    LockScreen* screen = parsed ? parsed->Instantiate<LockScreen>(nullptr) : nullptr;
    if (!screen) {
        // The loading flag is already cleared, so the next time saving starts the load is tried
        // again.
        platform::Log::Error("The lock screen cannot be made");
        co_return;
    }
    screen->Owner().KeepAcrossSceneLoads();
    // A press during the load has already ended saving; the screen is then kept hidden for the
    // next time.
    screen->Owner().SetActive(live->IsSaving());
    *popup = platform::Ref<platform::SceneObject>(&screen->Owner());
}

}  // namespace

void EnergySaveController::Init() {
    Owner().KeepAcrossSceneLoads();
}

bool EnergySaveController::PrimaryPointerPressed() {
    return platform::UiSystem::Exists() && platform::UiSystem::Current().Events().PrimaryPointerPressedThisFrame();
}

void EnergySaveController::EnterScene(GameContextType contextType) {
    _gameContextType = contextType;
    _canSaveMode = UserConfig::EnergySaveOn();
    _normalFps = PlayerPrefsManager::Get<int32_t>(PlayerPrefsKey::TargetFrame, kDefaultTargetFrame);
    // Runs after the stored rate is read, so saving that ends here restores that rate. When not
    // saving, it does nothing and the loop's rate stays as it is.
    SetNormalFPS();
}

void EnergySaveController::Update() {
    if (PrimaryPointerPressed()) {
        _spendTime = 0;
        SetNormalFPS();
        return;
    }
    if (_gameContextType != GameContextType::Lobby) {
        SetNormalFPS();
        return;
    }
    if (_isSaving || !_canSaveMode) return;
    // The first frame after a pause may carry the whole pause in its delta; counting a ten-minute
    // pause would start saving at once.
    if (_skipFrame) {
        _skipFrame = false;
        return;
    }
    // Unscaled time keeps the count running while game time is slowed or stopped.
    _spendTime += Loop().GetClock().UnscaledDeltaTime();
    if (_spendTime >= static_cast<float>(CHECK_SECONDS)) SetEnergySaveFPS();
}

void EnergySaveController::OnApplicationPause(bool paused) {
    _spendTime = 0;
    _skipFrame = true;
    if (paused) SetNormalFPS();
}

void EnergySaveController::SetEnergySaveFPS() {
    // Must run only while not saving, which Update ensures; otherwise the saving rate of 5 would
    // be remembered as the normal one.
    _normalFps = Loop().TargetFrameRate();
    Loop().SetTargetFrameRate(ENERGY_SAVE_FPS);
    _isSaving = true;
    if (platform::SceneObject* popup = _popup.Get()) {
        popup->SetActive(true);
        return;
    }
    // Saving can end and start again while a load is still running; the flag keeps a second screen
    // from being made.
    if (loadingLockScreen_) return;
    loadingLockScreen_ = true;
    platform::FireAndForget(MakeLockScreen(platform::Ref<EnergySaveController>(this), &_popup, &loadingLockScreen_), "the lock screen");
}

void EnergySaveController::SetNormalFPS() {
    // Update calls this on every frame outside the lobby, so without this check it would keep
    // overwriting the loop's frame rate.
    if (!_isSaving) return;
    Loop().SetTargetFrameRate(_normalFps);
    _isSaving = false;
    if (platform::SceneObject* popup = _popup.Get()) popup->SetActive(false);
}
