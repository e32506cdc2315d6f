/*
 * Declares the skill button with its template references, its bound character and the few flags
 * that decide whether it can be used. SetData must run before the button means anything: it fills
 * the binding, the container index and the action info that the other methods read. The flags are
 * independent, so a slot can be charged and locked, or in fever mode and still charging.
 */
#pragma once

#include <cstdint>

#include "battle/core/auto_play/skill_use.h"
#include "battle/view/camera/camera_shake.h"
#include "battle/view/hud/hud_character_binding.h"
#include "foundation/event_disp/params/action_type.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "services/analytics/runtix_event.h"
#include "ui/widgets/long_button.h"
#include "ui/widgets/qv_text.h"

class ActionContainerData;
// A global class. Inside SkillElement the method of the same name hides it, which is why the code
// there writes ::SkillComponent.
class SkillComponent;

namespace QARVO::Play::View::GamePlayCharacter {

// A skill button of a party character, the normal skill or the ultimate: shows the slot's charge and,
// tapped while usable, uses the skill at once. The AI's automatic requests use it the same way.
class SkillElement : public platform::Component {
public:
    // Both constants are taken from SkillUse, so the button and the battle core cannot drift
    // apart.
    static constexpr float kUltTimeScale = GSystem::SkillUse::kUltTimeScale;
    static constexpr float kUltTimeScaleDuration = GSystem::SkillUse::kUltTimeScaleDuration;

    // Can be called again to bind another character; it resets the dead, locked, ready and fever
    // states.
    void SetData(ActionType actionType, CharacterEntity* character, GSystem::ManagerCacheSystem* cache, bool isAuto);
    bool CanUseSkill() const;
    // Callers check CanUseSkill first.
    void UseAction();
    // The tap's way in: does nothing unless CanUseSkill holds.
    void UseSkill();
    // Clears the cool-time text and the fill in both directions; while the slot is not ready, the
    // next charge update writes them again.
    void SetReady(bool value);
    // True also marks the character as dead, which stops the charge display and blocks use.
    void SetGray(bool value);
    void SetFeverReadyMode(bool value);
    // Switches the automatic mark and passes the setting to the bound character, if there is one.
    void SetAutoPlay(bool value);
    // The camera the skill shakes; none shakes nothing. Valid while the camera lives.
    void SetShakeCamera(CameraShake* camera) { _camera = camera; }

    ::SkillComponent* SkillComponent() const;
    const HudCharacterBinding& Binding() const { return _character; }
    int32_t ContainerIdx() const { return _containerIdx; }
    // For a locked slot this is the preview skill, so a non-null result does not mean the skill
    // can be used; ask IsLocked for that.
    const ActionContainerData* ActionInfo() const { return _actionInfo; }
    bool IsLocked() const { return _isLocked; }
    bool IsReady() const { return _actionReady; }
    bool IsFever() const { return _isFever; }
    bool IsDead() const { return _isDead; }
    // What the cool-time text shows now.
    std::string CoolTimeText() const;
    // The remaining seconds of a charge as the button shows them: whole seconds from 1 up, else one decimal.
    static std::string FormatCoolTime(float seconds);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The strings are the names by which a template's references reach these fields, so
        // renaming one here has to be matched there.
        fields.Reference("_StartActionLongBt", &SkillElement::_StartActionLongBt)
            .Reference("_iconBG", &SkillElement::_iconBG)
            .Reference("_icon", &SkillElement::_icon)
            .Reference("_characterIconBG", &SkillElement::_characterIconBG)
            .Reference("_characterIcon", &SkillElement::_characterIcon)
            .Reference("_blockSkill", &SkillElement::_blockSkill)
            .Reference("_ultImage", &SkillElement::_ultImage)
            .Reference("_blockBg", &SkillElement::_blockBg)
            .Reference("_autoAni", &SkillElement::_autoAni)
            .Reference("_stopCoolTime", &SkillElement::_stopCoolTime)
            .Reference("_effectFever", &SkillElement::_effectFever)
            .Reference("_effectFeverClick", &SkillElement::_effectFeverClick)
            .Reference("_coolTimeText", &SkillElement::_coolTimeText)
            .Reference("_shineAni", &SkillElement::_shineAni);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCharge();
    void Describe();

    platform::Ref<UI::LongButton> _StartActionLongBt;
    platform::Ref<platform::Image> _iconBG;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Image> _characterIconBG;
    platform::Ref<platform::Image> _characterIcon;
    platform::Ref<platform::Image> _blockSkill;
    platform::Ref<platform::Image> _ultImage;
    platform::Ref<platform::SceneObject> _blockBg;
    platform::Ref<platform::SceneObject> _autoAni;
    platform::Ref<platform::SceneObject> _stopCoolTime;
    platform::Ref<platform::SceneObject> _effectFever;
    platform::Ref<platform::SceneObject> _effectFeverClick;
    platform::Ref<QvText> _coolTimeText;
    platform::Ref<platform::Animator> _shineAni;
    platform::Ref<CameraShake> _camera;

    HudCharacterBinding _character;
    // The action type as a number; it also selects the charge to read from the skill component.
    int32_t _containerIdx = 0;
    // Not owned; nullptr when neither the character's rank nor the preview rank gives a skill.
    const ActionContainerData* _actionInfo = nullptr;
    bool _isLocked = false;
    // Set when the charge is full and cleared on use, so it says nothing about whether another
    // skill is running.
    bool _actionReady = false;
    bool _isDead = false;
    bool _isFever = false;
    // 0 while not subscribed; OnDestroy hands the id back to the event.
    RuntixEvent::Multicast<bool>::Id _autoPlaySubscription = 0;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
