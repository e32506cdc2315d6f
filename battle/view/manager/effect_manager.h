#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "battle/core/components/angle_delegate.h"
#include "battle/core/entities/entity.h"
#include "battle/view/effect/controller/audio_effect_controller.h"
#include "battle/view/effect/controller/controller_pool.h"
#include "battle/view/effect/controller/visual_effect_controller.h"
#include "battle/view/effect/duplication_controllers.h"
#include "battle/view/effect/effect_parent.h"
#include "battle/view/manager/effect_list_owner.h"
#include "battle/view/manager/effect_template_source.h"
#include "data/battle_records/effects/effect_data.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/pool/pool.h"
#include "foundation/singleton_for_component.h"
#include "platform/async/task.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/vector3.h"

namespace QARVO::Play::Manager {

// The one way the game shows visual effects and plays sounds and music, in the lobby and in battle.
// An effect record names a visual and an audio template; Attach loads them on first use, takes a
// pooled anchor and a pooled controller of each, and answers with a serial by which the effect can
// be stopped or looked at. It also keeps the duplication limits per effect record, the background
// music and the preloading of a stage's effects.
//
// One instance for the run, kept across scene loads. A scene context calls Clear then Prepare when
// it is entered and StopBgm when it is left; Attach, UISound, PlayBgm and PreloadEffect are valid
// only after Prepare. Controllers and anchors handed out live in the current scene: a pointer from
// GetController is valid until its effect ends or the scene goes. Main thread only.
class EffectManager : public SingletonForComponent<EffectManager> {
public:
    static constexpr float DEFAULT_SCALE = 1.0f;
    static constexpr int32_t PRELOAD_INSTANCE_COUNT = 1;
    static constexpr int32_t INITIAL_ANCHOR_COUNT = 100;

    void Prepare();
    void Clear();
    platform::Task<int32_t> Attach(Entities::ICommonEntity* entity, platform::SceneObject* ownerTransform,
                                   platform::Vector3 position, const EffectData* effect, float scale, AngleDelegate angleDelegate);
    platform::Task<int32_t> UISound(const EffectData* effect);
    void Detach(int32_t serial);
    template <class T>
    T* GetController(int32_t serial) const;
    platform::Task<void> PreloadEffect(std::optional<EffectData::EffectKey> key);
    void PlayBgm(const std::string& key);
    void StopBgm();
    void RemoveVisualPlayingCount(const std::string& id) { _visualDuplicationController.RemovePlayingCount(id); }
    void RemoveAudioPlayingCount(const std::string& id) { _audioDuplicationController.RemovePlayingCount(id); }
    void TryDetachEffectParent(Effect::EffectParent* parent);
    void Remove(int32_t serial);
    bool Exist(int32_t serial) const;
    int32_t VisualControllerCount() const;
    void DetachAllInstance();

    // Told when an effect ends by its own play time; none by default.
    void SetEffectListOwner(IEffectListOwner* owner) { _effectListOwner = owner; }
    void RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial);
    // Replaces where templates come from (the shipped content by default).
    void SetTemplateSource(std::shared_ptr<IEffectTemplateSource> source);

    int32_t CurrentSerial() const { return _currentSerial; }
    int32_t BgmSerial() const { return _bgmSerial; }
    const Effect::VisualDuplicationController& VisualLimits() const { return _visualDuplicationController; }
    const Effect::AudioDuplicationController& AudioLimits() const { return _audioDuplicationController; }
    // The anchor of a serial while it still serves that serial; nullptr otherwise.
    Effect::EffectParent* AnchorOf(int32_t serial) const;
    platform::SceneObject* AllEffectRoot() const { return _allEffectRoot.Get(); }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    using TemplatePtr = std::shared_ptr<const platform::UiTemplate>;
    using ControllerPoolPtr = std::shared_ptr<Effect::Controller::ControllerPool>;

    void MakeRoots();
    // The pools' objects lived in the scene that a load has just dropped: forget them, so that nothing
    // handed out later is a destroyed object. A music play under the manager lives on and, when it
    // ends, is destroyed rather than pooled.
    void ForgetPools();
    Effect::EffectParent* MakeAnchor();
    void ParkAnchor(Effect::EffectParent* anchor);
    Effect::EffectParent* TakeAnchor(int32_t serial);
    ControllerPoolPtr PoolOf(const TemplatePtr& effectTemplate) const;
    ControllerPoolPtr MakeControllerPool(const TemplatePtr& effectTemplate, platform::SceneObject* root);
    platform::Task<platform::Ref<Effect::Controller::VisualEffectController>> AttachVisual(
        Entities::ICommonEntity* entity, platform::Ref<Effect::EffectParent> anchor, int32_t serial, std::string id,
        std::string key, platform::Ref<platform::SceneObject> ownerTransform, AngleDelegate angleDelegate, float scale);
    platform::Task<platform::Ref<Effect::Controller::AudioEffectController>> AttachAudio(
        Entities::ICommonEntity* entity, platform::Ref<Effect::EffectParent> anchor, int32_t serial, std::string id, std::string key);
    platform::Task<void> PrepareVisualPool(std::string key);
    platform::Task<void> PrepareAudioPool(std::string key);
    platform::Task<void> PlayBgmAsync(std::string key);

    int32_t _currentSerial = 0;
    InsertionOrderedMap<int32_t, platform::Ref<Effect::EffectParent>> _effects;
    platform::Ref<platform::SceneObject> _allEffectRoot;
    platform::Ref<platform::SceneObject> _effectParent;
    platform::Ref<platform::SceneObject> _iVisualEffectControllerParent;
    platform::Ref<platform::SceneObject> _iAudioEffectControllerParent;
    std::map<std::string, TemplatePtr, std::less<>> _visualTemplateTable;
    std::map<std::string, TemplatePtr, std::less<>> _audioTemplateTable;
    std::map<const platform::UiTemplate*, std::pair<TemplatePtr, ControllerPoolPtr>> _controllerPool;
    std::unique_ptr<Pool<Effect::EffectParent*>> _effectParentPool;
    Effect::AudioDuplicationController _audioDuplicationController;
    Effect::VisualDuplicationController _visualDuplicationController;
    int32_t _bgmSerial = 0;
    std::shared_ptr<IEffectTemplateSource> _templateSource = std::make_shared<ContentEffectTemplateSource>();
    IEffectListOwner* _effectListOwner = nullptr;
    platform::SceneManager::ListenerId _sceneLoaded = 0;
};

template <class T>
T* EffectManager::GetController(int32_t serial) const {
    Effect::EffectParent* anchor = AnchorOf(serial);
    if (!anchor) return nullptr;
    if constexpr (std::is_same_v<T, Effect::Controller::VisualEffectController>) {
        return anchor->visualEffectController.Get();
    } else if constexpr (std::is_same_v<T, Effect::Controller::AudioEffectController>) {
        return anchor->audioEffectController.Get();
    } else {
        return nullptr;
    }
}

}  // namespace QARVO::Play::Manager
