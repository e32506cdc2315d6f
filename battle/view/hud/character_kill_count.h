#pragma once

#include <cstdint>

#include "battle/view/camera/camera_shake.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/canvas_group.h"
#include "ui/widgets/qv_text.h"


namespace QARVO::Play::View::GamePlayCharacter {

// The kill streak of the battle screen: a number that pops up per monster killed and fades when no
// kill follows for a while, with a louder reaction for ten kills in a short window.
class CharacterKillCount : public platform::Component {
public:
    static constexpr const char* kPunchId = "killCount";
    static constexpr int32_t kStreakCall = 10;

    void AddKillCount();
    // The punch has ended: the number is back to its own size.
    void CompletePuch();

    // The UI camera that shakes for a super kill; none shakes nothing. Valid while the camera lives.
    void SetShakeCamera(CameraShake* camera);

    int32_t KillCount() const { return _killCount; }
    int32_t SuperKillCount() const { return _superKillCount; }
    float Alpha() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_baseRemainTime", &CharacterKillCount::_baseRemainTime)
            .Value("_baseSuperKillRemainTime", &CharacterKillCount::_baseSuperKillRemainTime)
            .Reference("_canvasGroup", &CharacterKillCount::_canvasGroup)
            .Reference("_killCountText", &CharacterKillCount::_killCountText);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAlpha(float alpha);
    void Punch(float scale, float duration);

    float _baseRemainTime = 0.8f;
    float _baseSuperKillRemainTime = 0.1f;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<QvText> _killCountText;
    platform::Ref<CameraShake> _camera;

    float _remainTime = 0;
    int32_t _killCount = 0;
    float _superKillRemainTime = 0;
    int32_t _superKillCount = 0;
    bool _checkSuperKill = false;
    float factorDelta = 1.25f;
    float _alpha = 0;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
