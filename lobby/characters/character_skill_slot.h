/*
 * Declares a reusable ability icon component that is filled by one of three setters and answers
 * taps through stored callbacks. The two callbacks are independent fields: setting one does not
 * clear the other, so a slot that changes its role needs both considered.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/lobby_common/rank_element.h"
#include "platform/render/sprite_frame.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::CharacterPanel {

// The small icon of one ability: icon, stars, ultimate mark, and the name and description keys a
// tap hands on. A tooltip action, when set, wins over the plain tap action.
class CharacterSkillSlot : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<const platform::SpriteFrame>;
    using TooltipAction = std::function<void(platform::Image& icon, const std::string& nameKey, const std::string& descKey)>;

    // The same fill as SetSkill with the ultimate mark off.
    void SetPassive(SpritePtr icon, uint8_t rank, std::string name, std::string desc, std::function<void()> onClick);
    void SetSkill(SpritePtr icon, bool isUlt, uint8_t rank, std::string name, std::string desc, std::function<void()> onClick);
    void SetSkillSlot(SpritePtr icon, std::string name, std::string desc, TooltipAction onClick);
    // Changes the tap only; icon, stars and texts stay. An empty function gives the tap back to
    // the plain action.
    void SetToolTipAction(TooltipAction onClick);
    void OnClick_Skill();

    const std::string& NameKey() const { return _name; }
    const std::string& DescKey() const { return _desc; }
    // May be null, like UltMark, when the reference is not set.
    platform::Image* Icon() const { return _icon.Get(); }
    platform::SceneObject* UltMark() const { return _ultSkill.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        // Only the icon is declared as required. The other references may be absent, so the code
        // checks each one before use.
        fields.Reference("_icon", &CharacterSkillSlot::_icon, platform::Need::Required)
            .Reference("_toolTipButton", &CharacterSkillSlot::_toolTipButton)
            .Reference("_rankElement", &CharacterSkillSlot::_rankElement)
            .Reference("_ultSkill", &CharacterSkillSlot::_ultSkill);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fill(SpritePtr icon, std::string name, std::string desc);

    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::Button> _toolTipButton;
    platform::Ref<Common::RankElement> _rankElement;
    platform::Ref<platform::SceneObject> _ultSkill;
    std::string _name;
    std::string _desc;
    // Run on a tap only while _onClickToolTip is empty.
    std::function<void()> _onClick;
    // Receives the icon image itself along with the stored name and description.
    TooltipAction _onClickToolTip;
};

}  // namespace QARVO::Lobby::CharacterPanel
