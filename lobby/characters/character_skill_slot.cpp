/*
 * Fills one ability icon and routes its tap. SetPassive and SetSkill show stars and store a plain
 * action, while SetSkillSlot hides stars and ultimate mark and stores a tooltip action; all of
 * them share Fill. The tap is decided only in OnClick_Skill, from whichever actions are stored at
 * that moment.
 */
#include "lobby/characters/character_skill_slot.h"

#include <utility>

namespace QARVO::Lobby::CharacterPanel {

void CharacterSkillSlot::Awake() {
    if (platform::Button* button = _toolTipButton.Get()) button->onClick.AddListener([this] { OnClick_Skill(); });
}

void CharacterSkillSlot::OnDestroy() {
    // The listener captures this, so it must not outlive the component. The call clears the
    // button's other listeners as well.
    if (platform::Button* button = _toolTipButton.Get()) button->onClick.RemoveAllListeners();
}

void CharacterSkillSlot::Fill(SpritePtr icon, std::string name, std::string desc) {
    if (platform::Image* image = _icon.Get()) image->SetSprite(std::move(icon));
    // The texts are kept even when there is no icon image, because a later tap and the getters
    // read them.
    _name = std::move(name);
    _desc = std::move(desc);
}

void CharacterSkillSlot::SetPassive(SpritePtr icon, uint8_t rank, std::string name, std::string desc, std::function<void()> onClick) {
    SetSkill(std::move(icon), false, rank, std::move(name), std::move(desc), std::move(onClick));
}

void CharacterSkillSlot::SetSkill(SpritePtr icon, bool isUlt, uint8_t rank, std::string name, std::string desc,
                                  std::function<void()> onClick) {
    // Replaces only the plain action. A tooltip action stored earlier stays and still takes the
    // tap.
    _onClick = std::move(onClick);
    Fill(std::move(icon), std::move(name), std::move(desc));
    if (Common::RankElement* stars = _rankElement.Get()) {
        stars->Owner().SetActive(true);
        stars->SetData(rank, 0);
    }
    if (platform::SceneObject* mark = _ultSkill.Get()) mark->SetActive(isUlt);
}

void CharacterSkillSlot::SetSkillSlot(SpritePtr icon, std::string name, std::string desc, TooltipAction onClick) {
    _onClickToolTip = std::move(onClick);
    Fill(std::move(icon), std::move(name), std::move(desc));
    // A slot may be refilled, so parts that an earlier SetSkill switched on have to be switched
    // off here.
    if (Common::RankElement* stars = _rankElement.Get()) stars->Owner().SetActive(false);
    if (platform::SceneObject* mark = _ultSkill.Get()) mark->SetActive(false);
}

void CharacterSkillSlot::SetToolTipAction(TooltipAction onClick) { _onClickToolTip = std::move(onClick); }

void CharacterSkillSlot::OnClick_Skill() {
    if (_onClickToolTip) {
        if (platform::Image* image = _icon.Get()) _onClickToolTip(*image, _name, _desc);
        // Returns even if the icon is missing, so the plain action never runs while a tooltip
        // action is set.
        return;
    }
    if (_onClick) _onClick();
}

}  // namespace QARVO::Lobby::CharacterPanel
