/*
 * Drives one party card from the character bound in SetData. Hp methods read the live
 * AliveComponent through the binding and either jump a fill or tween it, while the end of the red
 * trail can also finish a death. The booster runs from an offer, through a click, to two delayed
 * buffs, with the visible effect objects serving as its state. Delayed steps remember _run and are
 * dropped once SetData has raised it, so SetData must run first and again for each new character.
 */
#include "battle/view/hud/character_element.h"

#include "battle/core/components/alive_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/view/hud/hud_tutorial.h"
#include "data/battle_records/actors/character_data.h"
#include "data/static_data/totem_info.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/extensions/number_text.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/set_active.h"
#include "platform/tween/tweens.h"
#include "ui/sprites/constant.h"
#include "ui/widgets/gray_extension.h"

namespace QARVO::Play::View::GamePlayCharacter {

namespace {

constexpr const char* kBoosterTutorialStep = "IngameBoosterUse_BoosterButton";

// A reference that points to nothing counts as not shown.
bool Shown(const platform::Ref<platform::SceneObject>& object) { return object && object->ActiveSelf(); }

}  // namespace

void CharacterElement::Awake() {
    if (platform::Button* booster = _boosterBt.Get()) booster->onClick.AddListener([this] { OnClick_UseBooster(); });
    if (platform::Button* totem = _totemBt.Get()) totem->onClick.AddListener([this] { OnClick_Totem(); });
}

float CharacterElement::Fill(const platform::Ref<platform::Image>& image) { return image ? image->FillAmount() : 0; }

// A jump ends a tween still running on the fill, which would otherwise overwrite it.
void CharacterElement::SetFill(const platform::Ref<platform::Image>& image, float value) {
    if (platform::Image* live = image.Get()) {
        platform::KillTweensOf(*live);
        live->SetFillAmount(value);
    }
}

// The tween starts from the amount shown at the moment of the call and takes kHpTweenTime. With no
// image, onComplete runs at once, so work that waits for the trail, such as finishing a death,
// still happens on a card without that fill.
void CharacterElement::TweenFill(const platform::Ref<platform::Image>& image, float to, std::function<void()> onComplete) {
    platform::Image* live = image.Get();
    if (live == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    // The setter may be called after the image or the card has gone, so both are held as Refs and
    // checked again on use.
    platform::Ref<platform::Image> target = image;
    platform::Ref<CharacterElement> self(this);
    const int32_t run = _run;
    platform::KillTweensOf(*live);
    platform::TweenFloat(live->FillAmount(), to, kHpTweenTime,
                         [target](float value) {
                             if (platform::Image* fill = target.Get()) fill->SetFillAmount(value);
                         })
        .SetTarget(*live)
        .OnComplete([self, run, onComplete = std::move(onComplete)] {
            // A card refilled during the tween has a higher _run, so the step meant for the
            // previous character is dropped.
            if (self && self->_run == run && onComplete) onComplete();
        });
}

void CharacterElement::SetData(int32_t slotType, CharacterEntity* character, GSystem::ManagerCacheSystem* cache, bool isAuto) {
    // Raised before anything else changes, which cuts off tween ends and buff timers started for
    // the previous character.
    ++_run;
    _characterEntity = HudCharacterBinding(cache, character);
    // With no character, the binding answers none and the name, level, rank and portrait keep what
    // they showed before.
    const CharacterData* data = character != nullptr ? character->CharacterInfo : nullptr;
    if (QvText* name = _name.Get(); name != nullptr && data != nullptr) name->SetLocale(data->Name());
    if (QvText* level = _level.Get(); level != nullptr && character != nullptr) level->SetText(Extensions::ToLevelString(character->Level));
    if (auto* rank = _rank.Get(); rank != nullptr && character != nullptr) rank->SetData(character->Rank, 5);
    if (platform::Image* portrait = _character.Get(); portrait != nullptr && character != nullptr) {
        UI::Constant::SetCharacterSprite(*portrait, character->Id, character->Rank);
    }
    if (auto* icons = _statusIconGroupView.Get()) icons->SetData(data);

    for (const auto* fill : {&_hpSlider, &_hpRedSlider, &_hpGreenSlider}) SetFill(*fill, 1);
    platform::SetActive(_grHit, false);
    SetGray(false);
    for (const auto* effect : {&_effectTopDamage, &_effectTopKill, &_effectTopDamageClick, &_effectTopKillClick}) platform::SetActive(*effect, false);
    IsBoosterOn = false;
    // Has to follow SetGray(false), which switches the auto animation on whatever isAuto says.
    platform::SetActive(_autoAni, isAuto);

    const TotemInfo* totem = TotemInfo::GetTotemInfo(slotType, 1);
    // Replaced on every filling, so the totem button never acts for an earlier character; it is
    // null when there is no character or no cache.
    _createTotem = character != nullptr && cache != nullptr ? std::make_unique<GSystem::CreateTotem>(cache, character, totem) : nullptr;
}

// Gray empties all three fills and normal fills them completely, without looking at the real hp. A
// character that comes back with partial hp therefore needs SetHpFill afterwards, and SetAutoPlay
// if the auto animation should stay off.
void CharacterElement::SetGray(bool value) {
    _isGray = value;
    const float fill = value ? 0.0f : 1.0f;
    for (const auto* image : {&_hpSlider, &_hpRedSlider, &_hpGreenSlider}) SetFill(*image, fill);
    TweenFill(_hpSlider, fill);
    TweenFill(_hpRedSlider, fill);
    if (QvText* name = _name.Get()) UI::GrayExtension::SetGray(*name, value);
    if (QvText* level = _level.Get()) UI::GrayExtension::SetGray(*level, value);
    if (platform::Image* portrait = _character.Get()) UI::GrayExtension::SetGray(*portrait, value, true);
    if (auto* icons = _statusIconGroupView.Get()) icons->ActiveAll(!value);
    platform::SetActive(_autoAni, !value);
}

void CharacterElement::ActiveStatusIcon(int32_t iconId, bool value, const std::string& message) {
    if (auto* icons = _statusIconGroupView.Get()) icons->ActiveIcon(iconId, value);
    if (!value) return;
    if (BuffFont* caption = _buffFont.Get()) {
        // The text and arrows are set before the caption becomes active, because its first Awake
        // hides a caption that has not been shown yet.
        caption->Show(message);
        caption->Owner().SetActive(true);
    }
}

// Reports the death to the alive system without an attacker or other cause. It checks the state
// afresh because it also runs at the end of the red trail: a character healed above zero by then,
// or already dead, is left alone.
void CharacterElement::FinishDeath() {
    CharacterEntity* character = _characterEntity.Character();
    AliveComponent* alive = _characterEntity.Alive();
    if (character == nullptr || alive == nullptr || alive->IsDead || alive->Hp > 0) return;
    _characterEntity.Cache()->AliveSystem()->OnAliveDead(*character, nullptr, nullptr, FinishReasonType::Undefined);
}

void CharacterElement::UpdateHp() {
    AliveComponent* alive = _characterEntity.Alive();
    if (alive == nullptr || alive->IsDead) return;
    // At zero hp the death is finished right away and the fills are not moved.
    if (alive->Hp <= 0) {
        FinishDeath();
        return;
    }
    const float ratio = alive->HpRatio();
    SetFill(_hpSlider, ratio);
    SetFill(_hpGreenSlider, ratio);
    // For a ratio of 0.6, the hp and green fills are already at 0.6 while red takes 0.3 seconds to
    // reach it. The check at the end catches hp that fell to zero during the trail.
    TweenFill(_hpRedSlider, ratio, [this] { FinishDeath(); });
}

// Jumps all three fills to the current ratio with no trail, for hp that changed without a hit or
// heal to show.
void CharacterElement::SetHpFill() {
    AliveComponent* alive = _characterEntity.Alive();
    if (alive == nullptr || alive->IsDead) return;
    for (const auto* image : {&_hpSlider, &_hpRedSlider, &_hpGreenSlider}) SetFill(*image, alive->HpRatio());
}

// The reverse of damage: going from 0.4 to 0.7, green jumps to 0.7 and the hp fill climbs after
// it. The red fill is not touched.
void CharacterElement::HealHp() {
    AliveComponent* alive = _characterEntity.Alive();
    if (alive == nullptr || alive->IsDead) return;
    SetFill(_hpGreenSlider, alive->HpRatio());
    TweenFill(_hpSlider, alive->HpRatio());
}

void CharacterElement::PlayHit() {
    platform::SetActive(_grHit, true);
    if (platform::Animator* animator = _animator.Get()) animator->Play("Hit");
}

void CharacterElement::PlayHeal() {
    platform::SetActive(_grHit, true);
    if (platform::Animator* animator = _animator.Get()) animator->Play("Heal");
}

// The offer effect doubles as the flag, so a card without that object never reports an offer and
// its booster click starts nothing.
bool CharacterElement::BoosterOffered() const { return Shown(_effectTopDamage); }

bool CharacterElement::BoosterUsed() const { return Shown(_effectTopDamageClick); }

void CharacterElement::SetBooster(const std::string& topDamageCharacterId) {
    const CharacterEntity* bound = _characterEntity.Bound();
    if (bound == nullptr || topDamageCharacterId.empty() || bound->Id != topDamageCharacterId) return;
    IsBoosterOn = true;
    platform::SetActive(_effectTopDamage, true);
}

void CharacterElement::OnClick_UseBooster() {
    IsBoosterOn = false;
    CharacterEntity* character = _characterEntity.Character();
    // A non-null Character() means the world is alive, so the cache fetched below cannot be null.
    if (BoosterOffered() && character != nullptr) {
        GSystem::ManagerCacheSystem* cache = _characterEntity.Cache();
        if (cache->PlayResultSystem() != nullptr) cache->PlayResultSystem()->OnUseBoosterDamage(*character);
        // Hiding the offer makes BoosterOffered false, so a second click cannot start the booster
        // again.
        platform::SetActive(_effectTopDamage, false);
        platform::SetActive(_effectTopDamageClick, true);
        ::MoveComponent* move = _characterEntity.Move();
        // Stays on until the first AttachBuff for this character switches it off.
        if (move != nullptr) move->SetBoosterOn(true);

        auto param = std::make_shared<EventDisp::AttachManuallyParam>();
        param->Entity = character;
        param->MoveComponent = move;
        param->EffectId = BoosterEfeect_Damage;
        param->OwnerSystem = cache->OwnerSystem();
        EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::AttachManually, param);

        // The buffs arrive after two seconds of play at the current speed. By then the card may have
        // been refilled, or the battle or the character gone: then the step does nothing.
        const float delay = static_cast<float>(Booster_StopTime) / PlayTimeInfo::TimeScale;
        platform::Ref<CharacterElement> self(this);
        const int32_t run = _run;
        // Each buff has its own timer with the same delay: at a time scale of 2 both come due
        // after 1 second instead of 2.
        for (const char* buff : {BoosterBuff_Damage, BoosterBuff_MoveSpeed}) {
            CoroutineManager::StartWaitForSecAction(
                delay,
                [self, run, buffId = std::string(buff)] {
                    if (self && self->_run == run && self->_characterEntity.Character() != nullptr) self->AttachBuff(buffId);
                },
                1);
        }
    }
    // The tutorial step is cleared on every click, even when no booster was offered.
    if (HudTutorial* tutorial = HudTutorial::Current()) tutorial->ClearStep(kBoosterTutorialStep, true);
}

void CharacterElement::AttachBuff(const std::string& buffId) {
    // The click effects are hidden before the character is looked up, so they disappear even if it
    // has gone.
    platform::SetActive(_effectTopDamageClick, false);
    platform::SetActive(_effectTopKillClick, false);
    CharacterEntity* character = _characterEntity.Character();
    if (character == nullptr) return;
    if (::MoveComponent* move = _characterEntity.Move()) move->SetBoosterOn(false);
    // The character is passed twice because it is both the giver and the receiver of the buff.
    if (GSystem::BuffSystem* buffs = _characterEntity.Cache()->BuffSystem()) buffs->TryAttachBuff(*character, *character, buffId);
}

void CharacterElement::SetAutoPlay(bool value) { platform::SetActive(_autoAni, value); }

void CharacterElement::OnClick_Totem() {
    platform::Button* button = _totemBt.Get();
    // The binding is asked before CanUseTotem, so a totem creator whose character or world has
    // gone is not called.
    const bool usable = _createTotem != nullptr && _characterEntity.Character() != nullptr && _createTotem->CanUseTotem();
    if (!usable) {
        if (button != nullptr) button->Owner().SetActive(false);
        return;
    }
    _createTotem->SpawnTotem();
    // Asked again after the spawn, so the button stays only while another totem can be used.
    if (button != nullptr) button->Owner().SetActive(_createTotem->CanUseTotem());
}

}  // namespace QARVO::Play::View::GamePlayCharacter
