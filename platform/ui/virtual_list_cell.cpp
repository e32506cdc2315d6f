/*
 * Finds the cell's canvas group by a fresh component lookup on each call, since no pointer to it
 * is kept.
 */
#include "platform/ui/virtual_list_cell.h"

namespace platform {

CanvasGroup& VirtualListCell::GetCanvasGroup() {
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) return *group;
    return Owner().AddComponent<CanvasGroup>();
}

}  // namespace platform
