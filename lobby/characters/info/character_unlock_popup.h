#pragma once

#include <memory>
#include <vector>

#include "lobby/characters/info/character_skill_info_slot.h"
#include "platform/anim/animator.h"
#include "platform/tween/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/popup/base_popup.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel::Info {

// The celebration of a newly unlocked character: its portrait turning from a silhouette into colour,
// its name and its three abilities. Closing it starts the next automatic unlock or rank-up, if any.
class CharacterUnlockPopup : public UI::BasePopup {
public:
    static constexpr const char* Key = "CharacterUnlockPopup";
    static constexpr float kSilhouetteScale = 1.3f;

    // Fire-and-forget; the network lock shows while the popup is made.
    static void Show(std::shared_ptr<QARVO::Model::DB::Character> character);

    void SetData(std::shared_ptr<QARVO::Model::DB::Character> character);
    void OnClick_SkipTweening();
    void Close() override;

    const platform::Sequence& Timeline() const { return _sequence; }
    // The passive's, the skill's and the ultimate's slots, in that order (null where the template has none).
    std::vector<const CharacterSkillInfoSlot*> AbilitySlots() const { return {_passiveSkill.Get(), _skill.Get(), _ultSkill.Get()}; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        BasePopup::DeclareFields(fields);
        fields.Value("_colorFadeTime", &CharacterUnlockPopup::_colorFadeTime)
            .Value("_closeIntervalTime", &CharacterUnlockPopup::_closeIntervalTime)
            .Reference("_animator", &CharacterUnlockPopup::_animator)
            .Reference("_skipPanel", &CharacterUnlockPopup::_skipPanel)
            .Reference("_characterImage", &CharacterUnlockPopup::_characterImage, platform::Need::Required)
            .Reference("_nameText", &CharacterUnlockPopup::_nameText)
            .Reference("_grSkill", &CharacterUnlockPopup::_grSkill)
            .Reference("_passiveSkill", &CharacterUnlockPopup::_passiveSkill)
            .Reference("_skill", &CharacterUnlockPopup::_skill)
            .Reference("_ultSkill", &CharacterUnlockPopup::_ultSkill);
    }

protected:
    void Awake() override;

private:
    static platform::Task<void> Open(std::shared_ptr<QARVO::Model::DB::Character> character);

    float _colorFadeTime = 0.5f;
    float _closeIntervalTime = 1.0f;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Button> _skipPanel;
    platform::Ref<platform::Image> _characterImage;
    platform::Ref<QvText> _nameText;
    platform::Ref<platform::SceneObject> _grSkill;
    platform::Ref<CharacterSkillInfoSlot> _passiveSkill;
    platform::Ref<CharacterSkillInfoSlot> _skill;
    platform::Ref<CharacterSkillInfoSlot> _ultSkill;
    platform::Sequence _sequence;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
