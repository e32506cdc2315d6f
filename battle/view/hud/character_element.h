#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/systems/create_totem.h"
#include "battle/view/hud/buff_font.h"
#include "battle/view/hud/hud_character_binding.h"
#include "battle/view/hud/status_icon_group_view.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Play::View::GamePlayCharacter {

// The party card of one character on the battle screen: name, level, rank, portrait, status icons,
// three hp fills (current hp, a red trail that catches up after damage, a green fill that shows a
// heal at once), the booster offered to the top-damage character and the totem button. It also ends
// a character's death once its hp has reached zero.
class CharacterElement : public platform::Component {
public:
    static constexpr int32_t Booster_StopTime = 2;
    static constexpr const char* BoosterEfeect_Damage = "CH_CM_BF1_EF";
    static constexpr const char* BoosterBuff_Damage = "CH_CM_BF1";
    static constexpr const char* BoosterBuff_MoveSpeed = "CH_CM_BF2";
    static constexpr float kHpTweenTime = 0.3f;

    // A booster is offered to this card.
    bool IsBoosterOn = false;

    void SetData(int32_t slotType, CharacterEntity* character, GSystem::ManagerCacheSystem* cache, bool isAuto);
    void SetGray(bool value);
    void ActiveStatusIcon(int32_t iconId, bool value, const std::string& message);
    void UpdateHp();
    void SetHpFill();
    void HealHp();
    void PlayHit();
    void PlayHeal();
    void SetBooster(const std::string& topDamageCharacterId);
    void OnClick_UseBooster();
    void AttachBuff(const std::string& buffId);
    void SetAutoPlay(bool value);
    void OnClick_Totem();

    const HudCharacterBinding& Binding() const { return _characterEntity; }
    Lobby::CharacterPanel::StatusIconGroupView* StatusIcons() const { return _statusIconGroupView.Get(); }
    float HpFill() const { return Fill(_hpSlider); }
    float HpRedFill() const { return Fill(_hpRedSlider); }
    float HpGreenFill() const { return Fill(_hpGreenSlider); }
    bool IsGray() const { return _isGray; }
    bool BoosterOffered() const;
    bool BoosterUsed() const;

    BuffFont* BuffCaption() const { return _buffFont.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_name", &CharacterElement::_name)
            .Reference("_level", &CharacterElement::_level)
            .Reference("_rank", &CharacterElement::_rank)
            .Reference("_character", &CharacterElement::_character)
            .Reference("_statusIconGroupView", &CharacterElement::_statusIconGroupView)
            .Reference("_hpSlider", &CharacterElement::_hpSlider)
            .Reference("_hpRedSlider", &CharacterElement::_hpRedSlider)
            .Reference("_hpGreenSlider", &CharacterElement::_hpGreenSlider)
            .Reference("_grHit", &CharacterElement::_grHit)
            .Reference("_animator", &CharacterElement::_animator)
            .Reference("_effectTopDamage", &CharacterElement::_effectTopDamage)
            .Reference("_effectTopKill", &CharacterElement::_effectTopKill)
            .Reference("_effectTopDamageClick", &CharacterElement::_effectTopDamageClick)
            .Reference("_effectTopKillClick", &CharacterElement::_effectTopKillClick)
            .Reference("_buffFont", &CharacterElement::_buffFont)
            .Reference("_boosterBt", &CharacterElement::_boosterBt)
            .Reference("_autoAni", &CharacterElement::_autoAni)
            .Reference("_totemBt", &CharacterElement::_totemBt);
    }

protected:
    void Awake() override;

private:
    static float Fill(const platform::Ref<platform::Image>& image);
    static void SetFill(const platform::Ref<platform::Image>& image, float value);
    // Tweens the fill on game time; the step after the tween checks that the card still shows `bound`.
    void TweenFill(const platform::Ref<platform::Image>& image, float to, std::function<void()> onComplete = {});
    void FinishDeath();
    void SetEffect(const platform::Ref<platform::SceneObject>& effect, bool active);

    platform::Ref<QvText> _name;
    platform::Ref<QvText> _level;
    platform::Ref<Lobby::Common::RankElement> _rank;
    platform::Ref<platform::Image> _character;
    platform::Ref<Lobby::CharacterPanel::StatusIconGroupView> _statusIconGroupView;
    platform::Ref<platform::Image> _hpSlider;
    platform::Ref<platform::Image> _hpRedSlider;
    platform::Ref<platform::Image> _hpGreenSlider;
    platform::Ref<platform::SceneObject> _grHit;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::SceneObject> _effectTopDamage;
    platform::Ref<platform::SceneObject> _effectTopKill;
    platform::Ref<platform::SceneObject> _effectTopDamageClick;
    platform::Ref<platform::SceneObject> _effectTopKillClick;
    platform::Ref<BuffFont> _buffFont;
    platform::Ref<platform::Button> _boosterBt;
    platform::Ref<platform::SceneObject> _autoAni;
    platform::Ref<platform::Button> _totemBt;

    HudCharacterBinding _characterEntity;
    std::unique_ptr<GSystem::CreateTotem> _createTotem;
    // Counts fillings, so that a delayed step of an earlier character finds the card refilled.
    int32_t _run = 0;
    bool _isGray = false;
};

}  // namespace QARVO::Play::View::GamePlayCharacter
