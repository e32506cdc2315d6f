#pragma once

#include <cstdint>

#include "foundation/asset/game_context_type.h"
#include "foundation/singleton_for_component.h"
#include "platform/scene/ref.h"

namespace platform {
class SceneObject;
}

// In the lobby, with the energy-save option on, 300 s of real time without a press drop the frame
// rate to 5 and show the lock screen; any press, a pause, entering a scene or a frame outside the
// lobby restores the normal frame rate. Main thread only.
class EnergySaveController : public SingletonForComponent<EnergySaveController> {
public:
    static constexpr int32_t ENERGY_SAVE_FPS = 5;
    static constexpr int32_t CHECK_SECONDS = 300;
    // The lock screen's template, under the UI label.
    static constexpr const char* kLockScreenAsset = "LockScreen";

    void EnterScene(GameContextType contextType);
    void SetSaveMode(bool value) { _canSaveMode = value; }

    bool IsSaving() const { return _isSaving; }
    float SpendTime() const { return _spendTime; }
    // The lock screen once made; nullptr before.
    platform::SceneObject* LockScreenObject() const { return _popup.Get(); }

protected:
    void Init() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetEnergySaveFPS();
    void SetNormalFPS();
    static bool PrimaryPointerPressed();

    bool _isSaving = false;
    int32_t _normalFps = 60;
    float _spendTime = 0;
    GameContextType _gameContextType = GameContextType::Undefined;
    platform::Ref<platform::SceneObject> _popup;
    bool _skipFrame = false;
    bool _canSaveMode = false;
    bool loadingLockScreen_ = false;
};
