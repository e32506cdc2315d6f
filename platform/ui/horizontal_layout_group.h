#pragma once

#include "platform/ui/linear_layout_group.h"

namespace platform {

// Puts its children side by side, left to right (see LinearLayoutGroup).
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(RectAxis::Horizontal) {}
};

}  // namespace platform
