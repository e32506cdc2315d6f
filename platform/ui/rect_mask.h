#pragma once

#include "platform/scene/component.h"
#include "platform/ui/templates/field_need.h"

namespace platform {

// Clips everything below its node to the node's rectangle, for drawing and for touches: a scroll
// view's viewport. Masks nest (the visible area is where they all overlap). A disabled mask clips nothing.
class RectMask : public Component {
public:
    template <class Self>
    static void DeclareFields(FieldDeclarations<Self>&) {}
};

}  // namespace platform
