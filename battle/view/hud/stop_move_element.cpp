/*
 * Runs a button that holds a party character still for a moment and then makes the player wait
 * before the next use. A tap calls StopMove, which starts the timer and freezes the character, and
 * then SetReady(false), which lets Update count that timer down. The one timer serves both phases:
 * Update first releases the character part of the way through and later makes the button ready
 * again.
 */
#include "battle/view/hud/stop_move_element.h"

#include "battle/core/entities/character_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/hud/skill_element.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/locale/locale_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/scene_object.h"
#include "ui/helpers/tooltip_helper.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Play::View::GamePlayCharacter {

namespace {

constexpr const char* kTooltipKey = "Ingame_ToolTip_StopMove";

void Tint(const platform::Ref<platform::Image>& image, bool gray) {
    if (platform::Image* live = image.Get()) live->SetColor(gray ? UI::GrayExtension::Gray : platform::Color{1, 1, 1, 1});
}

}  // namespace

void StopMoveElement::Start() {
    if (UI::LongButton* button = _LongButton.Get()) {
        button->onClick.AddListener([this] { OnClick_Stop(); });
        button->_onLongClick.AddListener([this] {
            platform::Image* icon = _icon.Get();
            TooltipHelper::ShowTooltip("", icon != nullptr ? icon->Sprite() : nullptr, LocaleManager::Instance().Get(kTooltipKey), "",
                                       icon != nullptr ? &icon->Owner() : &Owner(), false, false, 90);
        });
    }
}

void StopMoveElement::SetData(CharacterEntity* character, GSystem::ManagerCacheSystem* cache) {
    // Only the flag is cleared here; the SetGray call at the end makes the button ready, so a new
    // binding starts usable whatever the timer held.
    _isStopped = false;
    _character = HudCharacterBinding(cache, character);
    if (platform::Image* icon = _characterIcon.Get(); icon != nullptr && character != nullptr) {
        icon->SetSprite(UI::Constant::GetCharacterSmallSprite(character->Id));
    }
    SetGray(false);
}

void StopMoveElement::SetGray(bool value) {
    _isGray = value;
    if (platform::Image* icon = _icon.Get()) UI::GrayExtension::SetGray(*icon, value, false);
    if (platform::Image* icon = _characterIcon.Get()) UI::GrayExtension::SetGray(*icon, value, false);
    Tint(_iconBG, value);
    Tint(_characterIconBG, value);
    if (platform::Image* glow = _ultImage.Get()) glow->Owner().SetActive(false);
    if (UI::LongButton* button = _LongButton.Get()) button->SetInteractable(!value);
    // Readiness follows the grey look: true covers the button and stops its use, false makes it
    // ready at once.
    SetReady(!value);
}

void StopMoveElement::SetReady(bool value) {
    // This flag also gates Update, so the timer runs only while the button is not ready.
    _isStopReady = value;
    if (platform::SceneObject* cover = _blockBg.Get()) cover->SetActive(!value);
    if (QvText* text = _coolTimeText.Get()) text->SetText("");
    if (platform::Image* glow = _ultImage.Get()) glow->Owner().SetActive(value);
    if (platform::Image* fill = _blockSkill.Get()) fill->SetFillAmount(0);
}

void StopMoveElement::OnClick_Stop() {
    if (!_isStopReady) return;
    // StopMove sets the timer before SetReady lets Update run on it.
    StopMove(true);
    SetReady(false);
}

void StopMoveElement::StopMove(bool value) {
    _isStopped = value;
    // Set only when the stop begins; the release must leave the timer running for the rest of the
    // cool time.
    if (value) _stopCoolTime = Stop_StopCoolTime;
    CharacterEntity* character = _character.Character();
    if (character == nullptr) return;
    character->SetStopMove(value);
    // The view's controller is told only if it is a ViewCharacterController; the entity itself has
    // been told already.
    if (auto* controller = dynamic_cast<Actor::ViewCharacterController*>(character->Controller)) controller->StopMove(value);
    if (character->Collider != nullptr) character->Collider->SetEnabled(!value);
    // The effect message belongs to the start of a stop, so a release ends here.
    if (!value) return;
    auto param = std::make_shared<EventDisp::AttachManuallyParam>();
    param->Entity = character;
    param->MoveComponent = _character.Move();
    param->EffectId = StopMoveEffect;
    param->OwnerSystem = _character.Cache()->OwnerSystem();
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AttachManually, param);
}

void StopMoveElement::Update() {
    if (_isStopReady || _isGray) return;
    _stopCoolTime -= PlayTimeInfo::DeltaTime();
    // With a stop of 2 seconds in a cool time of 6, the release comes when 4 seconds remain. The
    // flag keeps StopMove(false) from running again in later frames.
    if (_isStopped && _stopCoolTime <= Stop_StopCoolTime - Stop_StopTime) StopMove(false);
    if (_stopCoolTime <= 0) {
        SetReady(true);
        return;
    }
    if (QvText* text = _coolTimeText.Get()) text->SetText(SkillElement::FormatCoolTime(_stopCoolTime));
    // The cover runs from full to empty: with 3 of 6 seconds left it fills 0.5.
    if (platform::Image* fill = _blockSkill.Get()) fill->SetFillAmount(_stopCoolTime / Stop_StopCoolTime);
}

}  // namespace QARVO::Play::View::GamePlayCharacter
