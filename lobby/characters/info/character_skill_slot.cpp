/*
 * Runs one small ability icon. The three setters store a tap action, pass the looks to the shared
 * Show and then set the stars; a tap on the button ends in OnClick_Skill, which picks the action
 * to run. The name and description are only stored here, for the tooltip action and the key
 * getters.
 */
#include "lobby/characters/info/character_skill_slot.h"

#include <utility>

namespace QARVO::Lobby::CharacterPanel::Info {

void CharacterSkillSlot::Awake() {
    if (platform::Button* button = _toolTipButton.Get()) button->onClick.AddListener([this] { OnClick_Skill(); });
}

void CharacterSkillSlot::OnDestroy() {
    // Clears every listener on the button, including any added by other code.
    if (platform::Button* button = _toolTipButton.Get()) button->onClick.RemoveAllListeners();
}

void CharacterSkillSlot::Show(std::shared_ptr<const platform::SpriteFrame> icon, std::string name, std::string desc, bool ultMark) {
    if (platform::Image* image = _icon.Get()) {
        // An ability the design has no stage for shows an empty frame, not a blank square.
        image->Owner().SetActive(icon != nullptr);
        // Must follow the activation above: moving from the pointer leaves it null, and the test
        // would then hide every icon.
        image->SetSprite(std::move(icon));
    }
    _name = std::move(name);
    _desc = std::move(desc);
    if (platform::SceneObject* mark = _ultSkill.Get()) mark->SetActive(ultMark);
}

void CharacterSkillSlot::SetPassive(std::shared_ptr<const platform::SpriteFrame> icon, uint8_t rank, std::string name, std::string desc,
                                    Action onClick) {
    // Leaves the tooltip action as it is, so one set through SetToolTipAction still takes the tap.
    _onClick = std::move(onClick);
    Show(std::move(icon), std::move(name), std::move(desc), false);
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(rank, 0);
}

void CharacterSkillSlot::SetSkill(std::shared_ptr<const platform::SpriteFrame> icon, bool isUlt, uint8_t rank, std::string name,
                                  std::string desc, Action onClick) {
    _onClick = std::move(onClick);
    Show(std::move(icon), std::move(name), std::move(desc), isUlt);
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(rank, 0);
}

void CharacterSkillSlot::SetSkillSlot(std::shared_ptr<const platform::SpriteFrame> icon, std::string name, std::string desc,
                                      ToolTipAction onClick) {
    _onClickToolTip = std::move(onClick);
    Show(std::move(icon), std::move(name), std::move(desc), false);
    if (Common::RankElement* stars = _rankElement.Get()) stars->SetData(0, 0);
}

void CharacterSkillSlot::OnClick_Skill() {
    // A tooltip action excludes the plain one: if it is set but the icon is missing, the tap does
    // nothing.
    if (_onClickToolTip) {
        if (platform::Image* icon = _icon.Get()) _onClickToolTip(*icon, _name, _desc);
        return;
    }
    if (_onClick) _onClick();
}

bool CharacterSkillSlot::ShowsUltMark() const {
    const platform::SceneObject* mark = _ultSkill.Get();
    // Reads the mark's own active flag, so a hidden parent does not change the answer.
    return mark && mark->ActiveSelf();
}

}  // namespace QARVO::Lobby::CharacterPanel::Info
