#pragma once

#include "foundation/locale/code_locale.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/templates/field_declarations.h"
#include "ui/widgets/qv_text.h"

namespace UI {

// A help bubble inside a screen, hidden until shown; showing it lays it out at once, so its size is
// right in the same frame.
class DescTooltip : public platform::Component {
public:
    void SetActive(bool value);
    bool IsShown() const;
    // The text of a code text without arguments.
    void SetDesc(CodeLocale codeLocale);

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_contentRect", &DescTooltip::_contentRect, platform::Need::Required)
            .Reference("_desc", &DescTooltip::_desc, platform::Need::Required);
    }

protected:
    void Awake() override { SetActive(false); }

private:
    platform::Ref<platform::RectTransform> _contentRect;
    platform::Ref<QvText> _desc;
};

}  // namespace UI
