#pragma once

#include "platform/ui/canvas_group.h"

namespace QARVO::Lobby::Shop {

// Tabbed screens keep every view active: the shown one is opaque and takes touches, the others are
// transparent and let touches pass.
void SetViewShown(platform::CanvasGroup* group, bool shown);

}  // namespace QARVO::Lobby::Shop
