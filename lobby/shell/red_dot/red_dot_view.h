#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/templates/field_declarations.h"

namespace QARVO::Lobby::RedDot {

// A badge on screen. With a type name it registers itself and the tree drives it; without one its
// screen lights it directly.
class RedDotView : public platform::Component {
public:
    static constexpr const char* kHighlightMaterial = "UI_Shader_Overtex_Soft";

    void Active(bool value);
    void Register();
    void SetRedDotType(const std::string& type);
    void Unregister();

    bool IsLit() const;
    const std::string& RedDotTypeName() const { return _RedDotType; }
    // For views built in code rather than from a template.
    void Bind(platform::SceneObject& redDot) {
        _RedDot = platform::Ref<platform::SceneObject>(redDot);
        Active(false);
    }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_RedDot", &RedDotView::_RedDot, platform::Need::Required)
            .Reference("_HighlightImage", &RedDotView::_HighlightImage, platform::Need::Optional)
            .Value("_RedDotType", &RedDotView::_RedDotType);
    }

protected:
    void Awake() override;

private:
    platform::Ref<platform::SceneObject> _RedDot;
    platform::Ref<platform::Image> _HighlightImage;
    std::string _RedDotType;
    bool _inited = false;
};

}  // namespace QARVO::Lobby::RedDot
