/*
 * Drives one skill button through a cycle of charging, ready and used. SetData binds it to a
 * character and an action type; from then on Update polls the character's skill component until
 * the slot is charged, and SetReady switches the look and the ready flag together. A tap goes
 * through UseSkill, which checks CanUseSkill, while automatic play calls UseAction directly; both
 * make the button charge again. Fever mode and the grey look of a dead character lie on top of
 * this cycle, and death stops the polling.
 */
#include "battle/view/hud/skill_element.h"

#include <string>

#include "battle/core/auto_play/skill_use.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/skill_system.h"
#include "battle/view/cutscene/cut_scene_panel.h"
#include "data/battle_records/actions/action_container_data.h"
#include "data/battle_records/actors/character_data.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "foundation/locale/locale_manager.h"
#include "platform/core/log.h"
#include "platform/format/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/set_active.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Play::View::GamePlayCharacter {

namespace {

// The rank whose skill a locked slot displays, since the character's own rank gives it none.
constexpr int32_t kLockedPreviewRank = 3;

void SetFill(const platform::Ref<platform::Image>& image, float value) {
    if (platform::Image* live = image.Get()) live->SetFillAmount(value);
}

void Tint(const platform::Ref<platform::Image>& image, bool gray) {
    if (platform::Image* live = image.Get()) live->SetColor(gray ? UI::GrayExtension::Gray : platform::Color{1, 1, 1, 1});
}

}  // namespace

// 3.2 seconds show as "3" and 0.4 as "0.4", so the decimal appears just for the last second.
std::string SkillElement::FormatCoolTime(float seconds) {
    return platform::Format(seconds >= 1 ? "{0:F0}" : "{0:F1}", seconds);
}

std::string SkillElement::CoolTimeText() const { return _coolTimeText ? _coolTimeText->GetText() : std::string(); }

::SkillComponent* SkillElement::SkillComponent() const {
    // Looked up by the character's serial on each call and not kept, so callers must handle
    // nullptr every time.
    CharacterEntity* character = _character.Character();
    GSystem::SkillSystem* skills = character != nullptr ? _character.Cache()->SkillSystem() : nullptr;
    return skills != nullptr ? skills->GetComponent(character->Serial()) : nullptr;
}

void SkillElement::Start() {
    if (UI::LongButton* button = _StartActionLongBt.Get()) {
        button->onClick.AddListener([this] { UseSkill(); });
        button->_onLongClick.AddListener([this] { Describe(); });
    }
}

void SkillElement::OnDestroy() {
    // Existing can give nullptr, and then there is no event left to unsubscribe from. An id of 0
    // means this button never subscribed.
    if (RuntixEvent* events = RuntixEvent::Existing(); events != nullptr && _autoPlaySubscription != 0) events->AutoPlaySkillSettingEvent.Remove(_autoPlaySubscription);
    _autoPlaySubscription = 0;
}

void SkillElement::SetData(ActionType actionType, CharacterEntity* character, GSystem::ManagerCacheSystem* cache, bool isAuto) {
    // The binding and the container index come first because ShowCharge, further down, finds the
    // skill component and its charge through them.
    _character = HudCharacterBinding(cache, character);
    _containerIdx = static_cast<int32_t>(actionType);
    _isDead = false;
    const CharacterData* data = character != nullptr ? character->CharacterInfo : nullptr;
    _actionInfo = character != nullptr ? GSystem::SkillUse::RankSkill(data, character->Rank, actionType) : nullptr;
    _isLocked = _actionInfo == nullptr;
    // The lock is decided before this second lookup, so the borrowed skill fills the icon and the
    // tooltip but never makes the slot usable.
    if (_isLocked) _actionInfo = GSystem::SkillUse::RankSkill(data, kLockedPreviewRank, actionType);

    if (platform::Image* icon = _icon.Get()) {
        icon->SetSprite(UI::Constant::GetStatusIcon(_actionInfo != nullptr ? _actionInfo->IconId : 0));
        UI::GrayExtension::SetGray(*icon, _isLocked, false);
    }
    if (platform::Image* icon = _characterIcon.Get(); icon != nullptr && character != nullptr) {
        icon->SetSprite(UI::Constant::GetCharacterSmallSprite(character->Id));
        UI::GrayExtension::SetGray(*icon, false, false);
    }
    Tint(_iconBG, false);
    Tint(_characterIconBG, false);
    if (platform::Image* frame = _ultImage.Get()) frame->Owner().SetActive(actionType == ActionType::Skill_2);
    if (UI::LongButton* button = _StartActionLongBt.Get()) button->SetInteractable(true);
    platform::SetActive(_autoAni, isAuto);

    // Drops the readiness of an earlier binding and shows the charge at once; a slot that is
    // already charged becomes ready here without waiting for Update.
    _actionReady = false;
    ShowCharge();
    // SetData may run again for the same button, and this guard keeps it to one subscription. The
    // callback holds a Ref and tests it, so an event that comes after the button is gone does
    // nothing.
    if (_autoPlaySubscription == 0) {
        _autoPlaySubscription = RuntixEvent::Instance().AutoPlaySkillSettingEvent.Add([self = platform::Ref<SkillElement>(this)](bool value) {
            if (self) self->SetAutoPlay(value);
        });
    }
    SetFeverReadyMode(false);
}

