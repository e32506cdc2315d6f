/*
 * Switches a view through three canvas group settings changed together; a null group is ignored.
 */
#include "lobby/screens/shop/tab_view_looks.h"

namespace QARVO::Lobby::Shop {

void SetViewShown(platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace QARVO::Lobby::Shop
