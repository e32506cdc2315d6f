#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/view/effect/audio_effect_entity.h"
#include "battle/view/effect/audio_mutation.h"
#include "battle/view/effect/controller/controller_pool.h"
#include "battle/view/effect/effect_parent.h"
#include "platform/scene/component.h"
#include "platform/scene/routine_handle.h"

namespace QARVO::Play::Effect::Controller {

// Plays one audio effect template: one piece per mutation with a clip, started together on the
// first update of a play, finished once every piece has stopped, when forced, or after a fade; then
// it gives back its duplication count, its anchor and itself. Templates name it
// "AudioEffectController".
class AudioEffectController : public platform::Component {
public:
    static constexpr float kFadeStartVolume = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    void InitAudio(int32_t serial, std::string effectDataId, ControllerPoolWatch controllerPool);
    void Attach(Entities::ICommonEntity* effectEntity, EffectParent& parent);
    void SetActive(bool value) { Owner().SetActive(value); }
    // With `force` the play finishes at once; otherwise it fades out first.
    void Detach(bool force);
    void FinishAudio();
    void UpdateByTime(float dt);

    int32_t DuplicateCount() const { return _duplicateCount; }
    bool DetachWhenFinish() const { return _detachWhenFinish; }
    const std::vector<AudioMutation>& AudioMutations() const { return _audioMutations; }
    void SetMutations(std::vector<AudioMutation> audioMutations) { _audioMutations = std::move(audioMutations); }
    const std::vector<platform::Ref<AudioEffectEntity>>& Entities() const { return _audioEntitys; }
    bool IsFading() const { return static_cast<bool>(_fade); }

    int32_t Serial = 0;
    bool IsPlaying = false;
    platform::Ref<EffectParent> Parent;
    std::string EffectDataId;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_audioMutations", &AudioEffectController::_audioMutations)
            .Value("_duplicateCount", &AudioEffectController::_duplicateCount)
            .Value("_detachWhenFinish", &AudioEffectController::_detachWhenFinish);
    }

protected:
    void Update() override;

private:
    platform::FrameRoutine Fade(float from, float to, float duration);
    void SetVolume(float volume);

    std::vector<AudioMutation> _audioMutations;
    ControllerPoolWatch _controllerPool;
    std::vector<platform::Ref<AudioEffectEntity>> _audioEntitys;
    int32_t _duplicateCount = 5;
    bool _detachWhenFinish = true;
    float _currentSpeed = 1;
    platform::RoutineHandle _fade;
};

}  // namespace QARVO::Play::Effect::Controller
