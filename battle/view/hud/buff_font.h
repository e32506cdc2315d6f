#pragma once

#include <string>

#include "platform/anim/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/qv_text.h"

namespace QARVO::Play::View {

// The small caption over a party card that names a buff as it lands: the buff's localised message with
// an up arrow for a key that raises ("_Up") and a down arrow for one that lowers ("_Down"). It starts
// hidden; the card shows it after Show.
class BuffFont : public platform::Component {
public:
    static constexpr const char* State_Default = "BuffFont_Default";

    // An empty message leaves the caption as it is.
    void Show(const std::string& message);

    QvText* Caption() const { return _text.Get(); }
    bool UpShown() const { return _upImage && _upImage->Owner().ActiveSelf(); }
    bool DownShown() const { return _downImage && _downImage->Owner().ActiveSelf(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_animator", &BuffFont::_animator)
            .Reference("_text", &BuffFont::_text)
            .Reference("_contentRect", &BuffFont::_contentRect)
            .Reference("_upImage", &BuffFont::_upImage)
            .Reference("_downImage", &BuffFont::_downImage);
    }

protected:
    void Awake() override;

private:
    platform::Ref<platform::Animator> _animator;
    platform::Ref<QvText> _text;
    platform::Ref<platform::RectTransform> _contentRect;
    platform::Ref<platform::Image> _upImage;
    platform::Ref<platform::Image> _downImage;
    // A caption shown before it first woke (its card was built hidden) keeps what it shows.
    bool _shown = false;
};

}  // namespace QARVO::Play::View
