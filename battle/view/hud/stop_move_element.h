#pragma once

#include "battle/view/hud/hud_character_binding.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "ui/widgets/long_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Play::View::GamePlayCharacter {

// The stop-move button of a party character: holds the character in place, its collider off, for a
// short time, on a fixed cool time counted from the press.
class StopMoveElement : public platform::Component {
public:
    static constexpr float Stop_StopTime = 2.0f;
    static constexpr float Stop_StopCoolTime = 6.0f;
    static constexpr const char* StopMoveEffect = "CH_STOP";

    void SetData(CharacterEntity* character, GSystem::ManagerCacheSystem* cache);
    void SetGray(bool value);
    void SetReady(bool value);
    void StopMove(bool value);
    // The tap: stops the character when ready.
    void OnClick_Stop();

    bool IsStopped() const { return _isStopped; }
    bool IsStopReady() const { return _isStopReady; }
    float RemainingCoolTime() const { return _stopCoolTime; }
    std::string CoolTimeText() const { return _coolTimeText ? _coolTimeText->GetText() : std::string(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_LongButton", &StopMoveElement::_LongButton)
            .Reference("_iconBG", &StopMoveElement::_iconBG)
            .Reference("_icon", &StopMoveElement::_icon)
            .Reference("_characterIconBG", &StopMoveElement::_characterIconBG)
            .Reference("_characterIcon", &StopMoveElement::_characterIcon)
            .Reference("_blockSkill", &StopMoveElement::_blockSkill)
            .Reference("_ultImage", &StopMoveElement::_ultImage)
            .Reference("_blockBg", &StopMoveElement::_blockBg)
            .Reference("_coolTimeText", &StopMoveElement::_coolTimeText);
    }

protected:
    void Start() override;
    void Update() override;

private:
    platform::Ref<UI::LongButton> _LongButton;
    platform::Ref<platform::Image> _iconBG;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Image> _characterIconBG;
    platform::Ref<platform::Image> _characterIcon;
    platform::Ref<platform::Image> _blockSkill;
    platform::Ref<platform::Image> _ultImage;
    platform::Ref<platform::SceneObject> _blockBg;
    platform::Ref<QvText> _coolTimeText;

    HudCharacterBinding _character;
    bool _isStopped = false;
    float _stopCoolTime = 0;
    bool _isStopReady = false;
    // A greyed button (its character died) stays not ready instead of counting back to ready.
    bool _isGray = false;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
