/*
 * Declares a small tappable ability icon that knows nothing of characters: callers hand it a
 * finished sprite, star count and text keys. One of the three setters fills it, and the button or
 * a direct call to OnClick_Skill triggers the stored action. There are two action members, and the
 * tooltip one is tried first.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/lobby_common/rank_element.h"

namespace QARVO::Lobby::CharacterPanel::Info {

// The small icon of one ability: icon, stage stars and the ultimate mark. A tap hands the icon and
// the ability's name and description keys to a tooltip action when one is set, else runs the plain
// tap action.
class CharacterSkillSlot : public platform::Component {
public:
    using Action = std::function<void()>;
    using ToolTipAction = std::function<void(platform::Image& icon, const std::string& name, const std::string& desc)>;

    // The passive variant never shows the ultimate mark. A null icon is allowed and hides the
    // image.
    void SetPassive(std::shared_ptr<const platform::SpriteFrame> icon, uint8_t rank, std::string name, std::string desc, Action onClick);
    // Here isUlt decides only the mark; the stage stars come from rank as given.
    void SetSkill(std::shared_ptr<const platform::SpriteFrame> icon, bool isUlt, uint8_t rank, std::string name, std::string desc,
                  Action onClick);
    // Takes a tooltip action instead of a plain one, and sets the stars to 0.
    void SetSkillSlot(std::shared_ptr<const platform::SpriteFrame> icon, std::string name, std::string desc, ToolTipAction onClick);
    // Can be called before or after SetPassive or SetSkill, as neither touches this member. An
    // empty function restores the plain tap action.
    void SetToolTipAction(ToolTipAction onClick) { _onClickToolTip = std::move(onClick); }
    void OnClick_Skill();

    // A reference to the stored key, whose content changes when a setter fills the slot again.
    const std::string& NameKey() const { return _name; }
    const std::string& DescKey() const { return _desc; }
    platform::Image* Icon() const { return _icon.Get(); }
    bool ShowsUltMark() const;

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_icon", &CharacterSkillSlot::_icon, platform::Need::Required)
            .Reference("_toolTipButton", &CharacterSkillSlot::_toolTipButton)
            .Reference("_rankElement", &CharacterSkillSlot::_rankElement)
            .Reference("_ultSkill", &CharacterSkillSlot::_ultSkill);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Common part of the three setters; it touches neither the stars nor the actions.
    void Show(std::shared_ptr<const platform::SpriteFrame> icon, std::string name, std::string desc, bool ultMark);

    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Button> _toolTipButton;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<platform::SceneObject> _ultSkill;
    std::string _name;
    std::string _desc;
    Action _onClick;
    ToolTipAction _onClickToolTip;
};

}  // namespace QARVO::Lobby::CharacterPanel::Info
