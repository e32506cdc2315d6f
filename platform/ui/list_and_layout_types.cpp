/*
 * Registers the list and layout components with ComponentTypes, each under the string given beside
 * it, in one pass made by the first call.
 */
#include "platform/ui/list_and_layout_types.h"

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/templates/component_types.h"
#include "platform/ui/vertical_layout_group.h"
#include "platform/ui/virtual_list.h"

namespace platform {

void RegisterListAndLayoutTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call made while they run returns at once instead of
    // starting them again.
    registered = true;
    ComponentTypes::Register<ScrollRect>("ScrollRect");
    ComponentTypes::Register<VirtualList>("VirtualList");
    ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
}

}  // namespace platform
