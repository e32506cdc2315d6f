/*
 * Declares the popup shown when a character gains a rank. Its state is one tween sequence, a skip
 * flag and references to scene parts registered by name. Show is the entry for callers and returns
 * nothing, while the private Open takes the same character and returns a task. CanSkip and
 * Timeline let other code read the flag and the sequence without changing them.
 */
#pragma once

#include <memory>

#include "lobby/characters/info/character_skill_info_slot.h"
#include "lobby/shell/common/battle_power_element.h"
#include "platform/anim/animator.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/lobby_common/rank_element.h"
#include "ui/popup/base_popup.h"
#include "ui/visual/slam_effect.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
// A forward declaration is enough because Character appears here only inside shared_ptr; code that
// reads its members has to include player/db/character.h.
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// The celebration of a rank-up: the portrait, the star the new rank lights landing with a slam, the
// ability stage the rank improved and the battle power rolling up. The rank-ups that change the
// portrait art (ranks 3 and 6) cannot be skipped. Closing it starts the next automatic unlock or
// rank-up, if any.
class CharacterRankUpPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "CharacterRankUpPopup";

    // Fire-and-forget.
    static void Show(std::shared_ptr<QARVO::Model::DB::Character> character);

    void SetData(std::shared_ptr<QARVO::Model::DB::Character> character);
    void OnClick_Skip();
    void Close() override;

    bool CanSkip() const { return _canSkip; }
    // Refers to the popup's own sequence, so the result must not be kept beyond the popup's
    // lifetime.
    const platform::Sequence& Timeline() const { return _sequence; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // The base popup's references go into the same declaration object first, then this class
        // adds its own.
        BasePopup::DeclareFields(fields);
        fields.Reference("_animator", &CharacterRankUpPopup::_animator)
            .Reference("_characterImage", &CharacterRankUpPopup::_characterImage, platform::Need::Required)
            .Reference("_nextRankCharacterImage", &CharacterRankUpPopup::_nextRankCharacterImage, platform::Need::Required)
            .Reference("_rankUpFx", &CharacterRankUpPopup::_rankUpFx)
            .Reference("_nextRankUpFx", &CharacterRankUpPopup::_nextRankUpFx)
            .Reference("_nameText", &CharacterRankUpPopup::_nameText)
            .Reference("_rankElement", &CharacterRankUpPopup::_rankElement, platform::Need::Required)
            .Reference("_skillView", &CharacterRankUpPopup::_skillView)
            .Reference("_starSlamImage", &CharacterRankUpPopup::_starSlamImage, platform::Need::Required)
            .Reference("_starSlamEffect", &CharacterRankUpPopup::_starSlamEffect, platform::Need::Required)
            .Reference("_canvasGroup", &CharacterRankUpPopup::_canvasGroup, platform::Need::Required)
            .Reference("_battlePower", &CharacterRankUpPopup::_battlePower)
            .Reference("_skipBt", &CharacterRankUpPopup::_skipBt);
    }

protected:
    void Start() override;

private:
    // Static, so no popup has to exist when the task begins. Taking the shared_ptr by value
    // matters for a task: a reference could dangle once the caller has returned.
    static platform::Task<void> Open(std::shared_ptr<QARVO::Model::DB::Character> character);

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<platform::Image> _nextRankCharacterImage;
    platform::Ref<platform::SceneObject> _rankUpFx;
    platform::Ref<platform::SceneObject> _nextRankUpFx;
    platform::Ref<QvText> _nameText;
    platform::Ref<Common::RankElement> _rankElement;
    // A slot outside any list; its one-argument SetData suits that use, as it derives the stage
    // from the character's current rank.
    platform::Ref<CharacterSkillInfoSlot> _skillView;
    platform::Ref<platform::Image> _starSlamImage;
    platform::Ref<UI::SlamEffect> _starSlamEffect;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<Common::BattlePowerElement> _battlePower;
    platform::Ref<platform::Button> _skipBt;
    platform::Sequence _sequence;
    // Starts true, so CanSkip reports a skippable popup until the flag is cleared.
    bool _canSkip = true;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