bool SkillElement::CanUseSkill() const {
    const ::SkillComponent* skills = SkillComponent();
    // Readiness is the button's own flag, while a skill in use and the cut-in gate are asked live,
    // so a charged button can still refuse.
    return _actionReady && !_isLocked && skills != nullptr && !skills->UsingSkill() && CutScenePanel::IsReady && !_isDead;
}

void SkillElement::ShowCharge() {
    const ::SkillComponent* skills = SkillComponent();
    if (skills == nullptr) return;
    // Refreshed while the slot charges, as ShowCharge is no longer called once the slot is ready.
    platform::SetActive(_stopCoolTime, skills->StopCoolTime > 0);
    const auto charge = skills->IsCharged(_containerIdx);
    if (charge.charged) {
        SetReady(true);
        return;
    }
    if (QvText* text = _coolTimeText.Get()) text->SetText(FormatCoolTime(charge.remaining));
    // The cover shrinks as the charge grows: a ratio of 0.25 leaves 0.75 of the icon covered.
    SetFill(_blockSkill, 1 - charge.ratio);
}

void SkillElement::Update() {
    if (PlayTimeInfo::StopTime || _isDead) return;
    const ::SkillComponent* skills = SkillComponent();
    if (skills == nullptr) return;
    if (!_actionReady) {
        ShowCharge();
        return;
    }
    // A ready button is covered again while the character uses a skill or the cut-in gate is
    // closed, the same two conditions that make CanUseSkill refuse.
    platform::SetActive(_blockBg, skills->UsingSkill() || !CutScenePanel::IsReady);
}

void SkillElement::SetReady(bool value) {
    if (platform::Animator* shine = _shineAni.Get()) shine->Play(value ? "SkillSlotReflectEffect" : "SkillSlotReflectEffect_None");
    _actionReady = value;
    platform::SetActive(_blockBg, !value);
    if (QvText* text = _coolTimeText.Get()) text->SetText("");
    SetFill(_blockSkill, 0);
}

void SkillElement::UseAction() {
    // Clears the ready flag first, so the next Update goes back to polling the charge.
    SetReady(false);
    CharacterEntity* character = _character.Character();
    if (character == nullptr) return;
    const auto container = static_cast<ActionType>(_containerIdx);
    const CharacterData* data = GSystem::SkillUse::Use(*_character.Cache(), *character, container);
    CameraShake* camera = _camera.Get();
    // The record returned by Use tells whether this skill shakes the camera; without a record or a
    // camera the shake is skipped.
    if (camera != nullptr && data != nullptr) {
        if (container == ActionType::Skill_2 && data->UltSkillShake) {
            camera->UltSkillShake(-1);
        } else if (container != ActionType::Skill_2 && data->SkillShake) {
            camera->SkillShake(-1);
        }
    }

    if (_isFever) {
        if (GSystem::ManagerCacheSystem* live = _character.Cache(); live != nullptr && live->FeverSystem() != nullptr) live->FeverSystem()->OnFeverButtonClick();
        // The order matters: SetFeverReadyMode also switches the click effect off, so that effect
        // has to be turned on after it.
        SetFeverReadyMode(false);
        platform::SetActive(_effectFeverClick, true);
    }
}

void SkillElement::UseSkill() {
    if (CanUseSkill()) UseAction();
}

void SkillElement::Describe() {
    // Works for a locked slot too, which then describes the skill of the preview rank.
    if (_actionInfo == nullptr) return;
    platform::Image* icon = _icon.Get();
    TooltipHelper::ShowTooltip("", icon != nullptr ? icon->Sprite() : nullptr, LocaleManager::Instance().Get(_actionInfo->Name()),
                               LocaleManager::Instance().Get(_actionInfo->Desc()), icon != nullptr ? &icon->Owner() : &Owner(), false,
                               false, 110);
}

void SkillElement::SetFeverReadyMode(bool value) {
    _isFever = value;
    platform::SetActive(_effectFever, value);
    platform::SetActive(_effectFeverClick, false);
}

void SkillElement::SetAutoPlay(bool value) {
    platform::SetActive(_autoAni, value);
    if (CharacterEntity* character = _character.Character()) character->SetAutoPlay(value);
}

void SkillElement::SetGray(bool value) {
    _isDead = value;
    // A locked skill stays grey even when the character's own grey look is lifted.
    if (platform::Image* icon = _icon.Get()) UI::GrayExtension::SetGray(*icon, value || _isLocked, false);
    if (platform::Image* icon = _characterIcon.Get()) UI::GrayExtension::SetGray(*icon, value, false);
    Tint(_iconBG, value);
    Tint(_characterIconBG, value);
    if (platform::Image* frame = _ultImage.Get()) frame->Owner().SetActive(!value && _containerIdx == static_cast<int32_t>(ActionType::Skill_2));
    platform::SetActive(_autoAni, !value);
    if (UI::LongButton* button = _StartActionLongBt.Get()) button->SetInteractable(!value);
    // Update returns early for a dead character, so the cover, the text and the shine are settled
    // here instead of being left as the last frame drew them.
    platform::SetActive(_blockBg, false);
    if (QvText* text = _coolTimeText.Get()) text->SetText("");
    if (platform::Animator* shine = _shineAni.Get()) shine->Play("SkillSlotReflectEffect_None");
}

}  // namespace QARVO::Play::View::GamePlayCharacter
