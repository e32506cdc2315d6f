#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

class OptionData;
namespace platform {
class SpriteFrame;
}

namespace QARVO::Play::View {

// One slot-machine reel of the option panel: a strip of three option cards (and a copy of the first
// for a seamless wrap) that moves a quarter of its height per frame and, once stopped, shows the name,
// tier and text of the option it stops on and can be tapped to take it.
class SkillOptionSelectSlot : public platform::Component {
public:
    using OnClick = std::function<void(const OptionData&)>;

    void Init(OnClick callback);
    void HideSkillText();
    // Makes the reel selectable; a reel without an option stays unselectable with its texts hidden.
    void ShowSkillText();
    void SetSelectedSkill(const OptionData* option) { _selectedOption = option; }
    void ResetSlotObjectPanel();
    void SetSkillImage(int index, std::shared_ptr<const platform::SpriteFrame> sprite);
    void MoveSlot();
    void OnClick_Select();

    const OptionData* SelectedOption() const { return _selectedOption; }
    bool IsSelectable() const { return _button && _button->Interactable(); }
    float StripY() const { return _slotObject ? _slotObject->AnchoredPosition().y : 0.0f; }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_button", &SkillOptionSelectSlot::_button, platform::Need::Required)
            .Reference("_slotObject", &SkillOptionSelectSlot::_slotObject, platform::Need::Required)
            .Reference("_tier", &SkillOptionSelectSlot::_tier)
            .Reference("_name", &SkillOptionSelectSlot::_name)
            .Reference("_desc", &SkillOptionSelectSlot::_desc)
            .ReferenceList("_slotSpirtes", &SkillOptionSelectSlot::_slotSpirtes);
    }

protected:
    void Awake() override;

private:
    void SetTextsShown(bool shown);

    platform::Ref<platform::Button> _button;
    platform::Ref<platform::RectTransform> _slotObject;
    platform::Ref<platform::Image> _tier;
    platform::Ref<QvText> _name;
    platform::Ref<QvText> _desc;
    std::vector<platform::Ref<platform::Image>> _slotSpirtes;
    const OptionData* _selectedOption = nullptr;
    OnClick _onClick;
};

}  // namespace QARVO::Play::View
