/*
 * Folds the canvas groups on a node and its ancestors into one GroupEffect.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <vector>

namespace platform {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

GroupEffect CanvasGroup::Apply(GroupEffect above) const {
    if (ignoreParentGroups_) above = {};
    return {above.alpha * alpha_, above.interactable && interactable_, above.blocksRaycasts && blocksRaycasts_};
}

GroupEffect GroupEffectOn(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    // Collected from the node up but applied from the root down, because a group that ignores its
    // parents resets what came before it: alphas 0.5 then 0.5 give 0.25, or 0.5 if the lower one
    // ignores parents.
    for (const SceneObject* node = &object; node; node = node->Parent()) chain.push_back(node);
    GroupEffect effect;
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        for (const CanvasGroup* group : (*node)->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) effect = group->Apply(effect);
        }
    }
    return effect;
}

}  // namespace platform
