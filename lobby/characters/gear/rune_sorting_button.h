#pragma once

#include <functional>

#include "data/static_data/status_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_button.h"

// The stat-kind filter button of the rune equip popup: lit when its kind is the filter in force,
// always pressable; a press hands its kind to the popup.
class RuneSortingButton : public platform::Component {
public:
    void Init(std::function<void(StatusType)> onClick) { _onClick = std::move(onClick); }
    void SetEnable(StatusType selectedType);
    StatusType Type() const { return _statusType; }
    UI::QvButton* Button() const { return _button.Get(); }
    void OnClick();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Value("_statusType", &RuneSortingButton::_statusType)
            .Reference("_button", &RuneSortingButton::_button, platform::Need::Required)
            .Reference("_enableIcon", &RuneSortingButton::_enableIcon)
            .Reference("_disableIcon", &RuneSortingButton::_disableIcon);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StatusType _statusType = StatusType::Undefined;
    platform::Ref<UI::QvButton> _button;
    platform::Ref<platform::Image> _enableIcon;
    platform::Ref<platform::Image> _disableIcon;
    std::function<void(StatusType)> _onClick;
};
