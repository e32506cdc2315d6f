/*
 * Declares a view that shows a character and reports growth clicks, leaving the decisions to its
 * owner. SetData comes first, as it supplies the character and the callbacks the other methods
 * rely on. The owner then opens a confirm step with SetLevelUp or SetRankUp and leaves it with
 * SetCancel, while the confirm handlers send the requests. The scene's button groups carry the
 * state of that step.
 */
#pragma once

#include <functional>
#include <memory>

#include "foundation/event_disp/params/character_slot_type.h"
#include "lobby/characters/info/character_skill_slot.h"
#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/widgets/qv_button.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
// A forward declaration is enough here because the header just holds a shared_ptr to the
// character. Code that reads its members has to include player/db/character.h.
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// The character information header: portrait, name, movement kind, rank stars and level, and the growth
// buttons (level-up, level-up to the highest affordable level, rank-up, level reset), each opening a
// confirm step that shows its price before the request goes to the character service.
class CharacterInfoView : public platform::Component {
public:
    using CharacterRef = std::shared_ptr<QARVO::Model::DB::Character>;
    using Action = std::function<void()>;
    // How long the level-up effect stays visible before PlayLevelUp's delayed action hides it
    // again.
    static constexpr float kLevelUpEffectSeconds = 0.6f;

    // Call it again whenever the character's level, rank or ownership changes, because the view
    // does not watch for changes. All four callbacks are replaced on each call, so one passed
    // empty switches its click off.
    void SetData(CharacterRef character, CharacterSlotType selectedSlot, Action onClickSkillSlot, Action onClickLevelUp, Action onClickRankUp,
                 Action onClickCancelEnhance);
    // Open the confirm step; false (with the refusal's toast) when the step is not possible.
    bool SetLevelUp();
    // Checks the top rank but not the price; a lack of pieces is reported on the confirm click.
    bool SetRankUp();
    // The cancel button does not call this by itself, it runs onClickCancelEnhance. The owner has
    // to call SetCancel from there for the plain buttons to come back.
    void SetCancel();

    // The confirm handlers trust the button state set by SetData and do not test the level or rank
    // again, so they need a SetData with a character before them.
    void OnClick_ConfirmLevelUp();
    void OnClick_ConfirmMaxLevelUp();
    void OnClick_ConfirmRankUp();
    void OnClick_Reset();
    void OnClick_PierceToolTip();

    // The getters return raw pointers that this view does not hand over, and they can be null when
    // the reference is not bound.
    UI::QvButton* LevelUpButton() const { return _levelUpButton.Get(); }
    UI::QvButton* RankUpButton() const { return _rankUpButton.Get(); }
    UI::QvButton* ConfirmLevelUpBt() const { return _confirmLevelUpBt.Get(); }
    UI::QvButton* ConfirmMaxLevelUpBt() const { return _confirmMaxLevelUpBt.Get(); }
    UI::QvButton* ConfirmRankUpBt() const { return _confirmRankUpBt.Get(); }
    platform::Button* ResetButton() const { return _resetButton.Get(); }
    platform::Button* CancelButton() const { return _cancelBt.Get(); }
    QvText* LevelText() const { return _levelText.Get(); }
    QvText* ConfirmMaxLevel() const { return _confirmMaxLevel.Get(); }
    // True while the confirm group itself is active, whichever of the two steps opened it.
    bool IsConfirming() const;

