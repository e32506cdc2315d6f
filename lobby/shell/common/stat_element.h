#pragma once

#include <cstdint>
#include <string>

#include "data/static_data/status_delta.h"
#include "data/static_data/status_type.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

class Status;
class StatusComponent;

namespace QARVO::Lobby::Common {

// One stat line of the character screens: icon, name, a value that rolls up in the stat's own
// format, gold at the stat's cap, and a rolling "+" of what a level-up or rank-up would add.
class StatElement : public platform::Component {
public:
    static constexpr float kDefaultIconSize = 50;

    void SetData(StatusType statusType, StatusComponent& statusComponent);
    void SetData(const StatusDelta& statusDelta, float nextValue);
    // The rise the preview set would bring, rolled in the next-value text when there is one.
    platform::Sequence SetNextStat(StatusComponent& preview);
    platform::Sequence ShowStat(QvText& text, float curValue, float nextValue, const std::string& preString, std::string format);
    void ActiveNextValue(bool value);
    void SetNextValue(float value);
    void SetValueColor(platform::Color color);
    void SetIcon();

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_bgImage", &StatElement::_bgImage)
            .Value("_iconSize", &StatElement::_iconSize)
            .Value("_slideTime", &StatElement::_slideTime)
            .Reference("_statIcon", &StatElement::_statIcon, platform::Need::Required)
            .Reference("_nameText", &StatElement::_nameText, platform::Need::Required)
            .Reference("_valueText", &StatElement::_valueText, platform::Need::Required)
            .Reference("_nextValueText", &StatElement::_nextValueText, platform::Need::Required);
    }

    void Bind(platform::Image* bgImage, platform::Image& statIcon, QvText& nameText, QvText& valueText, QvText& nextValueText);

private:
    void SetType(StatusType statusType);

    platform::Ref<platform::Image> _bgImage;
    float _iconSize = kDefaultIconSize;
    float _slideTime = 0.3f;
    platform::Ref<platform::Image> _statIcon;
    platform::Ref<QvText> _nameText;
    platform::Ref<QvText> _valueText;
    platform::Ref<QvText> _nextValueText;
    StatusType _statusType = StatusType::Undefined;
    Status* _status = nullptr;
};

}  // namespace QARVO::Lobby::Common
