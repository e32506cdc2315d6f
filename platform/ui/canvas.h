#pragma once

#include <vector>

#include "platform/render/vector2.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// A surface the UI under it is drawn on. Canvases are drawn, and hit-tested in reverse, by sorting
// order, lowest first; canvases of equal order keep hierarchy order. Within a canvas, nodes draw in
// hierarchy order: a parent before its children, siblings in sibling order.
//
// A root canvas (no Canvas on any ancestor) covers the screen and sorts by its own order. A nested
// canvas sorts by its own order only with OverrideSorting; otherwise it draws as part of its parent
// canvas. A disabled canvas hides everything under it, nested canvases included, and so does a
// render camera that is switched off (a canvas without one shows whatever the cameras do).
class Canvas : public Component {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting) { overrideSorting_ = overrideSorting; }

    // The nearest Canvas on an ancestor object, enabled or not; nullptr for a root canvas.
    Canvas* ParentCanvas() const;
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // The camera the canvas is drawn through; nullptr when none is set (or it has gone).
    Camera* RenderCamera() const { return renderCamera_.Get(); }
    void SetRenderCamera(Camera* camera) { renderCamera_ = Ref<Camera>(camera); }

    // Whether this canvas and every canvas above it are enabled, and none of their render cameras is
    // switched off.
    bool IsShown() const;

    // The enabled canvases on objects active in the hierarchy, in the order they became so. The list
    // changes as canvases are enabled and disabled; copy it before changing the scene.
    static const std::vector<Canvas*>& ActiveCanvases();

    // The size of the screen in UI units: the reference resolution (1080 x 1920 unless set).
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);

    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>& fields) {
        fields.Value("sortingOrder", &Canvas::sortingOrder_).Value("overrideSorting", &Canvas::overrideSorting_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> renderCamera_;
};

}  // namespace platform