    // The skill slot (not the passive or the ultimate).
    CharacterSkillSlot* SkillSlot() const { return _skill.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // ShowPrices uses the level-up, rank-up and confirm buttons without a null check, so they
        // have to stay Required. References without that mark are checked at each use.
        fields.Reference("_animator", &CharacterInfoView::_animator)
            .Reference("_backGlowImage", &CharacterInfoView::_backGlowImage)
            .Reference("_characterImage", &CharacterInfoView::_characterImage, platform::Need::Required)
            .Reference("_levelUpEffect", &CharacterInfoView::_levelUpEffect)
            .Reference("_rankElement", &CharacterInfoView::_rankElement)
            .Reference("_resetButton", &CharacterInfoView::_resetButton)
            .Reference("_nameText", &CharacterInfoView::_nameText)
            .Reference("_levelText", &CharacterInfoView::_levelText, platform::Need::Required)
            .Reference("_pierceImage", &CharacterInfoView::_pierceImage)
            .Reference("_pierceToolTip", &CharacterInfoView::_pierceToolTip)
            .Reference("_grBt", &CharacterInfoView::_grBt, platform::Need::Required)
            .Reference("_levelUpButton", &CharacterInfoView::_levelUpButton, platform::Need::Required)
            .Reference("_rankUpButton", &CharacterInfoView::_rankUpButton, platform::Need::Required)
            .Reference("_grConfirmBt", &CharacterInfoView::_grConfirmBt, platform::Need::Required)
            .Reference("_confirmLevelUpBt", &CharacterInfoView::_confirmLevelUpBt, platform::Need::Required)
            .Reference("_confirmMaxLevel", &CharacterInfoView::_confirmMaxLevel)
            .Reference("_confirmMaxLevelUpBt", &CharacterInfoView::_confirmMaxLevelUpBt, platform::Need::Required)
            .Reference("_confirmLevelUpCanvasGroup", &CharacterInfoView::_confirmLevelUpCanvasGroup)
            .Reference("_confirmRankUpCanvasGroup", &CharacterInfoView::_confirmRankUpCanvasGroup)
            .Reference("_confirmRankUpBt", &CharacterInfoView::_confirmRankUpBt, platform::Need::Required)
            .Reference("_cancelBt", &CharacterInfoView::_cancelBt, platform::Need::Required)
            .Reference("_passiveSkill", &CharacterInfoView::_passiveSkill)
            .Reference("_skill", &CharacterInfoView::_skill)
            .Reference("_ultSkill", &CharacterInfoView::_ultSkill);
    }

protected:
    void Start() override;
    // Undoes Start by removing the button listeners, which point back at this object.
    void OnDestroy() override;

private:
    // Switches between the plain and the confirm buttons; SetLevelUp and SetRankUp then choose
    // which confirm button stays visible.
    void ActiveConfirmButton(bool on);
    // Puts the cap in gray behind the level. Callers pass finished text, which is how a preview
    // can colour either part green.
    void ShowLevelLine(const std::string& level, const std::string& cap);
    void ShowPrices(bool owned);
    void PlayLevelUp();

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Image> _backGlowImage;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::SceneObject> _levelUpEffect;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<platform::Button> _resetButton;
    platform::Ref<QvText> _nameText;
    platform::Ref<QvText> _levelText;
    platform::Ref<platform::Image> _pierceImage;
    platform::Ref<platform::Button> _pierceToolTip;
    // Shown in turn with _grConfirmBt: when one group is active the other is not.
    platform::Ref<platform::SceneObject> _grBt;
    platform::Ref<UI::QvButton> _levelUpButton;
    platform::Ref<UI::QvButton> _rankUpButton;
    platform::Ref<platform::SceneObject> _grConfirmBt;
    platform::Ref<UI::QvButton> _confirmLevelUpBt;
    platform::Ref<QvText> _confirmMaxLevel;
    platform::Ref<UI::QvButton> _confirmMaxLevelUpBt;
    platform::Ref<platform::CanvasGroup> _confirmLevelUpCanvasGroup;
    platform::Ref<platform::CanvasGroup> _confirmRankUpCanvasGroup;
    platform::Ref<UI::QvButton> _confirmRankUpBt;
    platform::Ref<platform::Button> _cancelBt;
    platform::Ref<CharacterSkillSlot> _passiveSkill;
    platform::Ref<CharacterSkillSlot> _skill;
    platform::Ref<CharacterSkillSlot> _ultSkill;
    // Shared with the owner, so the object stays alive for a click that comes after the owner has
    // moved on. Null until SetData.
    CharacterRef _character;
    CharacterSlotType _selectedSlot = CharacterSlotType::Slot1;
    // These four may be empty, so each is tested before it is called.
    Action _onClickSkillSlot;
    Action _onClickLevelUp;
    Action _onClickRankUp;
    Action _onClickCancelEnhance;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
