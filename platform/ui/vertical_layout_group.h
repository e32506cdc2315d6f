#pragma once

#include "platform/ui/linear_layout_group.h"

namespace platform {

// Puts its children one under the other, from the top down (see LinearLayoutGroup).
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(RectAxis::Vertical) {}
};

}  // namespace platform
