#pragma once

#include <memory>

#include "platform/render/color.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/templates/field_declarations.h"

namespace platform {
class UiTemplate;
}

namespace QARVO::Play::View {

// Sits on a map template's root: takes the wave table's background colour and ambient effect.
// Templates name it "MapEnvController", with `_mapBg` the background's sprite renderer and
// `_effectRoot` the parent of the ambient effect.
class MapEnvController : public platform::Component {
public:
    // Tints the background; when an effect is given, makes it under the effect root at the world
    // placement its template gives and starts its particles.
    void SetData(platform::Color mapColor, const std::shared_ptr<const platform::UiTemplate>& mapEffect);

    platform::SpriteRenderer* MapBg() const { return _mapBg.Get(); }
    platform::SceneObject* EffectRoot() const { return _effectRoot.Get(); }

    template <class Self>
    static void DeclareFields(platform::FieldDeclarations<Self>& fields) {
        fields.Reference("_mapBg", &MapEnvController::_mapBg).Reference("_effectRoot", &MapEnvController::_effectRoot);
    }

private:
    platform::Ref<platform::SpriteRenderer> _mapBg;
    platform::Ref<platform::SceneObject> _effectRoot;
};

}  // namespace QARVO::Play::View
